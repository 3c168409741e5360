// A client of one width for the setup's tests: creates the add-in's connection class by ProgID as
// the editor does, or holds a DLL loaded as an open Office program does.
//
//   trevlin_com_client create DLL        exit 0 when the class is created from that DLL
//   trevlin_com_client hold DLL EVENT    loads DLL, sets EVENT.loaded, waits for EVENT.release
#include <cstdio>
#include <string>

#include "host/registration.h"
#include "win/windows_api.h"

namespace {

std::wstring Wide(std::string_view text) {
  return {text.begin(), text.end()};  // the ProgIDs are ASCII
}

// The file of the module that holds the object's code, found from its first interface's table.
std::wstring ModuleOf(IUnknown* object) {
  HMODULE module = nullptr;
  const auto* table = *reinterpret_cast<void* const* const*>(object);
  if (!GetModuleHandleExW(
          GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
          static_cast<LPCWSTR>(table[0]), &module)) {
    return L"(no module)";
  }
  wchar_t path[MAX_PATH * 2] = {};
  GetModuleFileNameW(module, path, MAX_PATH * 2);
  return path;
}

int Create(const wchar_t* expectedDll) {
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 10;
  int result = 0;
  CLSID clsid{};
  IDispatch* connect = nullptr;
  const std::wstring progId = Wide(trevlin::host::kConnectProgId);
  if (const HRESULT found = CLSIDFromProgID(progId.c_str(), &clsid); FAILED(found)) {
    std::printf("CLSIDFromProgID(%ls) failed: 0x%08lx\n", progId.c_str(), found);
    result = 2;
  } else if (const HRESULT made =
                 CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                                  reinterpret_cast<void**>(&connect));
             FAILED(made)) {
    std::printf("CoCreateInstance(%ls) failed: 0x%08lx\n", progId.c_str(), made);
    result = 3;
  } else {
    const std::wstring module = ModuleOf(connect);
    if (lstrcmpiW(module.c_str(), expectedDll) != 0) {
      std::printf("%ls was created from %ls, not %ls\n", progId.c_str(), module.c_str(),
                  expectedDll);
      result = 4;
    }
    connect->Release();
  }
  CoUninitialize();
  return result;
}

int Hold(const wchar_t* dll, const std::wstring& event) {
  HANDLE loaded = OpenEventW(EVENT_MODIFY_STATE, FALSE, (event + L".loaded").c_str());
  HANDLE release = OpenEventW(SYNCHRONIZE, FALSE, (event + L".release").c_str());
  if (!loaded || !release) return 10;
  HMODULE module = LoadLibraryW(dll);
  if (!module) {
    std::printf("LoadLibrary(%ls) failed: %lu\n", dll, GetLastError());
    return 2;
  }
  SetEvent(loaded);
  // The test releases it; a test that died does not leave the DLL held for ever.
  const DWORD waited = WaitForSingleObject(release, 120000);
  FreeLibrary(module);
  CloseHandle(loaded);
  CloseHandle(release);
  return waited == WAIT_OBJECT_0 ? 0 : 5;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring verb = argc > 1 ? argv[1] : L"";
  if (verb == L"create" && argc == 3) return Create(argv[2]);
  if (verb == L"hold" && argc == 4) return Hold(argv[2], argv[3]);
  std::printf("usage: trevlin_com_client create DLL | hold DLL EVENT\n");
  return 1;
}
