// The property that change detection converges: after any sequence of editor changes
// interleaved with ticks, once the changes stop a bounded number of ticks leaves the tree's
// projects, folders and components exactly as a full build of the same editor state shows them.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "addin/doc_trevlin.h"
#include "sim/controls/sim_document_site.h"
#include "sim/controls/sim_tree_view.h"
#include "sim/editor/code_module.h"
#include "sim/editor/component.h"
#include "sim/editor/components.h"
#include "sim/editor/editor.h"
#include "sim/editor/project.h"
#include "sim/editor/window.h"
#include "tests/core/editor_copy.h"
#include "tools/register_trevlin.h"

namespace trevlin::testing {
namespace {

// One change of the editor, or ticks. The numbers pick the project, component, name or code
// when the step runs, from whatever is open then, so any subsequence of steps is a valid run:
// that is what lets a failure be shrunk by dropping steps.
enum class Kind {
  kTicks,
  kOpenProject,
  kCloseProject,
  kRenameProject,
  kSaveAs,
  kAddComponent,
  kRemoveComponent,
  kRenameComponent,
  kEditCode,
  kActivate,
  kFocusCode,
  kFocusToolWindow,
};
inline constexpr int kKinds = 12;

struct Step {
  Kind kind;
  uint32_t a, b;
};

// What the tree shows of one project: its text, and the components of each folder with their
// images, in the folder's order (a project added on its own is sorted as a full build sorts it).
// Projects by key: a project added on its own takes its place among the others by text.
struct ProjectShape {
  std::string text;
  std::map<std::string, std::vector<std::string>> folders;
  bool operator==(const ProjectShape&) const = default;
};
// The tree by project key, and the snapshot: each recorded project key with its names.
struct Shape {
  std::map<std::string, ProjectShape> tree;
  std::map<std::string, std::set<std::string>> snapshot;
  bool operator==(const Shape&) const = default;
};

std::string Print(const Shape& shape) {
  std::ostringstream out;
  for (const auto& [key, project] : shape.tree) {
    out << "  " << key << " \"" << project.text << "\"\n";
    for (const auto& [folder, components] : project.folders) {
      out << "    " << folder << ":";
      for (const std::string& component : components) out << " " << component;
      out << "\n";
    }
  }
  for (const auto& [key, names] : shape.snapshot) {
    out << "  record " << key << ":";
    for (const std::string& name : names) out << " " << name;
    out << "\n";
  }
  return out.str();
}

// One simulated editor with the add-in connected.
class World {
 public:
  World() : server_(tools::RegisterTrevlin(editor)) {}

  sim::Editor editor;

  void Start() {
    editor.Start();
    editor.clock().Advance(500);
  }
  addin::docTrevlin& Doc() const {
    return *RefCast<addin::docTrevlin>(server_->global().gExplorer);
  }
  sim::SimTreeView& Tree() const {
    Ref<sim::SimWindow> window = editor.ToolWindow("Qel Trevlin");
    return *RefCast<sim::SimDocumentSite>(window->tool().site)->tree_view();
  }

  // Applies the step and says what it did, for the report of a failure.
  std::string Apply(const Step& step);

  // As the user would: opens a workbook with count components of assorted kinds.
  Ref<sim::SimProject> Open(std::string_view file, bool locked, uint32_t count) {
    const std::string name = Fresh("P");
    Ref<sim::SimProject> project =
        editor.NewProject(name, file.empty() ? std::string() : std::string(file), "Excel", locked);
    for (uint32_t i = 0; i < count; ++i) Add(project, i);
    return project;
  }

  // What the tree and the snapshot show; empty folders left out, since a folder stays when its
  // last component goes.
  Shape Capture() const {
    Shape shape;
    for (const auto& root : Tree().roots()) {
      ProjectShape& project = shape.tree[root->key()];
      project.text = root->text();
      for (const auto& folder : root->children()) {
        if (folder->children().empty()) continue;
        std::vector<std::string>& components = project.folders[folder->text()];
        for (const auto& component : folder->children()) {
          components.push_back(component->key() + " [" + component->image() + "]");
        }
      }
    }
    if (const tree::ProjectCollection* snapshot = Doc().Projects()) {
      for (const Ref<tree::clsProject>& entry : *snapshot) {
        std::set<std::string>& names = shape.snapshot[entry->Name];
        for (const std::string& name : entry->VBComponents) names.insert(name);
      }
    }
    return shape;
  }

 private:
  std::string Fresh(std::string_view prefix) {
    return std::string(prefix) + std::to_string(++fresh_);
  }

