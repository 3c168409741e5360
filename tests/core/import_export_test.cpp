// Importing and exporting component files from the context menu: the file dialog as it is
// shown, the editor's own import and export, replacing a file, failures that lose nothing, and a
// whole project exported and imported again.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "commands/import_export.h"
#include "sim/editor/components.h"
#include "sim/editor/project.h"
#include "sim/vba_names.h"
#include "tests/core/command_fixture.h"
#include "tests/core/fake_dialogs.h"
#include "tests/vba/files_fixture.h"
#include "tree/project_identity.h"
#include "vba/files/file_error.h"
#include "vba/files/utf8_path.h"

namespace trevlin::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int32_t kOpenFlags = 0x280004;
constexpr int32_t kSaveFlags = 0x280806;

std::string Nul(std::initializer_list<std::string_view> strings) {
  std::string text;
  for (std::string_view s : strings) text += std::string(s) + '\0';
  return text;
}

const std::string kImportFilter = Nul(
    {"VB Files (*.bas, *.frm, *.cls)", "*.bas;*.frm;*.cls", "Basic Files (*.bas)", "*.bas",
     "Form Files (*.frm)", "*.frm", "Class Files (*.cls)", "*.cls", "All Files (*.*)", "*.*", ""});

const std::string kModulesFolder = NodeKey(kBudget, {"Modules"});
const std::string kModBudget = NodeKey(kBudget, {"modBudget"});
const std::string kForm = NodeKey(kBudget, {"frmExpense"});

class ImportExportTest : public CommandTest {
 protected:
  ImportExportTest() { editor.system().SetCurrentDirectory(vba::PathToUtf8(folder.path())); }

  std::string InFolder(std::string_view name) const { return vba::PathToUtf8(folder / name); }
  // The names in the folder, sorted; a temporary folder left behind shows here.
  std::vector<std::string> Listing() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
      names.push_back(vba::PathToUtf8(entry.path().filename()));
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  // What the editor writes for the component, from a folder of its own.
  std::string Written(const Ref<sim::SimComponent>& component, std::string_view name,
                      std::string_view extension = {}) const {
    const fs::path file = reference / name;
    if (!fs::exists(file)) component->WriteFile(vba::PathToUtf8(file));
    const fs::path wanted = extension.empty() ? file : fs::path(file).replace_extension(extension);
    return sim::TempFolder::ReadBytes(wanted);
  }
  static std::string Example(std::string_view project, std::string_view name) {
    return sim::TempFolder::ReadBytes(ExamplesDir() / project / name);
  }
  // Opens excel-budget with a component of the type added; type 0 adds none.
  void OpenWith(int32_t type, std::string_view name) {
    const Ref<sim::SimProject> project =
        editor.OpenProjectFolder(ExamplesDir() / "excel-budget").project;
    if (type != 0) editor.AddComponent(project, type, name);
    Start();
    WatcherTick();
  }
  const sim::ScriptedUser::DialogRecord& OnlyDialog() {
    EXPECT_EQ(editor.user().dialogs().size(), 1u) << editor.dump();
    return editor.user().dialogs().front();
  }

  sim::TempFolder folder;
  sim::TempFolder reference;
};

// LetterMacros' Modules folder is selected while BudgetTool is the active project.
TEST_F(ImportExportTest, ImportGoesIntoTheProjectOfTheSelectedFolder) {
  Open({"excel-budget", "word-letters"});
  ASSERT_EQ(editor.VBE()->ActiveVBProject()->Name(), "BudgetTool");
  folder.Write("modConstants.bas", Example("excel-budget", "modConstants.bas"));
  const auto budgetCount = editor.Project("BudgetTool")->components().list().size();
  editor.user().QueueChoice({InFolder("modConstants.bas")});

  Pick(NodeKey(kLetters, {"Modules"}), {"&Import File"});

  const sim::ScriptedUser::DialogRecord& dialog = OnlyDialog();
  EXPECT_FALSE(dialog.save);
  EXPECT_EQ(dialog.title, "Import File");
  EXPECT_EQ(dialog.filter, kImportFilter);
  EXPECT_EQ(dialog.initialDir, vba::PathToUtf8(folder.path()));
  EXPECT_EQ(dialog.flags, kOpenFlags);
  EXPECT_EQ(dialog.proposedName, "");
  EXPECT_EQ(editor.VBE()->ActiveVBProject()->Name(), "LetterMacros");
  const Ref<sim::SimComponent> imported = Component("LetterMacros", "modConstants");
  ASSERT_TRUE(imported) << editor.dump();
  EXPECT_EQ(imported->codeModule()->lines().ToVector(), Code("BudgetTool", "modConstants"));
  EXPECT_EQ(editor.Project("BudgetTool")->components().list().size(), budgetCount);
  EXPECT_TRUE(Boxes().empty());

  const std::string node = NodeKey(kLetters, {"modConstants"});
  EXPECT_FALSE(Tree().Find(node)) << "the tree follows at the next check";
  Wait(100);
  EXPECT_TRUE(Tree().Find(node)) << Render();
}

