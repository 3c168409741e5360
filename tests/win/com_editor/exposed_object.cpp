// Exposed objects: names to DISPIDs, Invoke over the member table, and the arguments and results
// of a call.
#include "tests/win/com_editor/exposed_object.h"

#include "runtime/hresult.h"
#include "win/adapter/late_bound.h"
#include "win/com/bstr.h"
#include "win/com/owned_variant.h"

namespace trevlin::testing {

using win::Bstr;
using win::ComPtr;
using win::OwnedVariant;

namespace {

// An exposure-side failure of the call itself, not of the member: Invoke's own HRESULT.
struct CallFailure {
  HRESULT result;
};

}  // namespace

HRESULT ExceptionOfCurrentError(EXCEPINFO* exception) {
  Error error;
  try {
    throw;
  } catch (const RuntimeError& e) {
    error = e.error();
  } catch (const std::exception& e) {
    error = Error{err::kUnspecified, "Test host", e.what()};
  }
  if (exception) {
    *exception = EXCEPINFO{};
    exception->scode = HResultOfErrorNumber(error.number);
    exception->bstrSource = Bstr(error.source).Detach();
    exception->bstrDescription = Bstr(error.description).Detach();
  }
  return DISP_E_EXCEPTION;
}

Call::Call(EditorExposure& exposure, WORD flags, DISPPARAMS* params, VARIANT* result)
    : exposure_(exposure), flags_(flags), params_(params), result_(result) {
  count_ = params->cArgs - (IsPut() ? 1 : 0);
}

const VARIANT& Call::At(UINT index) const {
  if (index >= count_) throw CallFailure{DISP_E_PARAMNOTFOUND};
  // Reversed: the last argument first; a put's value before them all.
  const VARIANT& value = params_->rgvarg[params_->cArgs - 1 - index];
  return V_VT(&value) == (VT_BYREF | VT_VARIANT) ? *V_VARIANTREF(&value) : value;
}

bool Call::Given(UINT index) const {
  if (index >= count_) return false;
  const VARIANT& value = At(index);
  return !(V_VT(&value) == VT_ERROR && V_ERROR(&value) == DISP_E_PARAMNOTFOUND);
}

int32_t Call::Long(UINT index) const {
  if (!Given(index)) Raise(err::kArgumentNotOptional);
  return win::LongOfVariant(At(index));
}
bool Call::Bool(UINT index) const {
  if (!Given(index)) Raise(err::kArgumentNotOptional);
  return win::BoolOfVariant(At(index));
}
std::string Call::Text(UINT index) const {
  if (!Given(index)) Raise(err::kArgumentNotOptional);
  return win::StringOfVariant(At(index));
}
bool Call::IsText(UINT index) const {
  return Given(index) && V_VT(&At(index)) == VT_BSTR;
}

Ref<trevlin::Object> Call::ObjectOf(const VARIANT& value) const {
  ComPtr<IDispatch> object = win::ObjectOfVariant(value);
  if (!object) return nullptr;
  Ref<trevlin::Object> host = exposure_.HostObject(object.get());
  if (!host) Raise(err::kInvalidCall, "VBE", "An object of another application");
  return host;
}

Ref<trevlin::Object> Call::ObjectAt(UINT index) const {
  if (!Given(index)) Raise(err::kArgumentNotOptional);
  return ObjectOf(At(index));
}

LONG& Call::OutLong(UINT index) const {
  if (index >= count_) throw CallFailure{DISP_E_PARAMNOTFOUND};
  VARIANT& value = params_->rgvarg[params_->cArgs - 1 - index];
  if (V_VT(&value) != (VT_BYREF | VT_I4)) throw ArgumentTypeMismatch{params_->cArgs - 1 - index};
  return *V_I4REF(&value);
}

IDispatch*& Call::OutObject(UINT index) const {
  if (index >= count_) throw CallFailure{DISP_E_PARAMNOTFOUND};
  VARIANT& value = params_->rgvarg[params_->cArgs - 1 - index];
  if (V_VT(&value) != (VT_BYREF | VT_DISPATCH)) {
    throw ArgumentTypeMismatch{params_->cArgs - 1 - index};
  }
  return *V_DISPATCHREF(&value);
}

bool Call::PutBool() const {
  return win::BoolOfVariant(params_->rgvarg[0]);
}
int32_t Call::PutLong() const {
  return win::LongOfVariant(params_->rgvarg[0]);
}
std::string Call::PutText() const {
  return win::StringOfVariant(params_->rgvarg[0]);
}

void Call::Return(int32_t value) const {
  if (result_) OwnedVariant(value).MoveTo(result_);
}
void Call::Return(bool value) const {
  if (result_) OwnedVariant(value).MoveTo(result_);
}
void Call::Return(std::string_view text) const {
  if (result_) OwnedVariant(text).MoveTo(result_);
}
void Call::Return(const Ref<trevlin::Object>& object) const {
  if (result_) OwnedVariant(exposure_.Expose(object).get()).MoveTo(result_);
}
void Call::ReturnValue(const host::Variant& value) const {
  struct Put {
    const Call& call;
    void operator()(std::monostate) const {}
    void operator()(bool b) const { call.Return(b); }
    void operator()(int64_t n) const {
      if (!call.result_) return;
      V_VT(call.result_) = VT_I8;
      V_I8(call.result_) = n;
    }
    void operator()(double d) const {
      if (!call.result_) return;
      V_VT(call.result_) = VT_R8;
      V_R8(call.result_) = d;
    }
    void operator()(const std::string& text) const { call.Return(std::string_view(text)); }
    void operator()(const Ref<trevlin::Object>& object) const { call.Return(object); }
  };
  std::visit(Put{*this}, value);
}

ExposedObject::ExposedObject(std::shared_ptr<EditorExposure> exposure, Ref<Object> object,
                             std::span<const ExposedMember> members)
    : exposure_(std::move(exposure)), object_(std::move(object)), members_(members) {
  exposure_->Remember(object_->Identity(), this, object_);
}

ExposedObject::~ExposedObject() {
  exposure_->Forget(object_->Identity(), this);
}

HRESULT ExposedObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  if (!names || !ids || count == 0) return E_INVALIDARG;
  for (UINT i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
  for (const ExposedMember& member : members_) {
    if (lstrcmpiW(member.name, names[0]) == 0) {
      ids[0] = member.dispid;
      return count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
    }
  }
  return DISP_E_UNKNOWNNAME;
}

HRESULT ExposedObject::Invoke(DISPID dispid, REFIID, LCID, WORD flags, DISPPARAMS* params,
                              VARIANT* result, EXCEPINFO* exception, UINT* argError) {
  exposure_->CountCall();
  if (!params) return E_POINTER;
  if (result) VariantInit(result);
  for (const ExposedMember& member : members_) {
    if (member.dispid != dispid) continue;
    try {
      member.call(object_, Call(*exposure_, flags, params, result));
      return S_OK;
    } catch (const CallFailure& failure) {
      return failure.result;
    } catch (const ArgumentTypeMismatch& mismatch) {
      if (argError) *argError = mismatch.position;
      return DISP_E_TYPEMISMATCH;
    } catch (...) {
      if (result) VariantClear(result);
      return ExceptionOfCurrentError(exception);
    }
  }
  return DISP_E_MEMBERNOTFOUND;
}

}  // namespace trevlin::testing
