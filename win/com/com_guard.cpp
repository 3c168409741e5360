// Errors to HRESULTs and error information.
#include "win/com/com_guard.h"

#include <new>

#include "runtime/hresult.h"
#include "win/com/bstr.h"
#include "win/com/com_ptr.h"
#include "win/com/utf16.h"

namespace trevlin::win {

HRESULT ReportError(const Error& error, const IID& iid) noexcept {
  const HRESULT result = HResultOfErrorNumber(error.number);
  try {
    ComPtr<ICreateErrorInfo> create;
    if (FAILED(CreateErrorInfo(create.Put()))) return result;
    create->SetGUID(iid);
    create->SetSource(Bstr(error.source).get());
    create->SetDescription(Bstr(error.description).get());
    if (ComPtr<IErrorInfo> info = create.As<IErrorInfo>()) SetErrorInfo(0, info.get());
  } catch (...) {
    // Out of memory for the texts: the HRESULT alone still tells the caller.
  }
  return result;
}

HRESULT HResultOfCurrentException(const IID& iid) noexcept {
  try {
    throw;
  } catch (const RuntimeError& e) {
    return ReportError(e.error(), iid);
  } catch (const std::bad_alloc&) {
    SetErrorInfo(0, nullptr);
    return E_OUTOFMEMORY;
  } catch (const std::exception& e) {
    ReportError(Error{err::kUnspecified, std::string(kRuntimeSource), e.what()}, iid);
    return E_FAIL;
  } catch (...) {
    ReportError(Error{err::kUnspecified, std::string(kRuntimeSource), "Unexpected failure"}, iid);
    return E_FAIL;
  }
}

bool RunGuarded(std::string_view where, void (*body)(void*), void* context) noexcept {
  try {
    body(context);
    return true;
  } catch (...) {
    try {
      std::string text = std::string(where) + ": ";
      try {
        throw;
      } catch (const std::exception& e) {
        text += e.what();
      } catch (...) {
        text += "unexpected failure";
      }
      OutputDebugStringW((Utf16FromUtf8(text) + L"\n").c_str());
    } catch (...) {
      // No memory even for the message: the failure is still contained.
    }
    return false;
  }
}

}  // namespace trevlin::win
