// Late-bound calls into the editor's objects over IDispatch: members found by name once per type
// and cached, arguments in the caller's order (Invoke gets them reversed), optional and
// by-reference arguments, and failures raised as the runtime error with the EXCEPINFO's number,
// source and description.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/variant.h"
#include "runtime/error.h"
#include "win/com/com_ptr.h"
#include "win/com/owned_variant.h"
#include "win/windows_api.h"

namespace trevlin::win {

class DiagnosticsLog;

// A member of an object-model type, by name. Defined once each as a constant, so its address
// keys the cache of DISPIDs; the type's name is only for errors.
struct Member {
  std::string_view type;
  const wchar_t* name;
};

// The source of errors that the editor's object did not describe itself (an unknown name, a
// failed call without exception information).
inline constexpr std::string_view kAdapterSource = "VBE";

// Shared by every adapted object of one connection: the DISPIDs found so far and the count of
// calls made.
class DispatchCache {
 public:
  // The DISPID of member on object, asked once per member; an unknown name raises 438.
  DISPID Find(IDispatch* object, const Member& member);
  int64_t calls() const { return calls_; }
  void CountCall() { ++calls_; }

  // The diagnostics report that hears of the calls (failed ones, and every one while it traces).
  void SetLog(std::shared_ptr<DiagnosticsLog> log) { log_ = std::move(log); }
  DiagnosticsLog* log() const { return log_.get(); }

 private:
  std::unordered_map<const Member*, DISPID> dispids_;
  int64_t calls_ = 0;
  std::shared_ptr<DiagnosticsLog> log_;
};

// A call's arguments in the order of the member's signature.
class Arguments {
 public:
  Arguments& Add(int32_t value);
  Arguments& Add(bool value);
  Arguments& Add(std::string_view utf8);
  Arguments& Add(IDispatch* object);
  // An optional argument left out, before one that is given.
  Arguments& AddMissing();
  // By-reference outputs: the callee writes through the pointer.
  Arguments& AddOutput(LONG* value);
  Arguments& AddOutput(IDispatch** object);

  // Reversed, as DISPPARAMS holds them.
  std::vector<VARIANT> Reversed() const;

 private:
  std::vector<OwnedVariant> values_;
};

// One IDispatch of the editor, with the cache of its connection.
class LateBound {
 public:
  LateBound(std::shared_ptr<DispatchCache> cache, ComPtr<IDispatch> object);

  IDispatch* dispatch() const { return object_.get(); }
  const std::shared_ptr<DispatchCache>& cache() const { return cache_; }
  // The canonical IUnknown: what makes two references one object.
  const void* identity() const { return identity_.get(); }

  // A property's value or a method's result (DISPATCH_METHOD | DISPATCH_PROPERTYGET, as a caller
  // that does not know which it is calls).
  OwnedVariant Get(const Member& member, const Arguments& arguments = {}) const;
  void Put(const Member& member, OwnedVariant value) const;
  void PutRef(const Member& member, OwnedVariant value) const;

  // The results as the core's types; a result of another type is converted as the language
  // would, and raises 13 when it cannot be.
  int32_t GetLong(const Member& member, const Arguments& arguments = {}) const;
  bool GetBool(const Member& member, const Arguments& arguments = {}) const;
  std::string GetString(const Member& member, const Arguments& arguments = {}) const;
  // Nothing is a null pointer.
  ComPtr<IDispatch> GetObject(const Member& member, const Arguments& arguments = {}) const;

  // Another interface of the object; raises 438 with what when it has none.
  template <class I>
  ComPtr<I> As(std::string_view what) const {
    ComPtr<I> other = object_.template As<I>();
    if (!other) Raise(err::kNotSupported, kAdapterSource, what);
    return other;
  }

  // _NewEnum's items, one snapshot, for For Each.
  std::vector<ComPtr<IDispatch>> Enumerate() const;

 private:
  OwnedVariant Invoke(const Member& member, WORD flags, const Arguments& arguments,
                      OwnedVariant* putValue) const;

  std::shared_ptr<DispatchCache> cache_;
  ComPtr<IDispatch> object_;
  ComPtr<IUnknown> identity_;
};

// VARIANT conversions, raising 13 for a value of the wrong type.
int32_t LongOfVariant(const VARIANT& value);
bool BoolOfVariant(const VARIANT& value);
std::string StringOfVariant(const VARIANT& value);
ComPtr<IDispatch> ObjectOfVariant(const VARIANT& value);

// The error of a failed call, raised: from the exception information when there is some.
[[noreturn]] void RaiseFailedCall(HRESULT result, EXCEPINFO* info, std::string_view what);

}  // namespace trevlin::win
