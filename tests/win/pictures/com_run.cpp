// trevlin_com_run: scenario scripts through the real add-in DLL, as the scenario tests run them,
// for a person or a script to watch: registers the DLL, runs each file, prints PASS or FAIL, and
// with --picture FILE.bmp draws the tool window at the end of each run (the last run's stays).
//
//   trevlin_com_run [--picture FILE.bmp] [--hold MS] SCENARIO...
#include <cstdio>
#include <string>
#include <vector>

#include "scenario/scenario_runner.h"
#include "tests/win/com_backend/com_backend.h"
#include "tests/win/dll_registration.h"
#include "win/com/utf16.h"
#include "win/windows_api.h"

int wmain(int argc, wchar_t** argv) {
  using namespace trevlin;
  std::vector<std::wstring> files;
  std::wstring picture;
  int hold = 0;
  for (int i = 1; i < argc; ++i) {
    const std::wstring arg = argv[i];
    if (arg == L"--picture" && i + 1 < argc) {
      picture = argv[++i];
    } else if (arg == L"--hold" && i + 1 < argc) {
      hold = _wtoi(argv[++i]);
    } else {
      files.push_back(arg);
    }
  }
  if (files.empty()) {
    std::fputs("Usage: trevlin_com_run [--picture FILE.bmp] [--hold MS] SCENARIO...\n", stderr);
    return 2;
  }
  if (FAILED(OleInitialize(nullptr))) return 1;
  int status = 0;
  {
    testing::RegisteredDll dll(testing::BuiltDll());
    if (!dll.ok()) {
      std::fputs("trevlin_com_run: the DLL did not register\n", stderr);
      status = 1;
    }
    testing::SetSessionPicture(picture, hold);
    for (const std::wstring& file : files) {
      if (status != 0) break;
      const scenario::ScenarioResult result =
          scenario::RunScenarioFile(std::filesystem::path(file), testing::ComBackendFactory());
      const std::string name = win::Utf8FromUtf16(file);
      std::printf("%s %s\n%s", result.passed() ? "PASS" : "FAIL", name.c_str(),
                  result.output.c_str());
      if (!result.passed()) {
        std::printf("%s", scenario::FormatFailure(name, *result.failure).c_str());
        status = 1;
      }
    }
  }
  OleUninitialize();
  return status;
}
