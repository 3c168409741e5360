// The runner against a fake backend, for what the simulated editor never does: fail with
// something other than the runtime's error.
#include "scenario/scenario_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace trevlin::scenario {
namespace {

namespace fs = std::filesystem;

// An editor with nothing in it, which does what it is told and finds nothing.
class EmptyEditor : public EditorDriver {
 public:
  OpenedFolder OpenProject(const fs::path&, const ProjectOptions&) override { return {}; }
  void NewProject(std::string_view, std::string_view, std::string_view, bool) override {}
  void CloseProject(std::string_view) override {}
  void ActivateProject(std::string_view) override {}
  void RenameProject(std::string_view, std::string_view) override {}
  void SetProjectFile(std::string_view, std::string_view) override {}
  std::optional<std::string> ActiveProject() override { return std::nullopt; }
  void AddComponent(std::string_view, int32_t, std::string_view, bool) override {}
  void ImportComponent(std::string_view, std::string_view) override {}
  void RemoveComponent(std::string_view, std::string_view) override {}
  void RenameComponent(std::string_view, std::string_view, std::string_view) override {}
  std::vector<std::string> CodeLines(std::string_view, std::string_view) override { return {}; }
  void ReplaceCode(std::string_view, std::string_view, std::string_view) override {}
  void InsertLines(std::string_view, std::string_view, int32_t, std::string_view) override {}
  void DeleteLines(std::string_view, std::string_view, int32_t, int32_t) override {}
  void Select(std::string_view, std::string_view, const host::Selection&) override {}
  std::optional<host::Selection> PaneSelection(std::string_view, std::string_view) override {
    return std::nullopt;
  }
  void FocusLastCodeWindow() override {}
  void FocusToolWindow() override {}
  void FocusProjectWindow() override {}
  void CloseToolWindow() override {}
  void Start() override {}
  void ConnectAddins() override {}
  void DisconnectAddins() override {}
  void ClickMenu(std::span<const std::string>) override {}
  MenuItemState MenuItem(std::span<const std::string>) override { return {}; }
  void ArmFault(std::string_view, std::string_view, int32_t, int32_t, std::string_view,
                std::string_view) override {}
  void ClearFaults() override {}
  std::vector<std::string> CommandLog() override { return {}; }
  std::vector<CaughtFailure> CaughtFailures() override { return {}; }
  std::string State() override { return "empty\n"; }
  void AfterCommand() override {}
};

// A tool window whose tree is drawn as one line and whose clicks fail as a Win32 wrapper might,
// with a standard exception.
class BrokenWindow : public ToolWindowProbe {
 public:
  std::string Caption() override { return "Broken"; }
  bool Visible() override { return true; }
  std::vector<TreeRow> TreeRows() override { return {{"node", "node", 0, true, false, false}}; }
  std::optional<std::string> SelectedKey() override { return std::nullopt; }
  std::optional<std::string> NodeImage(std::string_view key) override {
    if (key == "node") return "";
    return std::nullopt;
  }
  void Click(std::string_view) override { throw std::runtime_error("the tree view is gone"); }
  void RightClick(std::string_view) override {}
  void DoubleClick(std::string_view) override {}
  void Expand(std::string_view) override {}
  void Collapse(std::string_view) override {}
  void PressKey(int32_t) override {}
  void PressButton(std::string_view) override {}
  std::optional<bool> ButtonEnabled(std::string_view) override { return std::nullopt; }
  void PickMenuItem(std::span<const std::string>) override {}
  std::optional<std::string> ShownMenu() override { return std::nullopt; }
  MenuItemState ShownMenuItem(std::span<const std::string>) override { return {}; }
  void AfterCommand() override {}
};

class IdleUser : public UserAndClock {
 public:
  void QueueAnswer(int32_t) override {}
  void QueueChoice(std::vector<std::string>) override {}
  void QueueCancel() override {}
  std::vector<ShownBox> Boxes() override { return {}; }
  std::vector<ShownDialog> Dialogs() override { return {}; }
  std::vector<std::string> Unanswered() override { return {}; }
  std::size_t PendingAnswers() override { return 0; }
  std::size_t PendingChoices() override { return 0; }
  void Wait(int64_t) override {}
};

class FakeBackend : public Backend {
 public:
  EditorDriver& editor() override { return editor_; }
  ToolWindowProbe& toolWindow() override { return window_; }
  UserAndClock& user() override { return user_; }

 private:
  EmptyEditor editor_;
  BrokenWindow window_;
  IdleUser user_;
};

std::unique_ptr<Backend> MakeFake(const fs::path&) {
  return std::make_unique<FakeBackend>();
}

TEST(ScenarioRunnerOnAFakeBackend, AStandardExceptionFailsTheCommandAndEndsTheRun) {
  const ScenarioResult result = RunScenario("fake.scn", "print tree\nclick \"node\"\nprint state\n",
                                            fs::current_path(), MakeFake);
  ASSERT_TRUE(result.failure.has_value());
  EXPECT_EQ(result.failure->line, 2);
  EXPECT_EQ(result.failure->message, "click: unexpected exception: the tree view is gone");
  EXPECT_EQ(result.output, "   node\n") << "the runner draws the backend's rows";
}

// Keys work on a backend that gives no rows of its tree; a short reference says it needs them.
// Short references are resolved against the rows the backend gives, whatever draws them.
TEST(ScenarioRunnerOnAFakeBackend, AShortReferenceIsResolvedAgainstTheBackendsRows) {
  const ScenarioResult result =
      RunScenario("fake.scn", "expand node\nexpand nod\n", fs::current_path(), MakeFake);
  ASSERT_TRUE(result.failure.has_value());
  EXPECT_EQ(result.failure->line, 2) << "the text of the row names its node";
  EXPECT_EQ(result.failure->message, "expand: no node nod in the tree; did you mean node?");
}

}  // namespace
}  // namespace trevlin::scenario