  std::vector<std::shared_ptr<sim::SimProject>> Projects() const {
    return editor.model().projects();
  }
  std::shared_ptr<sim::SimProject> PickProject(uint32_t n) const {
    const auto projects = Projects();
    if (projects.empty()) return nullptr;
    return projects[n % projects.size()];
  }
  static std::shared_ptr<sim::SimComponent> PickComponent(const sim::SimProject& project,
                                                          uint32_t n) {
    const auto& components = project.components().list();
    if (components.empty()) return nullptr;
    return components[n % components.size()];
  }
  Ref<sim::SimComponent> Add(const Ref<sim::SimProject>& project, uint32_t n) {
    static constexpr int32_t kTypes[] = {host::vbext_ct_StdModule, host::vbext_ct_ClassModule,
                                         host::vbext_ct_MSForm, host::vbext_ct_Document};
    const int32_t type = kTypes[n % 4];
    return editor.AddComponent(project, type,
                               Fresh(type == host::vbext_ct_Document ? "Sheet" : "C"), Code(n / 4));
  }
  // Code with n procedures, a property pair among them.
  static std::string Code(uint32_t n) {
    std::string code = "Option Explicit\n";
    for (uint32_t i = 0; i < n % 4; ++i) {
      code += "\nSub S" + std::to_string(i) + "()\nEnd Sub\n";
    }
    if (n % 2 == 1) code += "\nProperty Get V()\nEnd Property\nProperty Let V(x)\nEnd Property\n";
    return code;
  }
  std::string File(uint32_t n, const std::string& base) const {
    switch (n % 6) {
      case 0:
        return "";
      case 1:
        return "C:\\Temp\\" + base + ".tmp";
      default:
        return "C:\\Work\\" + base + ".xlsm";
    }
  }