struct BadImport {
  std::string name;
  std::string file;
  std::string content;  // empty: the file is not there
  int32_t number;
};

void PrintTo(const BadImport& b, std::ostream* os) {
  *os << b.name;
}

class BadImportTest : public ImportExportTest, public ::testing::WithParamInterface<BadImport> {};

TEST_P(BadImportTest, OneReportAndNothingImported) {
  const BadImport& b = GetParam();
  Open({"excel-budget"});
  if (!b.content.empty()) folder.Write(b.file, b.content);
  const auto count = editor.Project("BudgetTool")->components().list().size();
  editor.user().QueueChoice({InFolder(b.file)});

  Pick(kModulesFolder, {"&Import File"});

  ASSERT_EQ(Boxes().size(), 1u) << editor.dump();
  EXPECT_THAT(Boxes()[0], ::testing::HasSubstr(".mGlobal.ImportFile(70) -> " +
                                               std::to_string(b.number) + ": "));
  EXPECT_EQ(editor.user().boxes()[0].title, "Trevlin");
  EXPECT_EQ(editor.Project("BudgetTool")->components().list().size(), count);
  EXPECT_TRUE(editor.Failures().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadImportTest,
    ::testing::Values(BadImport{"NotText", "notes.bas", "Attribute VB_Name = \"A\"\r\n\x01\r\n",
                                vba::kInvalidFileFormat},
                      BadImport{"NotThere", "missing.bas", "", err::kFileNotFound}),
    [](const auto& tp) { return tp.param.name; });

TEST_F(ImportExportTest, CancellingTheImportDoesNothing) {
  Open({"excel-budget"});
  const auto count = editor.Project("BudgetTool")->components().list().size();
  editor.user().QueueCancel();

  Pick(kModulesFolder, {"&Import File"});

  EXPECT_EQ(editor.user().dialogs().size(), 1u);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(editor.Project("BudgetTool")->components().list().size(), count);
}

struct ExportCase {
  std::string name;
  int32_t addType;  // 0: an example component
  std::string component;
  std::string node;  // empty: the component's node
  std::string description;
  std::string pattern;
  std::string extension;
};

void PrintTo(const ExportCase& e, std::ostream* os) {
  *os << e.name;
}

class ExportTest : public ImportExportTest, public ::testing::WithParamInterface<ExportCase> {};

TEST_P(ExportTest, TheDialogProposesTheComponentsFileAndTheEditorWritesIt) {
  const ExportCase& e = GetParam();
  OpenWith(e.addType, e.component);
  const std::string node = e.node.empty() ? NodeKey(kBudget, {e.component}) : e.node;
  if (!e.node.empty()) Expand(NodeKey(kBudget, {e.component}));
  const std::string file = e.component + "." + e.extension;
  editor.user().QueueChoice({e.component});

  Pick(node, {"E&xport File"});

  const sim::ScriptedUser::DialogRecord& dialog = OnlyDialog();
  EXPECT_TRUE(dialog.save);
  EXPECT_EQ(dialog.title, "Export File");
  EXPECT_EQ(dialog.proposedName, e.component);
  EXPECT_EQ(dialog.defExt, e.extension);
  EXPECT_EQ(dialog.filter, Nul({e.description, e.pattern, "All Files (*.*)", "*.*", ""}));
  EXPECT_EQ(dialog.initialDir, vba::PathToUtf8(folder.path()));
  EXPECT_EQ(dialog.flags, kSaveFlags);
  const Ref<sim::SimComponent> component = Component("BudgetTool", e.component);
  EXPECT_EQ(folder.Read(file), Written(component, file));
  std::vector<std::string> files{file};
  if (e.extension == "frm" && fs::exists(reference / (e.component + ".frx"))) {
    files.push_back(e.component + ".frx");
    EXPECT_EQ(folder.Read(e.component + ".frx"), Written(component, file, ".frx"));
  }
  EXPECT_EQ(Listing(), files) << "no temporary folder is left";
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(editor.ActiveWindow().get(), ToolWindow().get());
}

INSTANTIATE_TEST_SUITE_P(
    Types, ExportTest,
    ::testing::Values(
        ExportCase{"StandardModule", 0, "modBudget", "", "Basic Files (*.bas)", "*.bas", "bas"},
        ExportCase{"ClassModule", 0, "clsExpense", "", "Class Files (*.cls)", "*.cls", "cls"},
        ExportCase{"HostDocument", 0, "Sheet1", "", "Class Files (*.cls)", "*.cls", "cls"},
        ExportCase{"UserForm", 0, "frmExpense", "", "Form Files (*.frm)", "*.frm", "frm"},
        ExportCase{"Form", host::vbext_ct_VBForm, "Form1", "", "Form Files (*.frm)", "*.frm",
                   "frm"},
        ExportCase{"MDIForm", host::vbext_ct_VBMDIForm, "MDIForm1", "", "Form Files (*.frm)",
                   "*.frm", "frm"},
        ExportCase{"Designer", host::vbext_ct_ActiveXDesigner, "Designer1", "",
                   "Designer Files (*.dsr)", "*.dsr", "dsr"},
        ExportCase{"FromAProcedureNode", 0, "clsExpense",
                   NodeKey(kBudget, {"clsExpense", "Amount (Property Let)"}), "Class Files (*.cls)",
                   "*.cls", "cls"}),
    [](const auto& tp) { return tp.param.name; });

class NoFileKindTest : public ImportExportTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(NoFileKindTest, NoDialogIsShownAndNothingWritten) {
  OpenWith(GetParam(), "Extra1");

  Pick(NodeKey(kBudget, {"Extra1"}), {"E&xport File"});

  EXPECT_THAT(editor.user().dialogs(), IsEmpty());
  EXPECT_THAT(Listing(), IsEmpty());
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(editor.ActiveWindow().get(), ToolWindow().get());
}

INSTANTIATE_TEST_SUITE_P(Types, NoFileKindTest,
                         ::testing::Values(host::vbext_ct_PropPage, host::vbext_ct_UserControl,
                                           host::vbext_ct_DocObject),
                         [](const auto& tp) { return "Type" + std::to_string(tp.param); });

TEST_F(ImportExportTest, CancellingTheExportWritesNothing) {
  Open({"excel-budget"});
  editor.user().QueueCancel();

  Pick(kModBudget, {"E&xport File"});

  EXPECT_EQ(editor.user().dialogs().size(), 1u);
  EXPECT_THAT(Listing(), IsEmpty());
  EXPECT_TRUE(Boxes().empty());
}

// The dialog asks before a file is replaced; the form's .frx is replaced with it.
TEST_F(ImportExportTest, AConfirmedExportReplacesTheFormAndItsFrx) {
  Open({"excel-budget"});
  folder.Write("frmExpense.frm", "old form\r\n");
  folder.Write("frmExpense.frx", "old frx");
  editor.user().QueueChoice({"frmExpense"});
  editor.user().QueueAnswer(host::vbYes);

  Pick(kForm, {"E&xport File"});

  ASSERT_EQ(editor.user().boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0], "frmExpense.frm already exists.\nDo you want to replace it?");
  const Ref<sim::SimComponent> form = Component("BudgetTool", "frmExpense");
  EXPECT_EQ(folder.Read("frmExpense.frm"), Written(form, "frmExpense.frm"));
  EXPECT_EQ(folder.Read("frmExpense.frx"), Written(form, "frmExpense.frm", ".frx"));
  EXPECT_EQ(folder.Read("frmExpense.frx"), Example("excel-budget", "frmExpense.frx"));
  EXPECT_THAT(Listing(), ElementsAre("frmExpense.frm", "frmExpense.frx"));
}

