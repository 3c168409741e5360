// The keys of the add-in's per-user registration that the setup's tests read, named from
// host/registration.h.
#pragma once

#include <string>

#include "host/registration.h"
#include "win/com/utf16.h"
#include "win/windows_api.h"

namespace trevlin::testing {

inline const std::wstring kClasses = L"Software\\Classes\\";
inline const std::wstring kAddins = L"Software\\Microsoft\\VBA\\VBE\\6.0\\Addins";
inline constexpr wchar_t kEntryKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Trevlin";

inline std::wstring ConnectClassKey() {
  return kClasses + L"CLSID\\" + win::Utf16FromUtf8(host::kClasses[0].classGuid);
}

inline std::wstring ConnectProgIdKey() {
  return kClasses + win::Utf16FromUtf8(host::kConnectProgId);
}

// The type library's version key, in hexadecimal as RegisterTypeLib writes it.
inline std::wstring LibraryKey() {
  wchar_t version[32];
  wsprintfW(version, L"%x.%x", host::kTypeLibrary.majorVersion, host::kTypeLibrary.minorVersion);
  return kClasses + L"TypeLib\\" + win::Utf16FromUtf8(host::kTypeLibrary.guid) + L"\\" + version;
}

}  // namespace trevlin::testing
