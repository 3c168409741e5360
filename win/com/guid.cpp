// The registry spelling of a GUID.
#include "win/com/guid.h"

#include <cwchar>

namespace trevlin::win {

std::wstring GuidString(const GUID& guid) {
  wchar_t text[39];
  std::swprintf(text, 39, L"{%08lX-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                static_cast<unsigned long>(guid.Data1), guid.Data2, guid.Data3, guid.Data4[0],
                guid.Data4[1], guid.Data4[2], guid.Data4[3], guid.Data4[4], guid.Data4[5],
                guid.Data4[6], guid.Data4[7]);
  return text;
}

}  // namespace trevlin::win
