// Change detection: one difference per tick between the editor's projects (and the active
// project's components) and the tree, removals of projects before additions, and the lookups
// from a node key back to the editor's objects.
#include <algorithm>
#include <vector>

#include "tests/core/sync_fixture.h"

namespace trevlin::testing {
namespace {

class ChangeDetectionTest : public SyncTest {
 protected:
  // The root nodes' texts, in the tree's order.
  std::vector<std::string> Roots() const {
    std::vector<std::string> texts;
    for (const auto& root : Tree().roots()) texts.push_back(root->text());
    return texts;
  }
  // The snapshot's project keys, in the order they were recorded.
  std::vector<std::string> Records() const {
    std::vector<std::string> keys;
    for (const Ref<tree::clsProject>& entry : *Doc().Projects()) keys.push_back(entry->Name);
    return keys;
  }
  // The component names the snapshot holds for a project, in the order they were recorded.
  std::vector<std::string> RecordedComponents(std::string_view projectKey) const {
    std::vector<std::string> names;
    for (const std::string& name : Doc().Projects()->Item(projectKey)->VBComponents) {
      names.push_back(name);
    }
    return names;
  }
  // The component names shown under a folder, in order.
  std::vector<std::string> Folder(std::string_view projectKey, std::string_view folder) const {
    std::vector<std::string> names;
    const sim::SimNode* node = Tree().Find(Key(projectKey, folder));
    if (!node) return names;
    for (const auto& child : node->children()) names.push_back(child->text());
    return names;
  }

