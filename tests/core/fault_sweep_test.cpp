// The fault sweep: every member of the editor's object model that a full user session reaches
// (the tree view's Nodes and Node among them) is made to fail always, armed before the start and
// again after the first build, and to fail once before the start. During the run nothing reaches
// the editor, an action shows at most one error box, and no box repeats within a stretch of
// ticks; a failure that passed leaves the menu button and the tool window made again before the
// user connects anew; once the faults are cleared, ticks and the menu button make what is
// missing without a new connection, and two seconds of ticks leave the tree and its snapshot as
// a fresh start of the same editor shows them.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "addin/doc_trevlin.h"
#include "sim/controls/sim_document_site.h"
#include "sim/controls/sim_tree_view.h"
#include "sim/editor/code_module.h"
#include "sim/editor/command_bars.h"
#include "sim/editor/component.h"
#include "sim/editor/components.h"
#include "sim/editor/editor.h"
#include "sim/editor/project.h"
#include "sim/editor/window.h"
#include "tests/core/addin_fixture.h"
#include "tests/core/editor_copy.h"
#include "tools/register_trevlin.h"
#include "tree/node_model.h"
#include "tree/procedure_list.h"

namespace trevlin::testing {
namespace {

constexpr std::string_view kBudget = "BudgetTool(C:\\Users\\Ann\\Documents\\Budget 2026.xlsm)";

std::string Key(std::initializer_list<std::string_view> rest) {
  std::string key(kBudget);
  for (std::string_view part : rest) key += std::string("..") + std::string(part);
  return key;
}

// One simulated editor with the add-in registered, and the user's ways into it. Every user
// action swallows what the simulation refuses (a node that is not there, a menu not open): under
// faults the tree may rightly lack what the session looks for.
class Session {
 public:
  Session() : server_(tools::RegisterTrevlin(editor)) {
    editor.system().SetCurrentDirectory(temp_.string());
  }
  ~Session() {
    std::error_code ignored;
    std::filesystem::remove_all(temp_, ignored);
  }

  sim::Editor editor;

  void Wait(int64_t ms) { editor.clock().Advance(ms); }
  // The add-in's tool window: the one made last, as a reconnection makes a new one.
  Ref<sim::SimWindow> ToolWindow() const {
    const auto& windows = editor.model().windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
      if ((*it)->kind() == sim::WindowKind::kTool && (*it)->alive()) {
        return Ref<sim::SimWindow>(*it);
      }
    }
    return nullptr;
  }
  sim::SimTreeView* Tree() const {
    Ref<sim::SimWindow> window = ToolWindow();
    if (!window) return nullptr;
    Ref<sim::SimDocumentSite> site = RefCast<sim::SimDocumentSite>(window->tool().site);
    return site ? site->tree_view().get() : nullptr;
  }
  addin::docTrevlin* Doc() const {
    return RefCast<addin::docTrevlin>(server_->global().gExplorer).get();
  }
  const std::string& temp() const { return tempText_; }

