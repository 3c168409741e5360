// BSTR allocation and conversion.
#include "win/com/bstr.h"

#include "runtime/error.h"
#include "win/com/utf16.h"

namespace trevlin::win {

Bstr::Bstr(std::string_view utf8) : Bstr(std::wstring_view(Utf16FromUtf8(utf8))) {}

Bstr::Bstr(std::wstring_view text)
    : bstr_(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {
  if (!bstr_) Raise(err::kOutOfMemory);
}

std::string Bstr::Utf8() const {
  return Utf8FromUtf16(View());
}

std::string Utf8FromBstr(BSTR bstr) {
  return Utf8FromUtf16({bstr ? bstr : L"", SysStringLen(bstr)});
}

}  // namespace trevlin::win
