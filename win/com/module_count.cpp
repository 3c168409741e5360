// The module's object and lock counts, and its handle and path.
#include "win/com/module_count.h"

#include <atomic>
#include <string>

namespace trevlin::win {

namespace {
// Per module, not per load: COM asks the module as a whole whether it may be unloaded.
std::atomic<long> gObjects{0};
std::atomic<long> gLocks{0};
}  // namespace

void ObjectCreated() {
  ++gObjects;
}
void ObjectDestroyed() {
  --gObjects;
}
void LockModule(bool lock) {
  lock ? ++gLocks : --gLocks;
}
bool ModuleInUse() {
  return gObjects.load() != 0 || gLocks.load() != 0;
}
long LiveObjects() {
  return gObjects.load();
}

HMODULE ThisModule() {
  HMODULE module = nullptr;
  GetModuleHandleExW(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCWSTR>(&ThisModule), &module);
  return module;
}

std::wstring ThisModulePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        GetModuleFileNameW(ThisModule(), path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace trevlin::win
