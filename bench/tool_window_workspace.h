// A simulated editor of many projects with the add-in loaded and started in it, on whichever
// server and controls a benchmark gives it, and what the tool window's benchmarks do there as
// the editor's clock gives it: the watcher's full rebuild, a large component's expansion, the
// steady tracking tick. The same operations natively and under Wine, on every kind of control.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "addin/doc_trevlin.h"
#include "addin/frm_timer.h"
#include "addin/trevlin_server.h"
#include "bench/workspace.h"
#include "host/registration.h"
#include "sim/backend/tool_window_lookup.h"
#include "sim/editor/component.h"
#include "sim/editor/editor.h"
#include "sim/editor/project.h"
#include "sim/editor/window.h"
#include "tools/register_trevlin.h"
#include "tree/explorer_state.h"

namespace trevlin::bench {

// The add-in's server in an editor: the core on the simulated controls, or another.
using ServerMaker = std::function<Ref<host::AddinServer>(sim::Editor& editor)>;

inline Ref<host::AddinServer> SimulatedControls(sim::Editor& editor) {
  return MakeRef<addin::TrevlinServer>(editor.SystemRef());
}

// Whether a build finds the projects as its snapshot has them, and so builds nothing, when they
// did not change.
enum class Snapshot { kMatches, kNeverMatches };

class ToolWindowWorkspace {
 public:
  // Projects Project0 ... of components modules Module0 ... each (AddProjects), the first one
  // active; the editor started and the watcher's first tick given, which builds the tree and shows
  // the window. Raises when no tool window came up. The window lives as long as the editor.
  ToolWindowWorkspace(int projects, int components, const std::string& code,
                      Snapshot snapshot = Snapshot::kMatches,
                      const ServerMaker& make = SimulatedControls) {
    AddProjects(editor, projects, components, code);
    // Two never-saved projects of one name share a key, which the snapshot cannot hold.
    if (snapshot == Snapshot::kNeverMatches) {
      editor.NewProject("Extra", "");
      editor.NewProject("Extra", "");
    }
    server = make(editor);
    editor.RegisterAddin(host::kAddinRecord.progId, server, tools::TrevlinAddinInfo());
    editor.Start();
    editor.clock().Advance(addin::frmTimer::kInterval);
    window_ = &sim::LastToolWindow(editor);
    if (!window_->visible()) throw std::runtime_error("the tool window did not show");
  }
  ~ToolWindowWorkspace() { editor.Shutdown(); }
  ToolWindowWorkspace(const ToolWindowWorkspace&) = delete;
  ToolWindowWorkspace& operator=(const ToolWindowWorkspace&) = delete;

  // The node keys of Project0's folder of modules and of its component.
  static std::string FolderKey() { return ProjectName(0) + "(" + ProjectFile(0) + ")..Modules"; }
  static std::string ComponentKey(int component) {
    return ProjectName(0) + "(" + ProjectFile(0) + ")..Module" + std::to_string(component);
  }

  // The core's tree view, where the document is the core's own (not through COM); else nothing.
  Ref<host::TreeView> Tree() const {
    const Ref<addin::docTrevlin> doc =
        RefCast<addin::docTrevlin>(Ref<Object>(window_->tool().document));
    return doc ? doc->state().tvProject : nullptr;
  }

  // The active project moves between the first two, and the watcher's next tick builds again
  // (with the few steady tracking ticks due on the way): the whole tree where the snapshot
  // never matches.
  void Rebuild() {
    active_ = 1 - active_;
    editor.SelectProject(editor.Project(ProjectName(active_)));
    editor.clock().Advance(addin::frmTimer::kInterval);
  }
  // One tick of the tracking timer.
  void Tick() { editor.clock().Advance(tree::ExplorerState::kTrackingInterval); }
  // The caret at the line of Project0's component, its code window focused, and the ticks that
  // select the procedure's node.
  void CaretAt(int component, int32_t line) {
    const Ref<sim::SimComponent> module =
        editor.Component(ProjectName(0), "Module" + std::to_string(component));
    editor.SelectProject(editor.Project(ProjectName(0)));
    active_ = 0;
    editor.FocusCodeWindow(module);
    editor.SetCaret(module, line, 1);
    editor.clock().Advance(addin::frmTimer::kInterval);
  }

  sim::Editor editor;
  Ref<host::AddinServer> server;

 private:
  sim::SimWindow* window_ = nullptr;
  int active_ = 0;
};

}  // namespace trevlin::bench