  // Runs a user's doing; what the simulation refuses (a runtime error) ends it quietly.
  // One action of the user: the error boxes it showed count toward the most of any action.
  void User(const std::function<void()>& doing) {
    const std::size_t before = editor.user().boxes().size();
    try {
      doing();
    } catch (const RuntimeError&) {
    }
    mostBoxesInAnAction = std::max(mostBoxesInAnAction, ErrorBoxesSince(before));
  }
  // The add-in's error reports among the boxes shown since the count given.
  int32_t ErrorBoxesSince(std::size_t before) {
    int32_t count = 0;
    const auto& boxes = editor.user().boxes();
    for (std::size_t i = before; i < boxes.size(); ++i) count += IsErrorBox(boxes[i]) ? 1 : 0;
    return count;
  }
  static bool IsErrorBox(const sim::ScriptedUser::BoxRecord& box) {
    const bool report =
        box.title == "Trevlin" && box.style == (host::vbOKOnly | host::vbExclamation);
    return report || box.prompt.rfind("PopUpMenuCreate", 0) == 0;
  }
  int32_t mostBoxesInAnAction = 0;
  void Click(const std::string& key) {
    User([&] { Reveal(key), Tree()->UserClick(key); });
  }
  void Expand(const std::string& key) {
    User([&] { Reveal(key), Tree()->UserExpand(key); });
  }
  void DoubleClick(const std::string& key) {
    User([&] { Reveal(key), Tree()->UserDoubleClick(key); });
  }
  void Popup(const std::string& key, std::initializer_list<std::string_view> captions) {
    Click(key);
    User([&] { Reveal(key), Tree()->UserRightClick(key); });
    User([&] { editor.ClickPopupItem(captions); });
    User([&] { editor.ClosePopup(); });
  }
  void KeyUp(int32_t key) {
    User([&] {
      if (Tree() == nullptr) Raise(err::kObjectNotSet);
      Tree()->UserKeyUp(key);
    });
  }
  void Toolbar(std::string_view button) {
    User([&] {
      RefCast<sim::SimDocumentSite>(ToolWindow()->tool().site)->toolbar()->UserClickButton(button);
    });
  }
  void Menu(std::string_view bar, std::initializer_list<std::string_view> captions) {
    User([&] {
      Ref<sim::SimCommandBarControl> control = editor.Control(bar, captions);
      if (control) editor.UserClick(control);
    });
  }
  Ref<sim::SimProject> Project(std::string_view name) const { return editor.Project(name); }
  Ref<sim::SimComponent> Component(std::string_view name) const {
    return editor.Component("BudgetTool", name);
  }

 private:
  // Expands the collapsed nodes above the node, as a user scrolls to it.
  void Reveal(const std::string& key) {
    sim::SimTreeView* tree = Tree();
    if (tree == nullptr) Raise(err::kObjectNotSet);
    sim::SimNode* node = tree->Find(key);
    if (node == nullptr) Raise(err::kElementNotFound);
    std::vector<std::string> above;
    for (sim::SimNode* up = node->parent(); up != nullptr; up = up->parent()) {
      if (!up->expanded()) above.push_back(up->key());
    }
    for (auto it = above.rbegin(); it != above.rend(); ++it) tree->UserExpand(*it);
  }