  Ref<sim::SimProject> NewWorkbook(std::string_view name, std::string_view file) {
    Ref<sim::SimProject> project = editor.NewProject(name, file);
    editor.AddComponent(project, host::vbext_ct_StdModule, "Module1", "Sub Main()\nEnd Sub");
    return project;
  }
};

using Strings = std::vector<std::string>;

TEST_F(ChangeDetectionTest, ProjectsOpenedAreAddedOnePerTickEachAtItsSortedPlace) {
  NewWorkbook("Zulu", "C:\\Work\\Zulu.xlsm");
  NewWorkbook("Alpha", "C:\\Work\\Alpha.xlsm");

  Tick();
  EXPECT_EQ(Roots(), (Strings{"BudgetTool (Budget 2026.xlsm)", "Zulu (Zulu.xlsm)"}));

  Tick();
  EXPECT_EQ(Roots(),
            (Strings{"Alpha (Alpha.xlsm)", "BudgetTool (Budget 2026.xlsm)", "Zulu (Zulu.xlsm)"}));
  EXPECT_EQ(Records(), (Strings{std::string(kBudget), "Zulu(C:\\Work\\Zulu.xlsm)",
                                "Alpha(C:\\Work\\Alpha.xlsm)"}));
  EXPECT_EQ(Folder("Alpha(C:\\Work\\Alpha.xlsm)", "Modules"), Strings{"Module1"});
  EXPECT_TRUE(Tree().Find("Alpha(C:\\Work\\Alpha.xlsm)")->expanded());
}

TEST_F(ChangeDetectionTest, AProjectClosedDisappearsOnTheNextTick) {
  Ref<sim::SimProject> alpha = NewWorkbook("Alpha", "C:\\Work\\Alpha.xlsm");
  Tick();
  ASSERT_TRUE(Has("Alpha(C:\\Work\\Alpha.xlsm)"));

  editor.CloseProject(alpha);
  Tick();

  EXPECT_EQ(Roots(), Strings{"BudgetTool (Budget 2026.xlsm)"});
  EXPECT_EQ(Records(), Strings{std::string(kBudget)});
}

// A change of a project's key: the old subtree goes on one tick, the new one comes on the next.
struct KeyChange {
  std::string_view name;
  std::string_view file;  // the file before the change
  void (*change)(sim::Editor& editor, const Ref<sim::SimProject>& project);
  std::string_view oldKey, newKey, newText;
};

void PrintTo(const KeyChange& c, std::ostream* os) {
  *os << c.name;
}

class KeyChangeTest : public ChangeDetectionTest,
                      public ::testing::WithParamInterface<KeyChange> {};

TEST_P(KeyChangeTest, RemovesTheOldSubtreeOnOneTickAndAddsTheNewOnTheNext) {
  const KeyChange& c = GetParam();
  Ref<sim::SimProject> project = NewWorkbook("Alpha", c.file);
  Tick();
  ASSERT_TRUE(Has(c.oldKey)) << State();

  c.change(editor, project);
  Tick();
  EXPECT_FALSE(Has(c.oldKey));
  EXPECT_FALSE(Has(c.newKey)) << "one difference per tick";
  EXPECT_EQ(Records(), Strings{std::string(kBudget)});

  Tick();
  ASSERT_TRUE(Has(c.newKey)) << State();
  EXPECT_EQ(Tree().Find(c.newKey)->text(), c.newText);
  EXPECT_EQ(Folder(c.newKey, "Modules"), Strings{"Module1"});
  EXPECT_EQ(Records(), (Strings{std::string(kBudget), std::string(c.newKey)}));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeyChangeTest,
    ::testing::Values(
        KeyChange{"Renamed", "C:\\Work\\Alpha.xlsm",
                  [](sim::Editor& e, const Ref<sim::SimProject>& p) { e.RenameProject(p, "Beta"); },
                  "Alpha(C:\\Work\\Alpha.xlsm)", "Beta(C:\\Work\\Alpha.xlsm)", "Beta (Alpha.xlsm)"},
        KeyChange{"SavedUnderANewName", "C:\\Work\\Alpha.xlsm",
                  [](sim::Editor& e, const Ref<sim::SimProject>& p) {
                    e.SetProjectFile(p, "C:\\Work\\Alpha 2.xlsm");
                  },
                  "Alpha(C:\\Work\\Alpha.xlsm)", "Alpha(C:\\Work\\Alpha 2.xlsm)",
                  "Alpha (Alpha 2.xlsm)"},
        KeyChange{"NewDocumentSavedFirstTime", "",
                  [](sim::Editor& e, const Ref<sim::SimProject>& p) {
                    e.SetProjectFile(p, "C:\\Work\\Book1.xlsm");
                  },
                  "Alpha()", "Alpha(C:\\Work\\Book1.xlsm)", "Alpha (Book1.xlsm)"}),
    [](const ::testing::TestParamInfo<KeyChange>& param) { return std::string(param.param.name); });

TEST_F(ChangeDetectionTest, AProjectClosedWhileAnotherOpenedIsRemovedFirstThenTheOtherAdded) {
  Ref<sim::SimProject> alpha = NewWorkbook("Alpha", "C:\\Work\\Alpha.xlsm");
  Tick();
  editor.CloseProject(alpha);
  NewWorkbook("Beta", "C:\\Work\\Beta.xlsm");

  Tick();
  EXPECT_EQ(Roots(), Strings{"BudgetTool (Budget 2026.xlsm)"});

  Tick();
  EXPECT_EQ(Roots(), (Strings{"Beta (Beta.xlsm)", "BudgetTool (Budget 2026.xlsm)"}));
}

TEST_F(ChangeDetectionTest, ComponentsImportedTogetherAppearOnePerTickInTheEditorsOrder) {
  Ref<sim::SimProject> budget = editor.Project("BudgetTool");
  const std::filesystem::path letters = ExamplesDir() / "word-letters";
  for (const char* file : {"modLetters.bas", "clsRecipient.cls", "modFormatting.bas"}) {
    editor.ImportComponent(budget, (letters / file).string());
  }
  const Strings modules{"modBudget", "modConstants", "modReport", "modScratch"};

  Tick();
  EXPECT_TRUE(Has(Key(kBudget, "modLetters")));
  EXPECT_FALSE(Has(Key(kBudget, "clsRecipient")));
  EXPECT_FALSE(Has(Key(kBudget, "modFormatting")));

  Tick();
  EXPECT_TRUE(Has(Key(kBudget, "clsRecipient")));
  EXPECT_FALSE(Has(Key(kBudget, "modFormatting")));

  Tick();
  EXPECT_EQ(Folder(kBudget, "Modules"), (Strings{"modBudget", "modConstants", "modFormatting",
                                                 "modLetters", "modReport", "modScratch"}))
      << "sorted in their folder";
  EXPECT_EQ(Folder(kBudget, "Class Modules"),
            (Strings{"BudgetSettings", "clsExpense", "clsPerson", "clsRecipient"}));
  const Strings recorded = RecordedComponents(kBudget);
  EXPECT_EQ(Strings(recorded.end() - 3, recorded.end()),
            (Strings{"modLetters", "clsRecipient", "modFormatting"}));
}

TEST_F(ChangeDetectionTest, ARenamedComponentIsAddedOnOneTickAndTheOldNodeRemovedOnTheNext) {
  editor.RenameComponent(Budget("modReport"), "modSummary");

  Tick();
  EXPECT_TRUE(Has(Key(kBudget, "modSummary")));
  EXPECT_TRUE(Has(Key(kBudget, "modReport"))) << "for one tick both are shown";

  Tick();
  EXPECT_TRUE(Has(Key(kBudget, "modSummary")));
  EXPECT_FALSE(Has(Key(kBudget, "modReport")));
  EXPECT_EQ(Folder(kBudget, "Modules"),
            (Strings{"modBudget", "modConstants", "modScratch", "modSummary"}));
  const Strings recorded = RecordedComponents(kBudget);
  EXPECT_EQ(std::count(recorded.begin(), recorded.end(), "modReport"), 0);
  EXPECT_EQ(std::count(recorded.begin(), recorded.end(), "modSummary"), 1);
}

TEST_F(ChangeDetectionTest, ARemovedComponentGoesOnTheNextTickAndItsEmptyFolderStays) {
  editor.RemoveComponent(Budget("frmExpense"));

  Tick();

  EXPECT_FALSE(Has(Key(kBudget, "frmExpense")));
  ASSERT_TRUE(Has(Key(kBudget, "MSForms")));
  EXPECT_TRUE(Folder(kBudget, "MSForms").empty());
  const Strings recorded = RecordedComponents(kBudget);
  EXPECT_EQ(std::count(recorded.begin(), recorded.end(), "frmExpense"), 0);
}

TEST_F(ChangeDetectionTest, AComponentOfAnInactiveProjectAppearsOnlyOnceItsProjectIsActive) {
  Ref<sim::SimProject> alpha = NewWorkbook("Alpha", "C:\\Work\\Alpha.xlsm");
  Tick();
  editor.AddComponent(alpha, host::vbext_ct_ClassModule, "Class1");
  editor.RemoveComponent(editor.Component("Alpha", "Module1"));

  Ticks(4);
  EXPECT_EQ(Folder("Alpha(C:\\Work\\Alpha.xlsm)", "Modules"), Strings{"Module1"});
  EXPECT_FALSE(Has("Alpha(C:\\Work\\Alpha.xlsm)..Class1"));

  editor.SelectProject(alpha);
  Tick();
  EXPECT_TRUE(Has("Alpha(C:\\Work\\Alpha.xlsm)..Class1")) << "the addition first";
  EXPECT_TRUE(Has("Alpha(C:\\Work\\Alpha.xlsm)..Module1"));
  Tick();
  EXPECT_FALSE(Has("Alpha(C:\\Work\\Alpha.xlsm)..Module1"));
}

TEST_F(ChangeDetectionTest, LockedAndTemporaryProjectsNeverGetASubtree) {
  editor.OpenProjectFolder(ExamplesDir() / "locked-vault");
  Ref<sim::SimProject> upper = NewWorkbook("Scratch", "C:\\Temp\\Book1.TMP");
  NewWorkbook("Draft", "C:\\Temp\\draft.tmp");

  Ticks(3);
  editor.SelectProject(editor.Project("Vault"));
  Ticks(3);
  editor.SelectProject(upper);
  editor.AddComponent(upper, host::vbext_ct_StdModule, "Module2");
  Ticks(3);

  EXPECT_EQ(Roots(), Strings{"BudgetTool (Budget 2026.xlsm)"});
  EXPECT_EQ(Records(), Strings{std::string(kBudget)});
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(editor.Failures().empty());
}

TEST_F(ChangeDetectionTest, TwoProjectsWithOneKeyShareOneSubtreeUntilBothAreClosed) {
  Ref<sim::SimProject> first = NewWorkbook("Twin", "C:\\Work\\Twin.xlsm");
  Ref<sim::SimProject> second = NewWorkbook("TWIN", "C:\\Work\\twin.xlsm");
  Ticks(3);
  EXPECT_EQ(Roots(), (Strings{"BudgetTool (Budget 2026.xlsm)", "Twin (Twin.xlsm)"}));
  EXPECT_EQ(Records().size(), 2u);

  editor.CloseProject(first);
  const std::string before = Tree().dump();
  Ticks(3);
  EXPECT_EQ(Tree().dump(), before) << "the other project still matches the record";

  editor.CloseProject(second);
  Tick();
  EXPECT_EQ(Roots(), Strings{"BudgetTool (Budget 2026.xlsm)"});
}

TEST_F(ChangeDetectionTest, WhileTheProjectsCannotBeListedNothingIsRemovedOrAdded) {
  Ref<sim::SimProject> alpha = NewWorkbook("Alpha", "C:\\Work\\Alpha.xlsm");
  Tick();
  editor.CloseProject(alpha);
  NewWorkbook("Beta", "C:\\Work\\Beta.xlsm");
  editor.faults().Arm("VBProjects", "Items", 5, sim::FaultInjector::kAlways);

  Ticks(3);
  EXPECT_EQ(Roots(), (Strings{"Alpha (Alpha.xlsm)", "BudgetTool (Budget 2026.xlsm)"}));
  EXPECT_GE(editor.faults().Fired("VBProjects", "Items"), 3);

  editor.faults().Clear();
  Ticks(2);
  EXPECT_EQ(Roots(), (Strings{"Beta (Beta.xlsm)", "BudgetTool (Budget 2026.xlsm)"}));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(editor.Failures().empty());
}

TEST_F(ChangeDetectionTest, AProjectWhoseProtectionCannotBeReadIsSkippedUntilItCan) {
  NewWorkbook("Alpha", "C:\\Work\\Alpha.xlsm");
  editor.faults().Arm("VBProject", "Protection", 5, sim::FaultInjector::kAlways);

  Ticks(3);
  EXPECT_FALSE(Has("Alpha(C:\\Work\\Alpha.xlsm)"));
  EXPECT_TRUE(Has(kBudget)) << "a failure never removes a subtree";

  editor.faults().Clear();
  Tick();
  EXPECT_TRUE(Has("Alpha(C:\\Work\\Alpha.xlsm)"));
  EXPECT_TRUE(Boxes().empty());
}

// VBComponentGet: from a node key to the component it names, or nothing.
struct LookupCase {
  std::string_view name;
  std::string key;
  std::string_view component;  // empty: nothing
};

void PrintTo(const LookupCase& c, std::ostream* os) {
  *os << c.key;
}

class ComponentLookupTest : public ChangeDetectionTest,
                            public ::testing::WithParamInterface<LookupCase> {};

TEST_P(ComponentLookupTest, FindsTheComponentAKeyNames) {
  const LookupCase& c = GetParam();
  Ref<host::VBComponent> found = Doc().VBComponentGet(c.key);
  if (c.component.empty()) {
    EXPECT_FALSE(found) << found->Name();
  } else {
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Name(), c.component);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ComponentLookupTest,
    ::testing::Values(LookupCase{"Component", Key(kBudget, "modReport"), "modReport"},
                      LookupCase{"Procedure", Key(kBudget, "modReport", "AddExpense"), "modReport"},
                      LookupCase{"ProjectKeyInOtherCase",
                                 Key("budgettool(c:\\users\\ann\\documents\\budget 2026.XLSM)",
                                     "modReport"),
                                 "modReport"},
                      LookupCase{"ComponentInOtherCase", Key(kBudget, "MODREPORT"), "modReport"},
                      LookupCase{"ProjectNode", Key(kBudget), ""},
                      LookupCase{"FolderNode", Key(kBudget, "Modules"), ""},
                      LookupCase{"Placeholder", Key(kBudget, "modReport") + ".(Declaration)", ""},
                      LookupCase{"NoSuchComponent", Key(kBudget, "modMissing"), ""},
                      LookupCase{"NoSuchProject", Key("Other(C:\\Other.xlsm)", "modReport"), ""},
                      LookupCase{"Empty", "", ""}),
    [](const ::testing::TestParamInfo<LookupCase>& param) {
      return std::string(param.param.name);
    });

TEST_F(ChangeDetectionTest, AFolderKeyNamesAComponentThatHasTheFoldersName) {
  editor.AddComponent(editor.Project("BudgetTool"), host::vbext_ct_StdModule, "Modules");

  Ref<host::VBComponent> found = Doc().VBComponentGet(Key(kBudget, "Modules"));

  ASSERT_TRUE(found);
  EXPECT_EQ(found->Type(), host::vbext_ct_StdModule);
}

TEST_F(ChangeDetectionTest, ALookupThatFailsGivesNothingAndReportsNothing) {
  editor.faults().Arm("VBComponents", "Item", 9, sim::FaultInjector::kAlways);

  EXPECT_FALSE(Doc().VBComponentGet(Key(kBudget, "modReport")));
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
}  // namespace trevlin::testing