TEST_F(ImportExportTest, DecliningToReplaceKeepsTheOldFile) {
  Open({"excel-budget"});
  folder.Write("modBudget.bas", "old module\r\n");
  editor.user().QueueChoice({"modBudget"});
  editor.user().QueueAnswer(host::vbNo);
  editor.user().QueueCancel();

  Pick(kModBudget, {"E&xport File"});

  EXPECT_EQ(folder.Read("modBudget.bas"), "old module\r\n");
  EXPECT_THAT(Listing(), ElementsAre("modBudget.bas"));
  EXPECT_EQ(Boxes().size(), 1u) << "only the dialog's question";
}

struct FailingExport {
  std::string name;
  std::string type;
  std::string member;
};

void PrintTo(const FailingExport& f, std::ostream* os) {
  *os << f.name;
}

class FailingExportTest : public ImportExportTest,
                          public ::testing::WithParamInterface<FailingExport> {};

// Whatever step fails, the old form and its .frx stay as they were and no temporary folder is
// left; the failure is reported once.
TEST_P(FailingExportTest, TheOldFilesStayAndOneReportIsShown) {
  const FailingExport& f = GetParam();
  Open({"excel-budget"});
  folder.Write("frmExpense.frm", "old form\r\n");
  folder.Write("frmExpense.frx", "old frx");
  editor.user().QueueChoice({"frmExpense"});
  editor.user().QueueAnswer(host::vbYes);
  editor.faults().Arm(f.type, f.member, err::kPathFileAccess);

  Pick(kForm, {"E&xport File"});

  EXPECT_EQ(editor.faults().Fired(f.type, f.member), 1);
  EXPECT_EQ(folder.Read("frmExpense.frm"), "old form\r\n");
  EXPECT_EQ(folder.Read("frmExpense.frx"), "old frx");
  EXPECT_THAT(Listing(), ElementsAre("frmExpense.frm", "frmExpense.frx"));
  ASSERT_EQ(Boxes().size(), 2u) << editor.dump();
  EXPECT_EQ(Boxes()[1], "Trevlin.Simulation.mGlobal.ExportFile(20) -> 75: Path/File access error");
  EXPECT_EQ(editor.ActiveWindow().get(), ToolWindow().get());
  EXPECT_TRUE(editor.Failures().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FailingExportTest,
    ::testing::Values(FailingExport{"TheEditorsExport", "VBComponent", "Export"},
                      FailingExport{"TheTemporaryFolder", "System", "CreateTemporaryDirectory"},
                      FailingExport{"MovingTheFiles", "System", "MoveFile"}),
    [](const auto& tp) { return tp.param.name; });

// The export is done and the old files are replaced; the temporary folder that stays behind is
// named in the report, so the user can remove it.
TEST_F(ImportExportTest, ATemporaryFolderThatCannotBeRemovedIsReportedWithItsPath) {
  Open({"excel-budget"});
  folder.Write("frmExpense.frm", "old form\r\n");
  editor.user().QueueChoice({"frmExpense"});
  editor.user().QueueAnswer(host::vbYes);
  editor.faults().Arm("System", "RemoveDirectory", err::kPermissionDenied);

  Pick(kForm, {"E&xport File"});

  EXPECT_NE(folder.Read("frmExpense.frm"), "old form\r\n");
  EXPECT_THAT(Listing(), ElementsAre("Trevlin1.tmp", "frmExpense.frm", "frmExpense.frx"));
  ASSERT_EQ(Boxes().size(), 2u) << editor.dump();
  EXPECT_EQ(Boxes()[1],
            "Trevlin.Simulation.mGlobal.ExportFile(20) -> 70: The file was exported, "
            "but its temporary folder " +
                (folder / "Trevlin1.tmp").string() + " could not be removed: Permission denied");
}

// The new .frx is in place when the .frm turns out not to be replaceable (here a folder of that
// name; on Windows, for instance, a read-only file): the old .frx comes back.
TEST_F(ImportExportTest, AFormWhoseFrmCannotBeReplacedKeepsItsOldFrx) {
  Open({"excel-budget"});
  fs::create_directory(folder / "frmExpense.frm");
  folder.Write("frmExpense.frx", "old frx");
  editor.user().QueueChoice({"frmExpense"});
  editor.user().QueueAnswer(host::vbYes);

  Pick(kForm, {"E&xport File"});

  EXPECT_EQ(folder.Read("frmExpense.frx"), "old frx");
  EXPECT_TRUE(fs::is_directory(folder / "frmExpense.frm"));
  EXPECT_THAT(Listing(), ElementsAre("frmExpense.frm", "frmExpense.frx"));
  ASSERT_EQ(Boxes().size(), 2u) << editor.dump();
  EXPECT_THAT(Boxes()[1], ::testing::StartsWith("Trevlin.mGlobal.ExportFile(20) -> 75: "));
}

// Windows paths under the export: the save dialog gives the chosen path, and the request for a
// temporary folder is recorded and refused, which ends the export there.
class WindowsPaths : public FakeDialogs {
 public:
  std::vector<std::string> temporaryParents;
  std::vector<std::string> boxes;

  int32_t MsgBox(std::string_view prompt, int32_t, std::string_view) override {
    boxes.emplace_back(prompt);
    return host::vbOK;
  }
  std::string CurrentDirectory() override { return "C:\\Work"; }
  std::string CreateTemporaryDirectory(std::string_view parent) override {
    temporaryParents.emplace_back(parent);
    Raise(err::kPathFileAccess, "WindowsPaths", "refused");
  }
};

struct ExportFolder {
  std::string chosen;
  std::string folder;
};

void PrintTo(const ExportFolder& f, std::ostream* os) {
  *os << f.chosen;
}

class ExportFolderTest : public ::testing::TestWithParam<ExportFolder> {};

// The folder of a file in a drive's root is the root itself: "C:" alone names the current
// folder of drive C.
TEST_P(ExportFolderTest, TheTemporaryFolderIsMadeInTheChosenFilesFolder) {
  sim::Editor editor;
  const Ref<sim::SimProject> project = editor.NewProject("P", "C:\\Work\\P.xlsm");
  editor.SelectComponent(editor.AddComponent(project, host::vbext_ct_StdModule, "Module1"));
  const auto system = std::make_shared<WindowsPaths>();
  system->answers.push_back(Single(GetParam().chosen));
  base::mGlobal g;
  g.system = Ref<host::System>(system);
  g.gVBE = editor.VBE();

  EXPECT_FALSE(commands::ExportFile(g));

  EXPECT_THAT(system->temporaryParents, ElementsAre(GetParam().folder));
  EXPECT_THAT(system->boxes, ElementsAre("WindowsPaths.mGlobal.ExportFile(20) -> 75: refused"));
  g.Release();
}

INSTANTIATE_TEST_SUITE_P(Paths, ExportFolderTest,
                         ::testing::Values(ExportFolder{"C:\\Work\\Module1.bas", "C:\\Work"},
                                           ExportFolder{"C:\\Module1.bas", "C:\\"},
                                           ExportFolder{"D:\\Module1.bas", "D:\\"}));

// Every component of the example goes out through the menu and comes back into a new project
// through the menu, with the same code.
// Every component of an example exported through the menu, then imported into a new project.
class RoundTripTest : public ImportExportTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RoundTripTest, AProjectExportedAndImportedAgainKeepsItsCode) {
  const std::string example = GetParam();
  Open({example});
  ASSERT_EQ(editor.model().projects().size(), 1u);
  const Ref<sim::SimProject> original(editor.model().projects().front());
  const std::string key = tree::ProjectKeyGet(original);
  std::vector<std::pair<std::string, std::string>> exported;  // name, file
  for (const auto& component : original->components().list()) {
    const std::string name = component->name();
    const std::string extension =
        component->type() == host::vbext_ct_StdModule
            ? "bas"
            : (component->type() == host::vbext_ct_MSForm ? "frm" : "cls");
    editor.user().QueueChoice({name});
    Pick(NodeKey(key, {name}), {"E&xport File"});
    exported.emplace_back(name, InFolder(name + "." + extension));
    EXPECT_EQ(folder.Read(name + "." + extension), Example(example, name + "." + extension))
        << "the editor's export gives back the example's bytes";
  }
  ASSERT_EQ(exported.size(), original->components().list().size());
  EXPECT_TRUE(Boxes().empty()) << editor.dump();

  editor.NewProject("Copy", "C:\\Users\\Ann\\Documents\\Copy.xlsm");
  Wait(100);
  const std::string copy = "Copy(C:\\Users\\Ann\\Documents\\Copy.xlsm)";
  ASSERT_TRUE(Tree().Find(copy)) << Render();
  for (const auto& [name, file] : exported) {
    editor.user().QueueChoice({file});
    Pick(copy, {"&Import File"});
  }

  EXPECT_TRUE(Boxes().empty()) << editor.dump();
  for (const auto& [name, file] : exported) {
    SCOPED_TRACE(name);
    const Ref<sim::SimComponent> imported = Component("Copy", name);
    ASSERT_TRUE(imported);
    EXPECT_EQ(imported->codeModule()->lines().ToVector(), Code(original->name(), name));
  }
  EXPECT_EQ(editor.Project("Copy")->components().list().size(), exported.size());
}

// Every example but the locked one, whose components the editor will not give.
INSTANTIATE_TEST_SUITE_P(Examples, RoundTripTest,
                         ::testing::Values("excel-budget", "word-letters", "access-orders",
                                           "muenchen-plan"));

}  // namespace
}  // namespace trevlin::testing