  static std::filesystem::path NewTemp() {
    static int made = 0;
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("trevlin-sweep-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + std::to_string(++made));
    std::filesystem::create_directories(dir);
    return dir;
  }

  Ref<addin::TrevlinServer> server_;
  std::filesystem::path temp_ = NewTemp();
  std::string tempText_ = temp_.string();
};

// A step of the session: a few actions of the user, or an editor-side change and the ticks after
// it. No step shows the same box twice.
struct Step {
  std::string name;
  std::function<void(Session&)> run;
};

// When the sweep arms its fault: before the start, or after the first build, failing always; or
// before the start failing once, a failure that passes.
enum class Arm { kBeforeStart, kAfterBuild, kOnce };

std::vector<Step> SessionSteps() {
  auto ticks = [](Session& s) { s.Wait(300); };
  return {
      {"start", [](Session& s) { s.User([&] { s.editor.Start(); }); }},
      {"first build", [](Session& s) { s.Wait(500); }},
      {"expand Modules", [](Session& s) { s.Expand(Key({"Modules"})); }},
      {"expand modReport", [](Session& s) { s.Expand(Key({"modReport"})); }},
      {"caret in a property",
       [](Session& s) {
         s.User([&] {
           s.editor.FocusCodeWindow(s.Component("modReport"));
           s.editor.SetCaret(s.Component("modReport"), 8, 1);
         });
         s.Wait(300);
       }},
      {"caret in another module",
       [](Session& s) {
         s.User([&] {
           s.editor.FocusCodeWindow(s.Component("modBudget"));
           s.editor.SetCaret(s.Component("modBudget"), 12, 1);
         });
         s.Wait(300);
       }},
      {"click a component", [](Session& s) { s.Click(Key({"clsExpense"})); }},
      {"double-click a procedure",
       [](Session& s) {
         s.DoubleClick(Key({"modReport", "AddExpense"}));
       }},
      {"Enter on a component",
       [](Session& s) {
         s.Click(Key({"modConstants"}));
         s.KeyUp(host::vbKeyReturn);
       }},
      {"View Code", [](Session& s) { s.Popup(Key({"modBudget"}), {"View &Code"}); }},
      {"View Object", [](Session& s) { s.Popup(Key({"Sheet1"}), {"View O&bject"}); }},
      {"project properties",
       [](Session& s) { s.Popup(std::string(kBudget), {"BudgetTool Prop&erties..."}); }},
      {"component properties",
       [](Session& s) { s.Popup(Key({"modBudget"}), {"modBudget Prop&erties"}); }},
      {"export",
       [](Session& s) {
         s.editor.user().QueueChoice({s.temp() + "/modScratch.bas"});
         s.Popup(Key({"modScratch"}), {"E&xport File"});
       }},
      {"remove a procedure's code",
       [](Session& s) {
         s.editor.user().QueueAnswer(host::vbOK);
         s.Popup(Key({"modReport", "PrintSummary"}), {"&Remove PrintSummary"});
       }},
      {"insert a module",
       [](Session& s) {
         s.Popup(std::string(kBudget), {"I&nsert", "&Module"});
       }},
      {"insert a class module",
       [](Session& s) {
         s.Popup(Key({"Modules"}), {"I&nsert", "&Class Module"});
       }},
      {"import",
       [](Session& s) {
         s.editor.user().QueueChoice({s.temp() + "/modScratch.bas"});
         s.Popup(Key({"modBudget"}), {"&Import File"});
       }},
      {"remove a component",
       [](Session& s) {
         s.editor.user().QueueAnswer(host::vbNo);
         s.Popup(Key({"modScratch"}), {"&Remove modScratch..."});
       }},
      {"print", [](Session& s) { s.Popup(Key({"modBudget"}), {"&Print..."}); }},
      {"toolbar View Code", [](Session& s) { s.Toolbar("View Code"); }},
      {"toolbar View Object", [](Session& s) { s.Toolbar("View Object"); }},
      {"toolbar Add Procedure",
       [](Session& s) {
         s.editor.user().QueueCancel();
         s.Toolbar("Add Procedure");
       }},
      {"ticks after the commands", ticks},
      {"editor adds a module",
       [&](Session& s) {
         s.User([&] {
           s.editor.AddComponent(s.Project("BudgetTool"), host::vbext_ct_StdModule, "modExtra",
                                 "Sub Extra()\nEnd Sub\n");
         });
         s.Wait(300);
       }},
      {"editor renames a component",
       [](Session& s) {
         s.User([&] { s.editor.RenameComponent(s.Component("modExtra"), "modRenamed"); });
         s.Wait(300);
       }},
      {"editor removes a component",
       [](Session& s) {
         s.User([&] { s.editor.RemoveComponent(s.Component("clsPerson")); });
         s.Wait(300);
       }},
      {"editor opens a project",
       [](Session& s) {
         s.User([&] {
           Ref<sim::SimProject> third = s.editor.NewProject("Third", "C:\\Work\\Third.xlsm");
           s.editor.AddComponent(third, host::vbext_ct_StdModule, "modC", "Sub C()\nEnd Sub\n");
           s.editor.AddComponent(third, host::vbext_ct_StdModule, "modA", "Sub A()\nEnd Sub\n");
           s.editor.AddComponent(third, host::vbext_ct_ClassModule, "clsB", "");
         });
         s.Wait(300);
       }},
      {"editor closes a project",
       [](Session& s) {
         s.User([&] { s.editor.CloseProject(s.Project("Planung")); });
         s.Wait(300);
       }},
      {"close the window", [](Session& s) { s.User([&] { s.editor.UserClose(s.ToolWindow()); }); }},
      {"Add-Ins item", [](Session& s) { s.Menu("Add-Ins", {"Qel Trevlin"}); }},
      {"disconnect", [](Session& s) { s.User([&] { s.editor.Disconnect("Trevlin.Connect"); }); }},
      {"connect", [](Session& s) { s.User([&] { s.editor.Connect("Trevlin.Connect"); }); }},
      {"ticks after connecting", [](Session& s) { s.Wait(600); }},
  };
}

void Prepare(Session& s) {
  s.editor.OpenProjectFolder(ExamplesDir() / "excel-budget");
  s.editor.OpenProjectFolder(ExamplesDir() / "muenchen-plan");
  s.editor.SelectProject(s.Project("BudgetTool"));
}

// The texts in the order a sorted level of the tree shows them.
std::vector<std::string> SortedTexts(std::vector<std::string> texts) {
  std::stable_sort(texts.begin(), texts.end(), [](const std::string& a, const std::string& b) {
    return CompareIgnoreCase(a, b) < 0;
  });
  return texts;
}

// The procedure texts the module of that project's component gives now.
std::vector<std::string> Listing(Session& s, const std::string& projectKey,
                                 const std::string& name) {
  std::vector<std::string> listing;
  for (const auto& project : s.editor.model().projects()) {
    if (!EqualsIgnoreCase(projectKey, project->name() + "(" + project->fileName() + ")")) continue;
    sim::SimComponent* component = project->components().Find(name);
    if (component == nullptr || component->codeModule() == nullptr) continue;
    Ref<host::VBComponent> ref(component->shared_from_this());
    for (const std::string& text : tree::ProcedureListByStep(ref->CodeModule())) {
      listing.push_back(text);
    }
  }
  return listing;
}

// What the tree and the snapshot show, in a form a fresh start gives too: every project's
// folders in order with their images, each folder's components in order with their images and
// whether their children are whole (the placeholder, or the listing the module gives now).
std::string Capture(Session& s) {
  std::ostringstream out;
  sim::SimTreeView* tree = s.Tree();
  if (tree == nullptr) return "no tree\n";
  std::map<std::string, std::string> projects;  // the order of projects is the user's to change
  for (const auto& root : tree->roots()) {
    std::ostringstream project;
    project << root->text() << " [" << root->tag() << " " << root->image()
            << (root->bold() ? " bold" : "") << "]\n";
    for (const auto& folder : root->children()) {
      if (folder->children().empty()) continue;  // a folder stays when its last component goes
      project << "  " << folder->text() << " [" << folder->tag() << " " << folder->image() << "/"
              << folder->expandedImage() << "]\n";
      for (const auto& component : folder->children()) {
        project << "    " << component->text() << " [" << component->tag() << " "
                << component->image() << "]";
        std::vector<std::string> children;
        for (const auto& child : component->children()) children.push_back(child->text());
        const std::vector<std::string> listing = Listing(s, root->key(), component->text());
        const bool placeholder =
            children.size() == 1 && component->children()[0]->key() ==
                                        component->key() + std::string(tree::kPlaceholderSuffix);
        if (children.empty()) {
          project << " no children";
        } else if ((placeholder && !listing.empty()) ||
                   SortedTexts(children) == SortedTexts(listing)) {
          project << " whole";
        } else {
          project << " stale:";
          for (const std::string& child : children) project << " " << child;
        }
        project << "\n";
      }
    }
    projects[root->key()] = project.str();
  }
  for (const auto& [key, text] : projects) out << text;
  const addin::docTrevlin* doc = s.Doc();
  if (doc != nullptr && doc->Projects() != nullptr) {
    std::map<std::string, std::set<std::string>> records;
    for (const Ref<tree::clsProject>& entry : *doc->Projects()) {
      std::set<std::string>& names = records[entry->Name];
      for (const std::string& name : entry->VBComponents) names.insert(name);
      if (entry->Incomplete) names.insert("(incomplete)");
    }
    for (const auto& [key, names] : records) {
      out << "record " << key << ":";
      for (const std::string& name : names) out << " " << name;
      out << "\n";
    }
  } else {
    out << "no snapshot\n";
  }
  return out.str();
}

// A fresh start of an editor holding the same projects, components and code, the same active.
std::string FreshStart(Session& swept) {
  Session fresh;
  CopyEditorState(swept.editor, fresh.editor);
  fresh.editor.Start();
  fresh.Wait(500);
  return Capture(fresh);
}

struct Outcome {
  int32_t boxes = 0;  // error boxes in the whole run
  bool converged = true;
  bool healed = true;  // the menu button and the tool window made again without reconnecting
  bool reachedEditor = false;
  int32_t mostBoxesInAnAction = 0;
  bool repeatedBox = false;
  std::string report;
};

bool Healed(Session& s) {
  return s.editor.Control("Add-Ins", {"Qel Trevlin"}) && s.ToolWindow();
}

Outcome RunSwept(std::optional<std::pair<std::string, std::string>> member, int32_t number, Arm arm,
                 std::vector<std::pair<std::string, std::string>>* recorded = nullptr) {
  Session s;
  Prepare(s);
  if (recorded != nullptr) s.editor.faults().Record();
  if (member && arm != Arm::kAfterBuild) {
    s.editor.faults().Arm(member->first, member->second, number,
                          arm == Arm::kOnce ? 1 : sim::FaultInjector::kAlways);
  }
  Outcome outcome;
  std::ostringstream log;
  for (const Step& step : SessionSteps()) {
    // Before the user closes the window and connects again, what a failure that passed left
    // undone is made again, on its own.
    if (arm == Arm::kOnce && step.name == "close the window" && !Healed(s)) {
      outcome.healed = false;
      log << "  no menu button or no tool window before the user closes the window\n";
    }
    const std::size_t before = s.editor.user().boxes().size();
    step.run(s);
    const auto& boxes = s.editor.user().boxes();
    std::set<std::string> seen;
    for (std::size_t i = before; i < boxes.size(); ++i) {
      if (!Session::IsErrorBox(boxes[i])) continue;
      if (!seen.insert(boxes[i].prompt).second) outcome.repeatedBox = true;
      log << "  " << step.name << ": box " << boxes[i].prompt << "\n";
    }
    if (member && arm == Arm::kAfterBuild && step.name == "first build") {
      s.editor.faults().Arm(member->first, member->second, number, sim::FaultInjector::kAlways);
    }
  }
  if (recorded != nullptr) *recorded = s.editor.faults().Recorded();
  outcome.boxes = s.ErrorBoxesSince(0);
  outcome.mostBoxesInAnAction = s.mostBoxesInAnAction;
  outcome.reachedEditor = !s.editor.Failures().empty();
  for (const sim::CaughtFailure& failure : s.editor.Failures()) {
    log << "  reached the editor in " << failure.where << ": " << failure.error.number << " "
        << failure.error.description << "\n";
  }
  s.editor.faults().Clear();
  // The ticks make what the faults left undone; the user opens the window with the menu button
  // (which also makes a watcher that could not be made, and with it the ticks).
  s.Wait(1000);
  s.Menu("Add-Ins", {"Qel Trevlin"});
  if (!Healed(s)) {
    outcome.healed = false;
    log << "  no menu button or no tool window once the faults are cleared\n";
  }
  s.Wait(2000);
  const std::string shown = Capture(s);
  const std::string fresh = FreshStart(s);
  outcome.converged = shown == fresh;
  if (!outcome.converged) log << "the tree shows:\n" << shown << "a fresh start shows:\n" << fresh;
  outcome.report = log.str();
  return outcome;
}

// The numbers that matter besides a plain automation error: what the object model raises where
// the add-in tells absence or a missing file from failure.
int32_t NumberFor(const std::pair<std::string, std::string>& member, int variant) {
  if (variant == 0) return err::kAutomation;
  if (member.second == "FileName") return err::kPathNotFound;
  if (member.first == "Nodes" && member.second == "Item") return err::kElementNotFound;
  if (member.first == "VBComponents" && member.second == "Item") return err::kSubscriptOutOfRange;
  if (member.first == "CodeModule" && member.second.starts_with("Proc"))
    return err::kProcNotDefined;
  return 0;
}

TEST(FaultSweep, EveryFailingMemberHealsQuietlyAndReachesNothing) {
  std::vector<std::pair<std::string, std::string>> members;
  const Outcome clean = RunSwept(std::nullopt, 0, Arm::kBeforeStart, &members);
  ASSERT_TRUE(clean.converged && !clean.reachedEditor && clean.mostBoxesInAnAction == 0)
      << "the session without faults:\n"
      << clean.report;
  ASSERT_GT(members.size(), 50u) << "the session reaches the object model widely";
  // The tree view's collection and nodes are swept too: every member of theirs the add-in calls.
  const std::set<std::pair<std::string, std::string>> reached(members.begin(), members.end());
  std::string unswept;
  for (const char* member : {"Add", "Item", "Remove", "Clear"}) {
    if (!reached.contains({"Nodes", member})) unswept += std::string(" Nodes.") + member;
  }
  for (const char* member :
       {"Key", "Text", "Tag", "Index", "Parent", "Child", "Next", "Children", "Sorted", "Expanded",
        "ExpandedImage", "Bold", "Selected", "EnsureVisible"}) {
    if (!reached.contains({"Node", member})) unswept += std::string(" Node.") + member;
  }
  EXPECT_EQ(unswept, "") << "members the session does not reach";

  int runs = 0, passing = 0, reportOnly = 0, mostBoxes = 0, mostInAnAction = 0;
  std::ostringstream failures;
  for (const auto& member : members) {
    for (int variant = 0; variant < 2; ++variant) {
      const int32_t number = NumberFor(member, variant);
      if (number == 0) continue;
      for (const Arm arm : {Arm::kBeforeStart, Arm::kAfterBuild, Arm::kOnce}) {
        const Outcome o = RunSwept(member, number, arm);
        ++runs;
        mostBoxes = std::max(mostBoxes, o.boxes);
        mostInAnAction = std::max(mostInAnAction, o.mostBoxesInAnAction);
        const bool ok = o.converged && o.healed && !o.reachedEditor && o.mostBoxesInAnAction <= 1 &&
                        !o.repeatedBox;
        if (ok) {
          ++passing;
          if (o.boxes > 0) ++reportOnly;
        } else {
          failures << "SWEEP " << member.first << "." << member.second << " " << number
                   << (arm == Arm::kBeforeStart ? " before the start"
                       : arm == Arm::kOnce      ? " once"
                                                : " after the first build")
                   << ":" << (o.converged ? "" : " does not converge")
                   << (o.healed ? "" : " does not heal")
                   << (o.reachedEditor ? " reaches the editor" : "")
                   << (o.mostBoxesInAnAction > 1 ? " several boxes in an action" : "")
                   << (o.repeatedBox ? " a box repeats" : "") << "\n"
                   << o.report;
        }
      }
    }
  }
  std::cout << "fault sweep: " << members.size() << " members, " << runs << " runs, " << passing
            << " passing, " << reportOnly << " of them with reports; at most " << mostBoxes
            << " boxes in a run, " << mostInAnAction << " in an action\n";
  EXPECT_EQ(passing, runs) << failures.str();
}

}  // namespace
}  // namespace trevlin::testing
