// IDispatch calls: names to DISPIDs, arguments, results and errors.
#include "win/adapter/late_bound.h"

#include "runtime/hresult.h"
#include "win/com/bstr.h"
#include "win/com/utf16.h"
#include "win/diagnostics/diagnostics_log.h"

namespace trevlin::win {

DISPID DispatchCache::Find(IDispatch* object, const Member& member) {
  if (const auto found = dispids_.find(&member); found != dispids_.end()) return found->second;
  DISPID dispid = DISPID_UNKNOWN;
  auto* name = const_cast<LPOLESTR>(member.name);
  const HRESULT result = object->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &dispid);
  if (FAILED(result)) {
    if (log_) log_->Call(member.type, Utf8FromUtf16(member.name), result, nullptr, 0);
    // An unknown name is the language's "doesn't support this property or method".
    Raise(result == DISP_E_UNKNOWNNAME ? err::kNotSupported : ErrorNumberOfHResult(result),
          kAdapterSource,
          std::string(StandardDescription(err::kNotSupported)) + ": " + std::string(member.type) +
              "." + Utf8FromUtf16(member.name));
  }
  dispids_.emplace(&member, dispid);
  return dispid;
}

Arguments& Arguments::Add(int32_t value) {
  values_.emplace_back(value);
  return *this;
}
Arguments& Arguments::Add(bool value) {
  values_.emplace_back(value);
  return *this;
}
Arguments& Arguments::Add(std::string_view utf8) {
  values_.emplace_back(utf8);
  return *this;
}
Arguments& Arguments::Add(IDispatch* object) {
  values_.emplace_back(object);
  return *this;
}
Arguments& Arguments::AddMissing() {
  OwnedVariant& value = values_.emplace_back();
  V_VT(value.get()) = VT_ERROR;
  V_ERROR(value.get()) = DISP_E_PARAMNOTFOUND;
  return *this;
}
Arguments& Arguments::AddOutput(LONG* value) {
  OwnedVariant& slot = values_.emplace_back();
  V_VT(slot.get()) = VT_BYREF | VT_I4;
  V_I4REF(slot.get()) = value;
  return *this;
}
Arguments& Arguments::AddOutput(IDispatch** object) {
  OwnedVariant& slot = values_.emplace_back();
  V_VT(slot.get()) = VT_BYREF | VT_DISPATCH;
  V_DISPATCHREF(slot.get()) = object;
  return *this;
}

std::vector<VARIANT> Arguments::Reversed() const {
  // The VARIANTs stay owned here; DISPPARAMS only borrows them.
  std::vector<VARIANT> reversed;
  reversed.reserve(values_.size());
  for (auto it = values_.rbegin(); it != values_.rend(); ++it) reversed.push_back(*it->get());
  return reversed;
}

LateBound::LateBound(std::shared_ptr<DispatchCache> cache, ComPtr<IDispatch> object)
    : cache_(std::move(cache)), object_(std::move(object)) {
  if (object_) identity_ = object_.As<IUnknown>();
}

OwnedVariant LateBound::Invoke(const Member& member, WORD flags, const Arguments& arguments,
                               OwnedVariant* putValue) const {
  if (!object_) Raise(err::kObjectNotSet);
  const DISPID dispid = cache_->Find(object_.get(), member);
  std::vector<VARIANT> args = arguments.Reversed();
  DISPID named = DISPID_PROPERTYPUT;
  DISPPARAMS params{};
  if (putValue) args.insert(args.begin(), *putValue->get());
  params.rgvarg = args.empty() ? nullptr : args.data();
  params.cArgs = static_cast<UINT>(args.size());
  if (putValue) {
    params.rgdispidNamedArgs = &named;
    params.cNamedArgs = 1;
  }
  OwnedVariant result;
  EXCEPINFO info{};
  UINT argError = 0;
  cache_->CountCall();
  DiagnosticsLog* log = cache_->log();
  const double started = log ? log->Elapsed() : 0;
  const HRESULT hr = object_->Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, flags, &params,
                                     putValue ? nullptr : result.get(), &info, &argError);
  if (log) log->Call(member.type, Utf8FromUtf16(member.name), hr, &info, log->Elapsed() - started);
  if (FAILED(hr)) RaiseFailedCall(hr, &info, Utf8FromUtf16(member.name));
  return result;
}

OwnedVariant LateBound::Get(const Member& member, const Arguments& arguments) const {
  return Invoke(member, DISPATCH_METHOD | DISPATCH_PROPERTYGET, arguments, nullptr);
}

void LateBound::Put(const Member& member, OwnedVariant value) const {
  Invoke(member, DISPATCH_PROPERTYPUT, Arguments(), &value);
}

void LateBound::PutRef(const Member& member, OwnedVariant value) const {
  Invoke(member, DISPATCH_PROPERTYPUTREF, Arguments(), &value);
}

int32_t LateBound::GetLong(const Member& member, const Arguments& arguments) const {
  return LongOfVariant(*Get(member, arguments).get());
}
bool LateBound::GetBool(const Member& member, const Arguments& arguments) const {
  return BoolOfVariant(*Get(member, arguments).get());
}
std::string LateBound::GetString(const Member& member, const Arguments& arguments) const {
  return StringOfVariant(*Get(member, arguments).get());
}
ComPtr<IDispatch> LateBound::GetObject(const Member& member, const Arguments& arguments) const {
  return ObjectOfVariant(*Get(member, arguments).get());
}

