// The diagnostics report of the real DLL, connected to the test host: off unless the environment
// variable or the registry value asks for it, and then a file under %LOCALAPPDATA%\Trevlin with
// the connection's steps and their times, every failed call of the editor with its member,
// HRESULT and EXCEPINFO, the editor's facts once per version, the interfaces the editor asked of
// the control, and the load behaviour in the registry.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "host/registration.h"
#include "scenario/scenario_parser.h"
#include "scenario/scenario_runner.h"
#include "tests/scenario_files.h"
#include "tests/win/com_backend/com_backend.h"
#include "win/com/utf16.h"
#include "win/server/registration.h"

namespace trevlin::testing {
namespace {

namespace fs = std::filesystem;

const std::wstring kRecordKey =
    win::AddinsKey() + L"\\" + win::Utf16FromUtf8(host::kAddinRecord.progId);

void SetRecordValue(const wchar_t* name, DWORD value) {
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kRecordKey.c_str(), 0, KEY_SET_VALUE, &key),
            ERROR_SUCCESS);
  RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
  RegCloseKey(key);
}

void DeleteRecordValue(const wchar_t* name) {
  RegDeleteKeyValueW(HKEY_CURRENT_USER, kRecordKey.c_str(), name);
}

class DiagnosticsReport : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / "trevlin-diagnostics-test";
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    SetEnvironmentVariableW(L"LOCALAPPDATA", folder_.wstring().c_str());
  }
  void TearDown() override {
    SetEnvironmentVariableW(L"TREVLIN_DIAGNOSTICS", nullptr);
    DeleteRecordValue(L"Diagnostics");
    SetRecordValue(L"LoadBehavior", static_cast<DWORD>(host::kAddinRecord.loadBehavior));
    fs::remove_all(folder_);
  }

  fs::path Report() const { return folder_ / "Trevlin" / "diagnostics.log"; }
  std::string ReportText() const {
    std::ifstream in(Report(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // One editor session: the commands of the script, each line one command, then between the last
  // command and the editor's end what between does.
  void Session(std::string_view script, const std::function<void()>& between = {}) {
    const scenario::ParsedScenario parsed = scenario::ParseScenario(script);
    ASSERT_TRUE(parsed.errors.empty());
    scenario::ScenarioSession session(ScenariosDir(), ComBackendFactory());
    for (const scenario::ScenarioCommand& command : parsed.commands) {
      const auto failure = session.Run(command);
      ASSERT_FALSE(failure) << scenario::FormatFailure("session", *failure);
    }
    if (between) between();
  }

  fs::path folder_;
};

constexpr std::string_view kStart = "open ../../examples/excel-budget\nstart\nwait 600\n";

TEST_F(DiagnosticsReport, IsWrittenOnlyWhenTheVariableOrTheRegistryValueAsks) {
  struct Case {
    const char* name;
    const wchar_t* variable;  // nullptr: not set
    int registryValue;        // -1: not there
    bool written;
  };
  const Case cases[] = {
      {"by default", nullptr, -1, false},
      {"registry value 1", nullptr, 1, true},
      {"registry value 0", nullptr, 0, false},
      {"variable 1", L"1", -1, true},
      {"variable 0 over registry value 1", L"0", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder_ / "Trevlin");
    SetEnvironmentVariableW(L"TREVLIN_DIAGNOSTICS", c.variable);
    if (c.registryValue < 0) {
      DeleteRecordValue(L"Diagnostics");
    } else {
      SetRecordValue(L"Diagnostics", static_cast<DWORD>(c.registryValue));
    }
    Session(kStart);
    EXPECT_EQ(fs::exists(Report()), c.written);
  }
}

TEST_F(DiagnosticsReport, TellsTheStepsTheFailedCallsAndTheEditorsFactsOncePerVersion) {
  SetEnvironmentVariableW(L"TREVLIN_DIAGNOSTICS", L"1");
  // The user unticks Load on Startup in the Add-In Manager, which then disconnects the add-in.
  Session(std::string(kStart) + "fail VBProject.FileName 53 once \"The file is gone\"\nwait 500\n",
          [] { SetRecordValue(L"LoadBehavior", 0); });
  const std::string first = ReportText();
  const std::vector<std::string> patterns = {
      // The connection, its steps and their calls with their times.
      R"(\d+\.\d ms  OnConnection of Trevlin, (32|64)-bit, connect mode 1\r\n)",
      R"(LoadBehavior at connection: 1 under HKCU\\Software\\Microsoft\\VBA\\VBE\\6\.0\\Addins(64)?\\Trevlin\.Connect)",
      R"(step: the connection: the watcher, the menu button, its click, the tool window)",
      R"(call CommandBars\.Item \(\d+\.\d\d ms\))",
      R"(call Windows\.CreateToolWindow \(\d+\.\d\d ms\))",
      R"(\d+\.\d ms  step: connected\r\n)",
      R"(OnConnection returned 0x00000000)",
      // What the editor asked of the control inside CreateToolWindow, and what it handed back.
      R"(the editor asked the control for \{[0-9A-F-]+\}.*: (answered|refused 0x[0-9A-F]{8}))",
      R"(CreateToolWindow: the control was made aggregated; DocObj was the object that aggregates the control)",
      // The editor's facts.
      R"(connect mode 1)",
      R"(facts of the editor, VBE\.Version \S)",
      R"(bar "Add-Ins": Name "Add-Ins")",
      R"(  control 1: Id \S+, caption "Qel Trevlin", type)",
      R"(bar "Menu Bar": Name "Menu Bar")",
      R"(bar "Project Window": Name "Project Window")",
      R"(FindControl\(Id 2553, View Code\): Id 2553, caption)",
      R"(Events\.CommandBarEvents gave VARTYPE \d+, IDispatch (answered|refused), IConnectionPointContainer answered)",
      // A failed call of the watcher, with the editor's EXCEPINFO.
      R"(FAILED call VBProject\.FileName \(\d+\.\d\d ms\): HRESULT 0x80020009, EXCEPINFO wCode 0 scode 0x800A0035 source "Trevlin\.Simulation" description "The file is gone")",
      // The Add-In Manager's change, read at the disconnection.
      R"(OnDisconnection with remove mode \d returned 0x00000000)",
      R"(LoadBehavior at disconnection: 0 under)",
  };
  for (const std::string& pattern : patterns) {
    EXPECT_TRUE(std::regex_search(first, std::regex(pattern))) << pattern << "\nin:\n" << first;
  }

  // A second load in the same version writes its steps again, not the facts.
  Session(kStart);
  const std::string both = ReportText();
  const std::string again = both.substr(first.size());
  EXPECT_NE(again.find("OnConnection of Trevlin"), std::string::npos) << again;
  EXPECT_NE(again.find(": in this report already"), std::string::npos) << again;
  EXPECT_EQ(again.find("bar \"Add-Ins\""), std::string::npos) << again;
}

}  // namespace
}  // namespace trevlin::testing
