// Tests of the simulated system services: repainting, strings, clipboard, the message loop and
// screen, the file services' errors, and the open and save dialogs' records.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "host/file_dialog_flags.h"
#include "host/system.h"
#include "sim/system/sim_system.h"
#include "sim/vba_names.h"
#include "tests/vba/files_fixture.h"
#include "vba/files/utf8_path.h"

namespace trevlin::sim {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace fs = std::filesystem;

class SystemTest : public ::testing::Test {
 protected:
  std::string In(std::string_view name) const { return PathToUtf8(folder / name); }

  FaultInjector faults;
  VirtualClock clock;
  ScriptedUser user;
  SimSystem system{faults, clock, user};
  TempFolder folder;
};

TEST_F(SystemTest, AResumeAfterASuspendPaintsOnce) {
  constexpr host::WindowHandle tree = 0x10010, other = 0x10020;
  system.SetRedraw(tree, false);
  EXPECT_TRUE(system.RedrawSuspended(tree));
  EXPECT_FALSE(system.RedrawSuspended(other));
  system.SetRedraw(tree, false);  // a flag, not a count
  system.SetRedraw(tree, true);
  EXPECT_FALSE(system.RedrawSuspended(tree));
  EXPECT_EQ(system.RepaintCount(tree), 1);
  system.SetRedraw(tree, true);  // not suspended: nothing to paint
  system.SetRedraw(other, true);
  EXPECT_EQ(system.RepaintCount(tree), 1);
  EXPECT_EQ(system.RepaintCount(other), 0);
}

TEST_F(SystemTest, StringsComeFromTheTableAndAMissingOneRaises5) {
  system.SetStringTable({{101, "&Trevlin"}, {102, "Code Explorer"}});
  EXPECT_EQ(system.LoadResString(102), "Code Explorer");
  EXPECT_EQ(RaisedBy([&] { system.LoadResString(103); }).number, err::kInvalidCall);
}

TEST_F(SystemTest, ClipboardClearEmptiesTheClipboard) {
  system.SetClipboard("face:2558");
  EXPECT_EQ(system.Clipboard(), "face:2558");
  system.ClipboardClear();
  EXPECT_EQ(system.Clipboard(), "");
}

TEST_F(SystemTest, DoEventsFiresTheDueTimersOfTheClock) {
  int outer = 0, inner = 0;
  const Ref<host::Timer> yielding = system.CreateTimer();
  const Ref<host::Timer> other = system.CreateTimer();
  yielding->OnTimer([&] {
    ++outer;
    system.DoEvents();
  });
  other->OnTimer([&] { ++inner; });
  yielding->SetInterval(500);
  other->SetInterval(500);
  clock.Advance(500);
  EXPECT_EQ(outer, 1);
  EXPECT_EQ(inner, 1);
}

TEST_F(SystemTest, TheScreenRecordsEveryPointerChange) {
  const Ref<host::Screen> screen = system.Screen();
  EXPECT_TRUE(SameObject(screen, system.Screen()));
  EXPECT_EQ(screen->MousePointer(), host::vbDefault);
  EXPECT_EQ(screen->TwipsPerPixelX(), 15);
  screen->SetMousePointer(host::vbHourglass);
  screen->SetMousePointer(host::vbArrow);
  EXPECT_EQ(RaisedBy([&] { screen->SetMousePointer(16); }).number, err::kInvalidPropertyValue);
  EXPECT_THAT(system.screen().pointerChanges(), ElementsAre(host::vbHourglass, host::vbArrow));
  system.screen().SetTwipsPerPixelX(12);
  EXPECT_EQ(screen->TwipsPerPixelX(), 12);
}

TEST_F(SystemTest, TheActiveWindowAndCurrentDirectoryAreSettable) {
  EXPECT_EQ(system.CurrentDirectory(), PathToUtf8(fs::current_path()));
  EXPECT_EQ(system.GetActiveWindow(), 0);
  system.SetActiveWindow(0x2000);
  EXPECT_EQ(system.GetActiveWindow(), 0x2000);
  folder.Write("Module1.bas", "x");
  system.SetCurrentDirectory(PathToUtf8(folder.path()));
  EXPECT_TRUE(system.FileExists("Module1.bas")) << "relative to the current directory";
}

TEST_F(SystemTest, FileExistsIsTrueForFilesOnly) {
  folder.Write("a.bas", "x");
  fs::create_directory(folder / "sub");
  EXPECT_TRUE(system.FileExists(In("a.bas")));
  EXPECT_FALSE(system.FileExists(In("sub")));
  EXPECT_FALSE(system.FileExists(In("b.bas")));
  EXPECT_FALSE(system.FileExists(""));
}

struct FileErrorCase {
  std::string what;
  std::function<void(SimSystem&, const TempFolder&)> call;
  int32_t number;
};

TEST_F(SystemTest, FileServicesRaiseTheEditorsErrors) {
  folder.Write("a.bas", "x");
  fs::create_directory(folder / "sub");
  const auto at = [](const TempFolder& f, std::string_view name) { return PathToUtf8(f / name); };
  const std::vector<FileErrorCase> cases = {
      {"delete a missing file",
       [&](SimSystem& s, const TempFolder& f) { s.DeleteFile(at(f, "b.bas")); },
       err::kFileNotFound},
      {"delete in a missing folder",
       [&](SimSystem& s, const TempFolder& f) { s.DeleteFile(at(f, "none/b.bas")); },
       err::kPathNotFound},
      {"delete a directory", [&](SimSystem& s, const TempFolder& f) { s.DeleteFile(at(f, "sub")); },
       err::kPathFileAccess},
      {"temporary folder in a missing parent",
       [&](SimSystem& s, const TempFolder& f) { s.CreateTemporaryDirectory(at(f, "none")); },
       err::kPathNotFound},
      {"move a missing file",
       [&](SimSystem& s, const TempFolder& f) { s.MoveFile(at(f, "b.bas"), at(f, "c.bas")); },
       err::kFileNotFound},
      {"move into a missing folder",
       [&](SimSystem& s, const TempFolder& f) { s.MoveFile(at(f, "a.bas"), at(f, "none/a.bas")); },
       err::kPathNotFound},
      {"move over a directory",
       [&](SimSystem& s, const TempFolder& f) { s.MoveFile(at(f, "a.bas"), at(f, "sub")); },
       err::kPathFileAccess},
      {"remove a missing folder",
       [&](SimSystem& s, const TempFolder& f) { s.RemoveDirectory(at(f, "none")); },
       err::kPathNotFound},
      {"remove a file as a folder",
       [&](SimSystem& s, const TempFolder& f) { s.RemoveDirectory(at(f, "a.bas")); },
       err::kPathFileAccess},
  };
  for (const FileErrorCase& c : cases) {
    const Error error = RaisedBy([&] { c.call(system, folder); });
    EXPECT_EQ(error.number, c.number) << c.what << ": " << error.description;
    EXPECT_EQ(error.source, kSystemSource) << c.what;
  }
  EXPECT_EQ(folder.Read("a.bas"), "x") << "no failed call touched the file";
}

TEST_F(SystemTest, FileServicesDoTheirWork) {
  folder.Write("a.bas", "new");
  folder.Write("b.bas", "old");
  system.MoveFile(In("a.bas"), In("b.bas"));
  EXPECT_EQ(folder.Read("b.bas"), "new");
  EXPECT_FALSE(fs::exists(folder / "a.bas"));

  const std::string first = system.CreateTemporaryDirectory(PathToUtf8(folder.path()));
  const std::string second = system.CreateTemporaryDirectory(PathToUtf8(folder.path()));
  EXPECT_EQ(first, In("Trevlin1.tmp"));
  EXPECT_EQ(second, In("Trevlin2.tmp"));
  folder.Write("Trevlin1.tmp/x.bas", "x");
  system.RemoveDirectory(first);
  EXPECT_FALSE(fs::exists(PathFromUtf8(first)));

  system.DeleteFile(In("b.bas"));
  EXPECT_FALSE(fs::exists(folder / "b.bas"));
}

TEST_F(SystemTest, AFolderThatRefusesWritingRaises70) {
  fs::create_directory(folder / "locked");
  folder.Write("locked/a.bas", "x");
  fs::permissions(folder / "locked", fs::perms::owner_read | fs::perms::owner_exec);
  // Root, and Windows for folders, ignore these permissions: then there is nothing to see.
  const bool refuses = !std::ofstream(folder / "locked" / "probe").good();
  if (refuses) {
    EXPECT_EQ(RaisedBy([&] { system.DeleteFile(In("locked/a.bas")); }).number,
              err::kPermissionDenied);
    EXPECT_EQ(RaisedBy([&] { system.CreateTemporaryDirectory(In("locked")); }).number,
              err::kPermissionDenied);
  }
  fs::permissions(folder / "locked", fs::perms::owner_all);
  if (!refuses) GTEST_SKIP() << "this file system lets the owner write a read-only folder";
}

// ---- The dialogs ----

class DialogTest : public SystemTest {
 protected:
  // A record as the add-in's dialog class fills it: the proposed name padded with NULs.
  host::OpenFileName Record(int32_t flags, std::string proposed = {}, int32_t maxFile = 261) {
    host::OpenFileName record;
    record.title = "Import";
    record.filter = std::string("VBA files\0*.bas;*.cls;*.frm\0", 28) + '\0';
    record.initialDir = PathToUtf8(folder.path());
    record.flags = flags | host::OFN_EXPLORER;
    record.maxFile = maxFile;
    record.file = proposed;
    record.file.append(static_cast<std::size_t>(maxFile - 1) - proposed.size(), '\0');
    record.maxFileTitle = 261;
    record.fileTitle.assign(260, '\0');
    return record;
  }
  static std::string UpToNul(const std::string& text) { return text.substr(0, text.find('\0')); }
};

TEST_F(DialogTest, ASingleFileFillsPathOffsetsAndTitle) {
  folder.Write("Module1.bas", "x");
  user.QueueChoice({"Module1.bas"});
  host::OpenFileName record = Record(host::OFN_FILEMUSTEXIST, "Proposed.bas");
  ASSERT_TRUE(system.GetOpenFileName(record)) << ::testing::PrintToString(user.Unanswered());

  const std::string path = In("Module1.bas");
  EXPECT_EQ(record.file.substr(0, path.size() + 1), path + '\0');
  EXPECT_EQ(record.file.size(), 260u) << "the buffer keeps its length";
  EXPECT_EQ(UpToNul(record.file.substr(static_cast<std::size_t>(record.fileOffset))),
            "Module1.bas");
  EXPECT_EQ(UpToNul(record.file.substr(static_cast<std::size_t>(record.fileExtension))), "bas");
  EXPECT_EQ(UpToNul(record.fileTitle), "Module1.bas");
  EXPECT_EQ(record.filterIndex, 1);

  ASSERT_EQ(user.dialogs().size(), 1u);
  const ScriptedUser::DialogRecord& dialog = user.dialogs()[0];
  EXPECT_FALSE(dialog.save);
  EXPECT_EQ(dialog.title, "Import");
  EXPECT_EQ(dialog.proposedName, "Proposed.bas");
  EXPECT_EQ(dialog.initialDir, PathToUtf8(folder.path()));
  EXPECT_EQ(dialog.filter, record.filter);
  EXPECT_EQ(dialog.flags, host::OFN_FILEMUSTEXIST | host::OFN_EXPLORER);
  EXPECT_TRUE(dialog.confirmed);
  EXPECT_THAT(dialog.files, ElementsAre(path));
}

struct ExtensionCase {
  std::string chosen;
  std::string defExt;
  std::string path;       // relative to the folder
  std::string extension;  // what fileExtension points at, up to the NUL
  bool atTheEnd;          // fileExtension points at the terminating NUL
  bool zero;              // fileExtension is 0
};

TEST_F(DialogTest, TheDefaultExtensionAndTheExtensionOffsetFollowTheDialog) {
  const std::vector<ExtensionCase> cases = {
      {"Export", "bas", "Export.bas", "bas", false, false},
      {"Export.cls", "bas", "Export.cls", "cls", false, false},
      {"Export", "", "Export", "", true, false},
      {"Export.", "", "Export.", "", false, true},
      {"my.module.frm", "bas", "my.module.frm", "frm", false, false},
  };
  for (const ExtensionCase& c : cases) {
    SCOPED_TRACE(c.chosen);
    user.QueueChoice({c.chosen});
    host::OpenFileName record = Record(0);
    record.defExt = c.defExt;
    ASSERT_TRUE(system.GetSaveFileName(record));
    const std::string path = In(c.path);
    EXPECT_EQ(UpToNul(record.file), path);
    if (c.zero) {
      EXPECT_EQ(record.fileExtension, 0);
    } else if (c.atTheEnd) {
      EXPECT_EQ(record.fileExtension, static_cast<int32_t>(path.size()));
    } else {
      EXPECT_EQ(UpToNul(record.file.substr(static_cast<std::size_t>(record.fileExtension))),
                c.extension);
    }
  }
}

TEST_F(DialogTest, SeveralFilesComeAsTheFolderThenTheNames) {
  user.QueueChoice({"A.bas", "Ünïcode.cls"});
  host::OpenFileName record = Record(host::OFN_ALLOWMULTISELECT, "", 13001);
  ASSERT_TRUE(system.GetOpenFileName(record));
  const std::string dir = PathToUtf8(folder.path());
  const std::string expected = dir + '\0' + "A.bas" + '\0' + "Ünïcode.cls" + '\0' + '\0';
  EXPECT_EQ(record.file.substr(0, expected.size()), expected);
  EXPECT_EQ(record.fileOffset, static_cast<int32_t>(dir.size() + 1));
  EXPECT_EQ(record.fileExtension, 0);
  EXPECT_EQ(UpToNul(record.fileTitle), "");
  EXPECT_THAT(user.dialogs()[0].files, ElementsAre(In("A.bas"), In("Ünïcode.cls")));
}

TEST_F(DialogTest, SeveralFilesWithoutTheExplorerStyleAreSeparatedByBlanks) {
  user.QueueChoice({"A.bas", "B.bas"});
  host::OpenFileName record = Record(host::OFN_ALLOWMULTISELECT, "", 13001);
  record.flags &= ~host::OFN_EXPLORER;
  ASSERT_TRUE(system.GetOpenFileName(record));
  EXPECT_EQ(UpToNul(record.file), PathToUtf8(folder.path()) + " A.bas B.bas");
}

TEST_F(DialogTest, ChoicesNoUserCouldMakeAreRefusedAndCancel) {
  fs::create_directory(folder / "sub");
  user.QueueChoice({"A.bas", "B.bas"});          // without multiple selection
  user.QueueChoice({"A.bas", In("sub/B.bas")});  // from two folders
  host::OpenFileName single = Record(0);
  EXPECT_FALSE(system.GetOpenFileName(single));
  host::OpenFileName multiple = Record(host::OFN_ALLOWMULTISELECT, "", 13001);
  EXPECT_FALSE(system.GetOpenFileName(multiple));
  ASSERT_EQ(user.Unanswered().size(), 2u);
  EXPECT_THAT(user.Unanswered()[0], HasSubstr("takes one file"));
  EXPECT_THAT(user.Unanswered()[1], HasSubstr("not in one folder"));
}

TEST_F(DialogTest, ACancelIsAnAnswerAndNoChoiceIsUnanswered) {
  user.QueueCancel();
  host::OpenFileName record = Record(0);
  EXPECT_FALSE(system.GetOpenFileName(record));
  EXPECT_THAT(user.Unanswered(), IsEmpty());
  EXPECT_FALSE(user.dialogs()[0].confirmed);
  EXPECT_FALSE(system.GetSaveFileName(record));
  ASSERT_EQ(user.Unanswered().size(), 1u);
  EXPECT_THAT(user.Unanswered()[0], HasSubstr("save dialog \"Import\""));
}

TEST_F(DialogTest, AMissingFileIsRefusedWithABoxAndTheUserChoosesAgain) {
  folder.Write("Real.bas", "x");
  user.QueueChoice({"Missing.bas"});
  user.QueueChoice({"Real.bas"});
  host::OpenFileName record = Record(host::OFN_FILEMUSTEXIST);
  ASSERT_TRUE(system.GetOpenFileName(record));
  EXPECT_EQ(UpToNul(record.file), In("Real.bas"));
  ASSERT_EQ(user.boxes().size(), 1u);
  EXPECT_THAT(user.boxes()[0].prompt, HasSubstr("Missing.bas\nFile not found."));
  EXPECT_EQ(user.boxes()[0].title, "Import");
  EXPECT_THAT(user.Unanswered(), IsEmpty());
}

TEST_F(DialogTest, AMissingFolderIsRefusedWhenThePathMustExist) {
  user.QueueChoice({In("none/Export.bas")});
  host::OpenFileName record = Record(host::OFN_PATHMUSTEXIST);
  EXPECT_FALSE(system.GetSaveFileName(record));
  ASSERT_EQ(user.boxes().size(), 1u);
  EXPECT_THAT(user.boxes()[0].prompt, HasSubstr("Path does not exist."));
  EXPECT_EQ(user.Unanswered().size(), 1u) << "no further choice was queued";
}

TEST_F(DialogTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysYes) {
  folder.Write("Module1.bas", "x");
  user.QueueChoice({"Module1.bas"});
  user.QueueAnswer(host::vbNo);
  user.QueueChoice({"Module1.bas"});
  user.QueueAnswer(host::vbYes);
  host::OpenFileName record = Record(host::OFN_OVERWRITEPROMPT | host::OFN_PATHMUSTEXIST);
  ASSERT_TRUE(system.GetSaveFileName(record));
  EXPECT_EQ(UpToNul(record.file), In("Module1.bas"));
  ASSERT_EQ(user.boxes().size(), 2u);
  EXPECT_THAT(user.boxes()[0].prompt, HasSubstr("Module1.bas already exists."));
  EXPECT_EQ(user.boxes()[0].style, host::vbYesNo | host::vbExclamation);
  EXPECT_THAT(user.Unanswered(), IsEmpty());
}

TEST_F(DialogTest, AnUnansweredReplaceBoxCancelsTheDialogOnce) {
  folder.Write("Module1.bas", "x");
  user.QueueChoice({"Module1.bas"});
  host::OpenFileName record = Record(host::OFN_OVERWRITEPROMPT);
  EXPECT_FALSE(system.GetSaveFileName(record));
  ASSERT_EQ(user.Unanswered().size(), 1u);
  EXPECT_THAT(user.Unanswered()[0], HasSubstr("already exists"));
}

TEST_F(DialogTest, AChoiceTooLongForTheBufferFailsTheDialog) {
  user.QueueChoice({"Module1.bas"});
  host::OpenFileName record = Record(0, "", 10);
  EXPECT_FALSE(system.GetOpenFileName(record));
  ASSERT_EQ(user.Unanswered().size(), 1u);
  EXPECT_THAT(user.Unanswered()[0], HasSubstr("too small"));
}

}  // namespace
}  // namespace trevlin::sim
