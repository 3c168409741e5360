// Holding a DLL loaded in a client process for as long as a test needs it.
#include "tests/installer/held_dll.h"

#include "tests/installer/process_tree.h"

namespace trevlin::testing {

HeldDll::HeldDll(const std::wstring& client, const std::wstring& dll) {
  const std::wstring name = L"Local\\TrevlinHeld" + std::to_wstring(GetCurrentProcessId());
  loaded_ = CreateEventW(nullptr, TRUE, FALSE, (name + L".loaded").c_str());
  release_ = CreateEventW(nullptr, TRUE, FALSE, (name + L".release").c_str());
  std::wstring line = Quoted(client) + L" hold " + Quoted(dll) + L" " + name;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                     nullptr, &startup, &process)) {
    CloseHandle(process.hThread);
    holder_ = process.hProcess;
  }
  held_ = holder_ && WaitForSingleObject(loaded_, 30000) == WAIT_OBJECT_0;
}

HeldDll::~HeldDll() {
  SetEvent(release_);
  if (holder_) {
    WaitForSingleObject(holder_, 30000);
    CloseHandle(holder_);
  }
  CloseHandle(loaded_);
  CloseHandle(release_);
}

}  // namespace trevlin::testing
