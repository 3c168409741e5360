// ComDlg, the file dialog class: the record that reaches the system's dialog, its flags, the
// filter list and default extension, and the choice read back from the buffers.
#include "commands/com_dlg.h"

#include <gmock/gmock.h>

#include <functional>

#include "tests/core/fake_dialogs.h"

namespace trevlin::testing {
namespace {

using commands::ComDlg;

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

std::string Nul(std::initializer_list<std::string_view> strings) {
  std::string text;
  for (std::string_view s : strings) text += std::string(s) + '\0';
  return text;
}

std::vector<std::string> Items(const Collection<std::string>& collection) {
  return {collection.begin(), collection.end()};
}

// A multiple selection: the folder, NUL, each name, NUL, and one more NUL; no title.
FakeDialogs::Answer Several(std::string_view folder,
                            std::initializer_list<std::string_view> names) {
  FakeDialogs::Answer answer;
  answer.file = std::string(folder) + '\0';
  for (std::string_view name : names) answer.file += std::string(name) + '\0';
  answer.file += '\0';
  answer.fileOffset = static_cast<int32_t>(folder.size() + 1);
  return answer;
}

// A buffer filled to its end: no two NULs in a row.
FakeDialogs::Answer Full() {
  FakeDialogs::Answer answer = Single("C:\\x");
  answer.file = "C:\\" + std::string(13000 - 3, 'x');
  return answer;
}

FakeDialogs::Answer Cancel() {
  FakeDialogs::Answer answer;
  answer.confirmed = false;
  return answer;
}

class ComDlgTest : public ::testing::Test {
 protected:
  FakeDialogs system;
  ComDlg dialog{system};
};

TEST_F(ComDlgTest, ANewDialogHasTheExplorerFlagsAndNothingElse) {
  EXPECT_EQ(dialog.Record().flags, 0x280004);
  EXPECT_EQ(dialog.Record().flags,
            host::OFN_EXPLORER | host::OFN_LONGNAMES | host::OFN_HIDEREADONLY);
  EXPECT_EQ(dialog.FilterIndex(), 0);
  EXPECT_EQ(dialog.Filter(), "");
  EXPECT_EQ(dialog.FileName(), "");
  EXPECT_EQ(dialog.FileTitle(), "");
  EXPECT_EQ(dialog.Directory(), "");
  EXPECT_EQ(dialog.Extension(), "");
  EXPECT_EQ(dialog.FileNames().Count(), 0);
  EXPECT_EQ(dialog.FileTitles().Count(), 0);
  EXPECT_FALSE(dialog.CheckBoxSelected());
}

TEST_F(ComDlgTest, TheOpenDialogGetsTheTitleFilterDirectoryExtensionAndProposedName) {
  dialog.DialogTitle("Import File");
  dialog.SetFilter("Basic Files (*.bas)|*.bas");
  dialog.SetDirectory("C:\\Work");
  dialog.SetExtension("bas");
  dialog.SetFileName("Module1");
  system.answers.push_back(Cancel());

  EXPECT_FALSE(dialog.ShowOpen());

  ASSERT_EQ(system.shown.size(), 1u);
  const host::OpenFileName& record = system.shown[0];
  EXPECT_FALSE(system.saves[0]);
  EXPECT_EQ(record.owner, FakeDialogs::kActive);
  EXPECT_EQ(record.title, "Import File");
  EXPECT_EQ(record.filter, Nul({"Basic Files (*.bas)", "*.bas"}));
  EXPECT_EQ(record.initialDir, "C:\\Work");
  EXPECT_EQ(record.defExt, "bas");
  EXPECT_EQ(record.flags, 0x280004);
  EXPECT_EQ(record.maxFile, 261);
  EXPECT_EQ(record.file, "Module1" + std::string(260 - 7, '\0'));
  EXPECT_EQ(record.maxFileTitle, 261);
  EXPECT_EQ(record.fileTitle, std::string(260, '\0'));
  EXPECT_EQ(record.filterIndex, 0);
}

TEST_F(ComDlgTest, ShowSaveAsksBeforeOverwritingAndTakesOneFileInAnExistingPath) {
  dialog.AllowMultiSelect(true);
  system.answers.push_back(Cancel());
  system.answers.push_back(Cancel());

  dialog.ShowSave();
  dialog.ShowOpen();

  ASSERT_EQ(system.shown.size(), 2u);
  EXPECT_TRUE(system.saves[0]);
  EXPECT_EQ(system.shown[0].flags, 0x280806);
  EXPECT_EQ(system.shown[0].maxFile, 261);
  EXPECT_EQ(system.shown[1].flags, 0x280806) << "the flags stay on the object";
}

TEST_F(ComDlgTest, AMultipleSelectionGetsTheLargeBuffer) {
  dialog.AllowMultiSelect(true);
  system.answers.push_back(Cancel());
  dialog.ShowOpen();
  ASSERT_EQ(system.shown.size(), 1u);
  EXPECT_EQ(system.shown[0].maxFile, 13001);
  EXPECT_EQ(system.shown[0].file, std::string(13000, '\0'));
  EXPECT_EQ(system.shown[0].flags & host::OFN_ALLOWMULTISELECT, host::OFN_ALLOWMULTISELECT);
}

struct FlagCase {
  std::string name;
  std::function<void(ComDlg&)> set;
  int32_t flags;
};

void PrintTo(const FlagCase& c, std::ostream* os) {
  *os << c.name;
}

class FlagTest : public ComDlgTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(FlagTest, EachMemberSetsOrClearsItsBits) {
  GetParam().set(dialog);
  EXPECT_EQ(dialog.Record().flags, GetParam().flags);
}

INSTANTIATE_TEST_SUITE_P(
    Members, FlagTest,
    ::testing::Values(
        FlagCase{"AllowMultiSelect", [](ComDlg& d) { d.AllowMultiSelect(true); }, 0x280204},
        FlagCase{"AllowMultiSelectOff",
                 [](ComDlg& d) {
                   d.AllowMultiSelect(true);
                   d.AllowMultiSelect(false);
                 },
                 0x280004},
        FlagCase{"RestoreCurDir", [](ComDlg& d) { d.RestoreCurDir(true); }, 0x28000C},
        FlagCase{"CheckBoxVisible", [](ComDlg& d) { d.CheckBoxVisible(true); }, 0x280000},
        FlagCase{"CheckBoxHidden",
                 [](ComDlg& d) {
                   d.CheckBoxVisible(true);
                   d.CheckBoxVisible(false);
                 },
                 0x280004},
        FlagCase{"CheckBoxSelected", [](ComDlg& d) { d.SetCheckBoxSelected(true); }, 0x280005},
        FlagCase{"ExistFlagsAddBits",
                 [](ComDlg& d) {
                   d.ExistFlags(0x1000);
                   d.ExistFlags(0);
                 },
                 0x281004}),
    [](const auto& tp) { return tp.param.name; });

// A preselected read-only box is shown; the box as the user left it is read back.
TEST_F(ComDlgTest, AReadOnlyChoiceShowsTheCheckBoxAndIsReadBack) {
  dialog.SetCheckBoxSelected(true);
  ASSERT_TRUE(dialog.CheckBoxSelected());
  FakeDialogs::Answer answer = Single("C:\\Work\\Module1.bas");
  answer.flags = 0x280000;
  system.answers.push_back(answer);

  ASSERT_TRUE(dialog.ShowOpen());

  EXPECT_EQ(system.shown[0].flags, 0x280001);
  EXPECT_FALSE(dialog.CheckBoxSelected());
}

struct Chosen {
  std::string name;
  FakeDialogs::Answer answer;
  std::string fileName, fileTitle, directory, extension;
  std::vector<std::string> fileTitles, fileNames;
};

void PrintTo(const Chosen& c, std::ostream* os) {
  *os << c.name;
}

class ChosenTest : public ComDlgTest, public ::testing::WithParamInterface<Chosen> {};

TEST_P(ChosenTest, TheChoiceIsReadBackFromTheBuffers) {
  const Chosen& c = GetParam();
  dialog.AllowMultiSelect(true);
  system.answers.push_back(c.answer);

  EXPECT_TRUE(dialog.ShowOpen());

  EXPECT_EQ(dialog.FileName(), c.fileName);
  EXPECT_EQ(dialog.FileTitle(), c.fileTitle);
  EXPECT_EQ(dialog.Directory(), c.directory);
  EXPECT_EQ(dialog.Extension(), c.extension);
  EXPECT_THAT(Items(dialog.FileTitles()), ElementsAreArray(c.fileTitles));
  EXPECT_THAT(Items(dialog.FileNames()), ElementsAreArray(c.fileNames));
}

INSTANTIATE_TEST_SUITE_P(Choices, ChosenTest,
                         ::testing::Values(Chosen{"OneFile",
                                                  Single("C:\\Work\\Module1.bas"),
                                                  "C:\\Work\\Module1.bas",
                                                  "Module1.bas",
                                                  "C:\\Work",
                                                  "bas",
                                                  {"Module1.bas"},
                                                  {"C:\\Work\\Module1.bas"}},
                                           Chosen{"OneFileInTheRoot",
                                                  Single("C:\\Module1.bas"),
                                                  "C:\\Module1.bas",
                                                  "Module1.bas",
                                                  "C:\\",
                                                  "bas",
                                                  {"Module1.bas"},
                                                  {"C:\\Module1.bas"}},
                                           Chosen{"OneFileWithoutExtension",
                                                  Single("C:\\Work\\README"),
                                                  "C:\\Work\\README",
                                                  "README",
                                                  "C:\\Work",
                                                  "",
                                                  {"README"},
                                                  {"C:\\Work\\README"}},
                                           Chosen{"SeveralFiles",
                                                  Several("C:\\Work", {"a.bas", "b.bas"}),
                                                  "",
                                                  "",
                                                  "C:\\Work",
                                                  "",
                                                  {"a.bas", "b.bas"},
                                                  {"C:\\Work\\a.bas", "C:\\Work\\b.bas"}},
                                           Chosen{"SeveralFilesInTheRoot",
                                                  Several("C:\\", {"a.bas", "b.bas"}),
                                                  "",
                                                  "",
                                                  "C:\\",
                                                  "",
                                                  {"a.bas", "b.bas"},
                                                  {"C:\\a.bas", "C:\\b.bas"}},
                                           Chosen{
                                               "SeveralFilesOneWithItsPath",
                                               Several("C:\\Work", {"a.bas", "D:\\Other\\b.bas"}),
                                               "",
                                               "",
                                               "C:\\Work",
                                               "",
                                               {"a.bas", "D:\\Other\\b.bas"},
                                               {"C:\\Work\\a.bas", "D:\\Other\\b.bas"}},
                                           // A buffer without two NULs in a row gives no result.
                                           Chosen{"AFullBuffer", Full(), "", "", "", "", {}, {}}),
                         [](const auto& tp) { return tp.param.name; });

TEST_F(ComDlgTest, ACancelledDialogLeavesTheResultsOfTheLastChoice) {
  system.answers.push_back(Single("C:\\Work\\Module1.bas"));
  system.answers.push_back(Cancel());
  ASSERT_TRUE(dialog.ShowOpen());

  EXPECT_FALSE(dialog.ShowOpen());

  EXPECT_EQ(dialog.FileName(), "C:\\Work\\Module1.bas");
  EXPECT_EQ(dialog.FileTitle(), "Module1.bas");
  EXPECT_EQ(dialog.Directory(), "C:\\Work");
  EXPECT_EQ(dialog.Extension(), "bas");
  EXPECT_EQ(dialog.FileNames().Count(), 1);
  EXPECT_EQ(dialog.FileTitles().Count(), 1);
}

TEST_F(ComDlgTest, TheResultCollectionsKeepEveryChoiceOfTheObject) {
  system.answers.push_back(Single("C:\\Work\\a.bas"));
  system.answers.push_back(Single("C:\\Work\\b.cls"));
  ASSERT_TRUE(dialog.ShowOpen());
  ASSERT_TRUE(dialog.ShowSave());

  EXPECT_EQ(dialog.FileName(), "C:\\Work\\b.cls");
  EXPECT_EQ(dialog.Extension(), "cls");
  EXPECT_THAT(Items(dialog.FileNames()), ElementsAre("C:\\Work\\a.bas", "C:\\Work\\b.cls"));
}

struct ExtensionCase {
  std::string given, stored;
};

void PrintTo(const ExtensionCase& c, std::ostream* os) {
  *os << '"' << c.given << '"';
}

class ExtensionTest : public ComDlgTest, public ::testing::WithParamInterface<ExtensionCase> {};

TEST_P(ExtensionTest, TheDefaultExtensionLosesItsDotsAndKeepsThreeLowerCaseLetters) {
  dialog.SetExtension(GetParam().given);
  EXPECT_EQ(dialog.Record().defExt, GetParam().stored);
  EXPECT_EQ(dialog.Extension(), "") << "the result member is not the default";
}

INSTANTIATE_TEST_SUITE_P(Extensions, ExtensionTest,
                         ::testing::Values(ExtensionCase{".BASIC", "bas"},
                                           ExtensionCase{"frm", "frm"},
                                           ExtensionCase{"..c.L.s", "cls"},
                                           ExtensionCase{"Äbcd", "äbc"}, ExtensionCase{"", ""}));

TEST_F(ComDlgTest, AProposedNameLongerThan260CharactersIsIgnored) {
  const std::string longest(260, 'a');
  dialog.SetFileName("Module1");
  dialog.SetFileName(std::string(261, 'a'));
  system.answers.push_back(Cancel());
  dialog.ShowOpen();
  dialog.SetFileName(longest);
  system.answers.push_back(Cancel());
  dialog.ShowOpen();
  // Characters, not bytes: 260 letters of two bytes each are taken.
  std::string umlauts;
  for (int i = 0; i < 260; ++i) umlauts += "\xC3\xA4";
  dialog.SetFileName(umlauts);
  system.answers.push_back(Cancel());
  dialog.ShowOpen();

  ASSERT_EQ(system.shown.size(), 3u);
  EXPECT_EQ(system.shown[0].file, "Module1" + std::string(253, '\0'));
  EXPECT_EQ(system.shown[1].file, longest);
  EXPECT_EQ(system.shown[2].file, umlauts);
}

TEST_F(ComDlgTest, TheFilterListReadsBackThePairOfTheFilterIndex) {
  dialog.SetFilter("A|*.a|B|*.b");
  const std::string stored = dialog.Record().filter;
  EXPECT_EQ(stored, Nul({"A", "*.a", "B", "*.b"}));
  dialog.SetFilter(std::vector<std::string>{"A", "*.a", "B", "*.b"});
  EXPECT_EQ(dialog.Record().filter, stored) << "an array gives the same list";
  dialog.SetFilter(Nul({"A", "*.a", "B", "*.b"}));
  EXPECT_EQ(dialog.Record().filter, Nul({"A", "*.a", "B", "*.b", ""}));

  EXPECT_EQ(dialog.Filter(), "");
  dialog.SetFilterIndex(2);
  EXPECT_EQ(dialog.Filter(), "B|*.b");
  dialog.SetFilterIndex(1);
  EXPECT_EQ(dialog.Filter(), "A|*.a");
}

TEST_F(ComDlgTest, TheDialogWritesTheUsersFilterBack) {
  dialog.SetFilter("A|*.a|B|*.b");
  dialog.SetFilterIndex(1);
  FakeDialogs::Answer answer = Single("C:\\Work\\x.b");
  answer.filterIndex = 2;
  system.answers.push_back(answer);

  ASSERT_TRUE(dialog.ShowOpen());

  EXPECT_EQ(system.shown[0].filterIndex, 1);
  EXPECT_EQ(dialog.FilterIndex(), 2);
  EXPECT_EQ(dialog.Filter(), "B|*.b");
}

}  // namespace
}  // namespace trevlin::testing
