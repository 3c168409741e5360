// One exposed object: IDispatch over a table of members of its host type, with the arguments of
// a call unpacked (reversed, optional, by reference) and failures returned as EXCEPINFO.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/host.h"
#include "tests/win/com_editor/editor_exposure.h"
#include "win/com/com_class.h"
#include "win/com/no_type_info.h"

namespace trevlin::testing {

// A call's arguments in the member's order, its result and, for a property put, its value.
class Call {
 public:
  Call(EditorExposure& exposure, WORD flags, DISPPARAMS* params, VARIANT* result);

  bool IsPut() const { return (flags_ & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0; }
  // The arguments, without a put's value.
  UINT count() const { return count_; }
  bool Given(UINT index) const;
  // Each raises 449 (argument not optional) when the argument is missing and 13 when it does not
  // convert.
  int32_t Long(UINT index) const;
  bool Bool(UINT index) const;
  std::string Text(UINT index) const;
  bool IsText(UINT index) const;
  template <class T>
  Ref<T> Object(UINT index) const {
    return RefCast<T>(ObjectAt(index));
  }
  // A by-reference output; anything else is a type mismatch of that argument.
  LONG& OutLong(UINT index) const;
  IDispatch*& OutObject(UINT index) const;

  // The value a put assigns.
  bool PutBool() const;
  int32_t PutLong() const;
  std::string PutText() const;
  template <class T>
  Ref<T> PutObject() const {
    return RefCast<T>(ObjectOf(params_->rgvarg[0]));
  }

  void Return(int32_t value) const;
  void Return(bool value) const;
  void Return(std::string_view text) const;
  void Return(const Ref<trevlin::Object>& object) const;
  void ReturnValue(const host::Variant& value) const;
  // _NewEnum: an IEnumVARIANT over one snapshot of the items.
  void ReturnEnumerator(const std::vector<Ref<trevlin::Object>>& items) const;
  EditorExposure& exposure() const { return exposure_; }

 private:
  const VARIANT& At(UINT index) const;
  Ref<trevlin::Object> ObjectAt(UINT index) const;
  Ref<trevlin::Object> ObjectOf(const VARIANT& value) const;

  EditorExposure& exposure_;
  WORD flags_;
  DISPPARAMS* params_;
  VARIANT* result_;
  UINT count_;
};

// A by-value argument where the member writes back: Invoke answers DISP_E_TYPEMISMATCH with the
// argument's position, as the editor does.
struct ArgumentTypeMismatch {
  UINT position;  // in DISPPARAMS order
};

struct ExposedMember {
  const wchar_t* name;
  DISPID dispid;
  void (*call)(const Ref<Object>& self, const Call& call);
};

// The members of each exposed type; nothing for a type not exposed.
std::span<const ExposedMember> MembersOf(const Ref<Object>& object);

class ExposedObject : public win::ComClass<ExposedObject, win::NoTypeInfo<>> {
 public:
  static constexpr win::InterfaceEntry kInterfaces[] = {
      win::Answers<ExposedObject, IDispatch>(),
  };

  ExposedObject(std::shared_ptr<EditorExposure> exposure, Ref<Object> object,
                std::span<const ExposedMember> members);
  ~ExposedObject() override;

  const Ref<Object>& object() const { return object_; }

  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                          DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID dispid, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                   VARIANT* result, EXCEPINFO* exception, UINT* argError) override;

 protected:
  std::shared_ptr<EditorExposure> exposure_;

 private:
  Ref<Object> object_;
  std::span<const ExposedMember> members_;
};

// The COM object of an exposed CommandBarEvents: no members, and the connection point of its
// Click event.
win::ComPtr<IDispatch> ExposeCommandBarEvents(std::shared_ptr<EditorExposure> exposure,
                                              const Ref<host::CommandBarEvents>& events);

// Fills an EXCEPINFO from the error being handled, as the editor reports a failed member.
HRESULT ExceptionOfCurrentError(EXCEPINFO* exception);

}  // namespace trevlin::testing