std::vector<ComPtr<IDispatch>> LateBound::Enumerate() const {
  static constexpr Member kNewEnum{"Collection", L"_NewEnum"};
  if (!object_) Raise(err::kObjectNotSet);
  // _NewEnum is DISPID_NEWENUM by definition: no name to look up.
  DISPPARAMS none{};
  OwnedVariant result;
  EXCEPINFO info{};
  cache_->CountCall();
  HRESULT hr =
      object_->Invoke(DISPID_NEWENUM, IID_NULL, LOCALE_USER_DEFAULT,
                      DISPATCH_METHOD | DISPATCH_PROPERTYGET, &none, result.get(), &info, nullptr);
  if (DiagnosticsLog* log = cache_->log()) log->Call(kNewEnum.type, "_NewEnum", hr, &info, 0);
  if (FAILED(hr)) RaiseFailedCall(hr, &info, Utf8FromUtf16(kNewEnum.name));
  IUnknown* unknown = result.type() == VT_UNKNOWN    ? V_UNKNOWN(result.get())
                      : result.type() == VT_DISPATCH ? V_DISPATCH(result.get())
                                                     : nullptr;
  if (!unknown) Raise(err::kTypeMismatch, kAdapterSource, "_NewEnum gave no enumerator");
  ComPtr<IEnumVARIANT> items;
  hr = unknown->QueryInterface(IID_IEnumVARIANT, items.PutVoid());
  if (FAILED(hr)) Raise(err::kTypeMismatch, kAdapterSource, "_NewEnum gave no IEnumVARIANT");

  std::vector<ComPtr<IDispatch>> list;
  constexpr ULONG kBatch = 64;
  for (;;) {
    VARIANT batch[kBatch];
    ULONG fetched = 0;
    hr = items->Next(kBatch, batch, &fetched);
    if (FAILED(hr)) RaiseFailedCall(hr, nullptr, "IEnumVARIANT.Next");
    for (ULONG i = 0; i < fetched; ++i) {
      OwnedVariant item;
      *item.get() = batch[i];
      list.push_back(ObjectOfVariant(*item.get()));
    }
    if (hr != S_OK) return list;
  }
}

int32_t LongOfVariant(const VARIANT& value) {
  if (V_VT(&value) == VT_I4) return V_I4(&value);
  OwnedVariant converted;
  if (FAILED(VariantChangeType(converted.get(), const_cast<VARIANT*>(&value), 0, VT_I4)))
    Raise(err::kTypeMismatch);
  return V_I4(converted.get());
}

bool BoolOfVariant(const VARIANT& value) {
  if (V_VT(&value) == VT_BOOL) return V_BOOL(&value) != VARIANT_FALSE;
  OwnedVariant converted;
  if (FAILED(VariantChangeType(converted.get(), const_cast<VARIANT*>(&value), 0, VT_BOOL)))
    Raise(err::kTypeMismatch);
  return V_BOOL(converted.get()) != VARIANT_FALSE;
}

std::string StringOfVariant(const VARIANT& value) {
  if (V_VT(&value) == VT_BSTR) return Utf8FromBstr(V_BSTR(&value));
  OwnedVariant converted;
  if (FAILED(VariantChangeType(converted.get(), const_cast<VARIANT*>(&value), 0, VT_BSTR)))
    Raise(err::kTypeMismatch);
  return Utf8FromBstr(V_BSTR(converted.get()));
}

ComPtr<IDispatch> ObjectOfVariant(const VARIANT& value) {
  switch (V_VT(&value)) {
    case VT_DISPATCH:
      return ComPtr<IDispatch>(V_DISPATCH(&value));
    case VT_UNKNOWN: {
      if (!V_UNKNOWN(&value)) return nullptr;
      ComPtr<IDispatch> object;
      if (FAILED(V_UNKNOWN(&value)->QueryInterface(IID_IDispatch, object.PutVoid())))
        Raise(err::kTypeMismatch);
      return object;
    }
    case VT_EMPTY:
    case VT_NULL:
      return nullptr;
    default:
      Raise(err::kObjectRequired);
  }
}

void RaiseFailedCall(HRESULT result, EXCEPINFO* info, std::string_view what) {
  ExceptionInfo fields;
  const bool described = result == DISP_E_EXCEPTION && info != nullptr;
  if (described) {
    if (info->pfnDeferredFillIn) info->pfnDeferredFillIn(info);
    fields.code = info->wCode;
    fields.scode = info->scode;
    fields.source = Utf8FromBstr(info->bstrSource);
    fields.description = Utf8FromBstr(info->bstrDescription);
  }
  if (info) {
    SysFreeString(info->bstrSource);
    SysFreeString(info->bstrDescription);
    SysFreeString(info->bstrHelpFile);
    *info = EXCEPINFO{};
  }
  Error error = ErrorOfFailedCall(result, described ? &fields : nullptr, kAdapterSource);
  if (!described && error.description == StandardDescription(error.number)) {
    // Name the member, so an error without the editor's own text still says where it arose.
    error.description += " (" + std::string(what) + ")";
  }
  throw RuntimeError(std::move(error));
}

}  // namespace trevlin::win
