// Registering the DLL with the system's own programs.
#include "tests/win/dll_registration.h"

#include "host/registration.h"
#include "win/com/utf16.h"
#include "win/windows_api.h"

namespace trevlin::testing {

std::wstring BuiltDll() {
  std::wstring path = win::Utf16FromUtf8(TREVLIN_DLL_PATH);
  if (!path.empty() && path[0] == L'/') path = L"Z:" + path;
  for (wchar_t& c : path) c = c == L'/' ? L'\\' : c;
  return path;
}

unsigned long RunProgram(const std::wstring& commandLine) {
  std::wstring line = commandLine;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                      nullptr, &startup, &process)) {
    return static_cast<DWORD>(-1);
  }
  WaitForSingleObject(process.hProcess, 60000);
  DWORD code = static_cast<DWORD>(-1);
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return code;
}

std::wstring Quoted(const std::wstring& text) {
  return L"\"" + text + L"\"";
}

std::vector<std::wstring> MirroredKeys() {
  std::vector<std::wstring> keys;
  for (const host::ClassInfo& info : host::kClasses) {
    keys.push_back(L"Software\\Classes\\CLSID\\" + win::Utf16FromUtf8(info.classGuid));
    keys.push_back(L"Software\\Classes\\" + win::Utf16FromUtf8(info.progId));
  }
  return keys;
}

bool MirrorClasses() {
  bool ok = true;
  for (const std::wstring& key : MirroredKeys()) {
    ok = RunProgram(L"reg.exe copy " + Quoted(L"HKCU\\" + key) + L" " + Quoted(L"HKLM\\" + key) +
                    L" /s /f") == 0 &&
         ok;
  }
  return ok;
}

void RemoveMirroredClasses() {
  for (const std::wstring& key : MirroredKeys()) {
    RunProgram(L"reg.exe delete " + Quoted(L"HKLM\\" + key) + L" /f");
  }
}

RegisteredDll::RegisteredDll(std::wstring dll) : dll_(std::move(dll)) {
  ok_ = RunProgram(L"regsvr32.exe /s /n /i:user " + Quoted(dll_)) == 0 && MirrorClasses();
}

RegisteredDll::~RegisteredDll() {
  RemoveMirroredClasses();
  RunProgram(L"regsvr32.exe /s /u /n /i:user " + Quoted(dll_));
}

}  // namespace trevlin::testing
