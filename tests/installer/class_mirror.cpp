// Copying the add-in's class to HKLM for Wine's COM, and taking the copies away.
#include "tests/installer/class_mirror.h"

#include "tests/installer/registration_keys.h"

namespace trevlin::testing {

namespace {

constexpr REGSAM kViews[] = {KEY_WOW64_64KEY, KEY_WOW64_32KEY};

std::vector<std::wstring> MirroredKeys() {
  return {ConnectClassKey(), ConnectProgIdKey()};
}

}  // namespace

ClassMirror::ClassMirror() {
  for (REGSAM view : kViews) {
    for (const std::wstring& key : MirroredKeys()) {
      HKEY from = nullptr;
      if (RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &from) != ERROR_SUCCESS) {
        failure_ = "HKCU\\" + win::Utf8FromUtf16(key) + " is missing";
        continue;
      }
      if (RegCopyTreeW(from, nullptr, OpenMachine(key, view)) != ERROR_SUCCESS) {
        failure_ = "HKCU\\" + win::Utf8FromUtf16(key) + " could not be copied";
      }
      RegCloseKey(from);
    }
  }
  wchar_t dll32[MAX_PATH * 2] = {};
  DWORD size = sizeof dll32;
  if (RegGetValueW(HKEY_CURRENT_USER, (LibraryKey() + L"\\0\\win32").c_str(), nullptr,
                   RRF_RT_REG_SZ, nullptr, dll32, &size) != ERROR_SUCCESS) {
    failure_ = "the type library names no 32-bit DLL";
  }
  RegSetKeyValueW(OpenMachine(ConnectClassKey() + L"\\InprocServer32", KEY_WOW64_32KEY), nullptr,
                  nullptr, REG_SZ, dll32,
                  static_cast<DWORD>((lstrlenW(dll32) + 1) * sizeof(wchar_t)));
  for (HKEY opened : opened_) {
    if (opened) RegCloseKey(opened);
  }
  opened_.clear();
}

ClassMirror::~ClassMirror() {
  for (REGSAM view : kViews) {
    for (const std::wstring& key : MirroredKeys()) {
      HKEY opened = nullptr;
      if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_ALL_ACCESS | view, &opened) ==
          ERROR_SUCCESS) {
        RegDeleteTreeW(opened, nullptr);
        RegCloseKey(opened);
      }
      RegDeleteKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), view, 0);
    }
  }
}

HKEY ClassMirror::OpenMachine(const std::wstring& key, REGSAM view) {
  HKEY opened = nullptr;
  RegCreateKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | view, nullptr,
                  &opened, nullptr);
  opened_.push_back(opened);
  return opened;
}

}  // namespace trevlin::testing