  Ref<addin::TrevlinServer> server_;
  int fresh_ = 0;
};

std::string World::Apply(const Step& step) {
  std::shared_ptr<sim::SimProject> project = PickProject(step.a);
  switch (step.kind) {
    case Kind::kTicks: {
      const int64_t ms = 100 * (1 + step.a % 3);
      editor.clock().Advance(ms);
      return "wait " + std::to_string(ms) + " ms";
    }
    case Kind::kOpenProject: {
      const std::string file = File(step.a, "Book" + std::to_string(fresh_ + 1));
      const bool locked = step.b % 7 == 0;
      Ref<sim::SimProject> opened = Open(file, locked, step.b % 5);
      return "open " + opened->name() + " (" + file + ")" + (locked ? " locked" : "") + " with " +
             std::to_string(step.b % 5) + " components";
    }
    case Kind::kCloseProject:
      if (!project) return "close: no project";
      editor.CloseProject(Ref<sim::SimProject>(project));
      return "close " + project->name();
    case Kind::kRenameProject: {
      if (!project) return "rename: no project";
      const std::string old = project->name();
      editor.RenameProject(Ref<sim::SimProject>(project), Fresh("P"));
      return "rename project " + old + " to " + project->name();
    }
    case Kind::kSaveAs: {
      if (!project) return "save as: no project";
      const std::string file = File(step.b, "Saved" + std::to_string(++fresh_));
      editor.SetProjectFile(Ref<sim::SimProject>(project), file);
      return "save " + project->name() + " as " + (file.empty() ? "(no file)" : file);
    }
    case Kind::kAddComponent: {
      if (!project) return "add: no project";
      Ref<sim::SimComponent> added = Add(Ref<sim::SimProject>(project), step.b);
      return "add " + added->name() + " (type " + std::to_string(added->type()) + ") to " +
             project->name();
    }
    case Kind::kRemoveComponent: {
      std::shared_ptr<sim::SimComponent> component =
          project ? PickComponent(*project, step.b) : nullptr;
      if (!component) return "remove: no component";
      const std::string name = component->name();
      editor.RemoveComponent(Ref<sim::SimComponent>(component));
      return "remove " + name + " from " + project->name();
    }
    case Kind::kRenameComponent: {
      std::shared_ptr<sim::SimComponent> component =
          project ? PickComponent(*project, step.b) : nullptr;
      if (!component) return "rename component: none";
      const std::string old = component->name();
      editor.RenameComponent(Ref<sim::SimComponent>(component), Fresh("R"));
      return "rename " + old + " in " + project->name() + " to " + component->name();
    }
    case Kind::kEditCode: {
      std::shared_ptr<sim::SimComponent> component =
          project ? PickComponent(*project, step.b) : nullptr;
      if (!component || !component->codeModule()) return "edit: no code";
      editor.ReplaceCode(Ref<sim::SimComponent>(component), Code(step.b / 7));
      return "edit the code of " + component->name();
    }
    case Kind::kActivate:
      if (!project) return "activate: no project";
      editor.SelectProject(Ref<sim::SimProject>(project));
      return "activate " + project->name();
    case Kind::kFocusCode: {
      std::shared_ptr<sim::SimComponent> component =
          project ? PickComponent(*project, step.b) : nullptr;
      if (!component || !component->codeModule()) return "focus: no code";
      Ref<sim::SimComponent> ref(component);
      editor.FocusCodeWindow(ref);
      const auto lines = static_cast<int32_t>(component->codeModule()->lines().size());
      const int32_t line = lines == 0 ? 1 : 1 + static_cast<int32_t>(step.b % lines);
      editor.SetCaret(ref, line, 1);
      return "caret in " + component->name() + " of " + project->name() + " at line " +
             std::to_string(line);
    }
    case Kind::kFocusToolWindow:
      editor.FocusWindow(editor.ToolWindow("Qel Trevlin"));
      return "click into the tool window";
  }
  return "?";
}

// The editor state that a run starts from: two workbooks, the tree built and shown.
void Begin(World& world) {
  world.Open("C:\\Work\\First.xlsm", false, 6);
  world.Open("C:\\Work\\Second.xlsm", false, 3);
  world.Start();
}

// The oracle: a second editor opened on a copy of the final state, with a fresh add-in that
// builds the tree in one go (its first watcher tick). The copy holds the same projects in the
// same order, with the same names, files, protection and components, and the same active
// project. Every project's host is Excel, so the host folder's text, which comes from the first
// project the watcher saw, is the same in both.
Shape FullBuild(const World& world) {
  World fresh;
  CopyEditorState(world.editor, fresh.editor);
  fresh.Start();
  return fresh.Capture();
}

// The ticks that suffice for the active project: one per record or open project that may
// differ, one per recorded or present component, and one to spare.
int64_t TickBound(const World& world) {
  std::size_t bound = 2 + world.editor.model().projects().size();
  if (const tree::ProjectCollection* snapshot = world.Doc().Projects()) {
    bound += snapshot->Count();
    for (const Ref<tree::clsProject>& entry : *snapshot) bound += entry->VBComponents.Count();
  }
  if (const sim::SimProject* active = world.editor.model().activeProject()) {
    bound += active->components().list().size();
  }
  return static_cast<int64_t>(bound);
}

// Runs the steps, lets the tree settle, and compares it with the full build. Only the active
// project's components are compared on a tick, so settling makes each open project active in
// turn, for a bounded number of ticks each, and ends on the project that was active.
std::optional<std::string> RunSteps(const std::vector<Step>& steps) {
  World world;
  Begin(world);
  std::vector<std::string> done;
  for (const Step& step : steps) done.push_back(world.Apply(step));

  sim::SimProject* last = world.editor.model().activeProject();
  for (const std::shared_ptr<sim::SimProject>& project : world.editor.model().projects()) {
    world.editor.SelectProject(Ref<sim::SimProject>(project));
    world.editor.clock().Advance(100 * TickBound(world));
  }
  if (last) world.editor.SelectProject(Ref<sim::SimProject>(last->shared_from_this()));
  world.editor.clock().Advance(100 * TickBound(world));

  const Shape shown = world.Capture();
  const Shape built = FullBuild(world);
  if (shown == built && world.editor.Failures().empty() && world.editor.user().boxes().empty()) {
    return std::nullopt;
  }
  std::ostringstream report;
  for (std::size_t i = 0; i < done.size(); ++i) report << "  " << i + 1 << ". " << done[i] << "\n";
  report << "the tree shows:\n" << Print(shown) << "a full build shows:\n" << Print(built);
  for (const sim::CaughtFailure& failure : world.editor.Failures()) {
    report << "failure in " << failure.where << ": " << failure.error.description << "\n";
  }
  for (const auto& box : world.editor.user().boxes()) report << "box: " << box.prompt << "\n";
  return report.str();
}

std::vector<Step> RandomSteps(uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<Step> steps(20 + random() % 30);
  for (Step& step : steps) {
    // Ticks about a third of the time, so changes both pile up and arrive one by one.
    const uint32_t roll = random() % (kKinds + 5);
    step.kind = roll >= kKinds ? Kind::kTicks : static_cast<Kind>(roll);
    step.a = random();
    step.b = random();
  }
  return steps;
}

// Drops steps, one at a time, while the run still fails.
std::vector<Step> Shrink(std::vector<Step> steps) {
  for (bool dropped = true; dropped;) {
    dropped = false;
    for (std::size_t i = 0; i < steps.size();) {
      std::vector<Step> shorter = steps;
      shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(i));
      if (RunSteps(shorter)) {
        steps = std::move(shorter);
        dropped = true;
      } else {
        ++i;
      }
    }
  }
  return steps;
}

TEST(ConvergenceTest, AfterAnyChangesTheTreeSettlesOnWhatAFullBuildShows) {
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    const std::vector<Step> steps = RandomSteps(seed);
    if (!RunSteps(steps)) continue;
    const std::vector<Step> shortest = Shrink(steps);
    ADD_FAILURE() << "seed " << seed << ": " << shortest.size() << " of " << steps.size()
                  << " steps still fail:\n"
                  << RunSteps(shortest).value_or("(passes when run again)\n");
    return;
  }
}

}  // namespace
}  // namespace trevlin::testing
