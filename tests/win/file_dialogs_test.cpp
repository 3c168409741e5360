// The common open and save dialogs of WinSystem, the real ones answered by the test host's user
// (the file names typed into their field), in a folder whose name has spaces, letters beyond
// ASCII and one beyond the BMP: every offset of the record then differs between the dialog's
// UTF-16 units and the record's UTF-8 bytes. Each case gives the record the simulated dialog
// gives for the same choice.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "host/system.h"
#include "sim/clock/virtual_clock.h"
#include "sim/faults/fault_injector.h"
#include "sim/system/sim_system.h"
#include "sim/user/scripted_user.h"
#include "tests/win/com_backend/real_user.h"
#include "win/com/module_count.h"
#include "win/com/utf16.h"
#include "win/system/win_system.h"

namespace trevlin::win {
namespace {

constexpr int32_t kMaxFile = 2048;
constexpr int32_t kMaxFileTitle = 260;
constexpr int32_t kExplorer = OFN_EXPLORER | OFN_LONGNAMES | OFN_HIDEREADONLY;

struct DialogCase {
  const char* name;
  bool save;
  int32_t flags;
  std::string defExt;
  std::vector<std::string> typed;     // the names the user types; none: Cancel
  std::vector<std::string> returned;  // the names the record gives back
};

void PrintTo(const DialogCase& c, std::ostream* out) {
  *out << c.name;
}

const DialogCase kCases[] = {
    {"OneFile", false, kExplorer | OFN_FILEMUSTEXIST, "", {"Modul Grüße.bas"}, {"Modul Grüße.bas"}},
    {"SeveralFiles",
     false,
     kExplorer | OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT,
     "",
     {"Modul Grüße.bas", "Ἀθῆναι.cls", "Zeichen 𝔘.frm"},
     {"Modul Grüße.bas", "Ἀθῆναι.cls", "Zeichen 𝔘.frm"}},
    {"SaveWithDefaultExtension",
     true,
     kExplorer | OFN_PATHMUSTEXIST,
     "bas",
     {"Ausgabe Ä 𝔘"},
     {"Ausgabe Ä 𝔘.bas"}},
    {"Cancelled", false, kExplorer, "", {}, {}},
};

// The folder of the files, made for the suite: "Trevlin Dialoge Äß 𝔘" in the temporary folder.
class FileDialogs : public ::testing::TestWithParam<DialogCase> {
 protected:
  static void SetUpTestSuite() {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    std::wstring made = std::wstring(temp) + Utf16FromUtf8("Trevlin Dialoge Äß 𝔘");
    CreateDirectoryW(made.c_str(), nullptr);
    // The spelling the dialog gives back.
    wchar_t longPath[MAX_PATH] = {};
    GetLongPathNameW(made.c_str(), longPath, MAX_PATH);
    folder_ = Utf8FromUtf16(longPath);
    for (const char* file : kFiles) {
      HANDLE handle = CreateFileW(Utf16FromUtf8(folder_ + "\\" + file).c_str(), GENERIC_WRITE, 0,
                                  nullptr, CREATE_ALWAYS, 0, nullptr);
      CloseHandle(handle);
    }
  }
  static void TearDownTestSuite() {
    for (const char* file : kFiles) DeleteFileW(Utf16FromUtf8(folder_ + "\\" + file).c_str());
    RemoveDirectoryW(Utf16FromUtf8(folder_).c_str());
  }

  // The record as the core's dialog class fills it for a dialog in the folder.
  static host::OpenFileName Record(const DialogCase& c) {
    host::OpenFileName record;
    record.filter = std::string("VBA files\0*.bas;*.cls;*.frm\0All files\0*.*\0", 42);
    record.filterIndex = 1;
    record.file = std::string(kMaxFile - 1, '\0');
    record.maxFile = kMaxFile;
    record.fileTitle = std::string(kMaxFileTitle - 1, '\0');
    record.maxFileTitle = kMaxFileTitle;
    record.initialDir = folder_;
    record.title = c.save ? "Exportieren" : "Importieren";
    record.flags = c.flags;
    record.defExt = c.defExt;
    return record;
  }

  static bool Run(host::System& system, sim::ScriptedUser& user, const DialogCase& c,
                  host::OpenFileName& record) {
    if (c.typed.empty()) {
      user.QueueCancel();
    } else {
      user.QueueChoice(c.typed);
    }
    return c.save ? system.GetSaveFileName(record) : system.GetOpenFileName(record);
  }

  static constexpr const char* kFiles[] = {"Modul Grüße.bas", "Ἀθῆναι.cls", "Zeichen 𝔘.frm"};
  static inline std::string folder_;
};

TEST_P(FileDialogs, GiveTheRecordOfTheSimulatedDialog) {
  const DialogCase& c = GetParam();
  ASSERT_FALSE(folder_.empty());

  sim::ScriptedUser user;
  host::OpenFileName real = Record(c);
  bool confirmed = false;
  {
    testing::RealUser atTheScreen(user);
    WinSystem system(ThisModule());
    confirmed = Run(system, user, c, real);
  }
  EXPECT_TRUE(user.Unanswered().empty()) << user.Unanswered().front();
  EXPECT_EQ(user.dialogs().size(), 1u);
  ASSERT_EQ(confirmed, !c.typed.empty());

  sim::FaultInjector faults;
  sim::VirtualClock clock;
  sim::ScriptedUser simulatedUser;
  sim::SimSystem simulation(faults, clock, simulatedUser);
  host::OpenFileName simulated = Record(c);
  EXPECT_EQ(Run(simulation, simulatedUser, c, simulated), confirmed);

  if (confirmed) {
    // The folder and the names as the dialog wrote them, the offsets counted in UTF-8 bytes.
    const auto offset = static_cast<int32_t>(folder_.size() + 1);
    std::string written;
    if (c.returned.size() == 1) {
      const std::string& name = c.returned.front();
      written = folder_ + "\\" + name + '\0';
      EXPECT_EQ(real.fileExtension, offset + static_cast<int32_t>(name.rfind('.')) + 1);
      EXPECT_EQ(real.fileTitle, name);
    } else {
      written = folder_ + '\0';
      for (const std::string& name : c.returned) written += name + '\0';
      written += '\0';
      EXPECT_EQ(real.fileExtension, 0);
    }
    EXPECT_EQ(real.file.substr(0, written.size()), written);
    EXPECT_EQ(real.fileOffset, offset);
    // The rest is NULs, to the caller's buffer less one character, as a fixed-length string.
    EXPECT_EQ(real.file.find_first_not_of('\0', written.size()), std::string::npos);
    EXPECT_EQ(Utf16FromUtf8(real.file).size(), static_cast<size_t>(kMaxFile - 1));
  }
  EXPECT_EQ(real.file, simulated.file);
  EXPECT_EQ(real.fileOffset, simulated.fileOffset);
  EXPECT_EQ(real.fileExtension, simulated.fileExtension);
  EXPECT_EQ(real.fileTitle.substr(0, real.fileTitle.find('\0')),
            simulated.fileTitle.substr(0, simulated.fileTitle.find('\0')));
  EXPECT_EQ(real.filterIndex, simulated.filterIndex);
}

std::string CaseName(const ::testing::TestParamInfo<DialogCase>& test) {
  return test.param.name;
}

INSTANTIATE_TEST_SUITE_P(Win32, FileDialogs, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
}  // namespace trevlin::win
