// The workspaces the benchmarks measure: generated modules, and a simulated editor of many
// projects with the add-in connected and its tree built, reached directly or through another face.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "addin/doc_trevlin.h"
#include "addin/frm_timer.h"
#include "addin/trevlin_server.h"
#include "host/registration.h"
#include "sim/editor/editor.h"
#include "tools/register_trevlin.h"

namespace trevlin::bench {

// A module of count procedures, each of linesEach lines: a comment, the Sub, a body, End Sub.
inline std::string ModuleCode(int count, int linesEach) {
  std::string code = "Option Explicit\n";
  for (int i = 0; i < count; ++i) {
    code += "' Procedure " + std::to_string(i) + "\n";
    code += "Public Sub P" + std::to_string(i) + "()\n";
    for (int line = 3; line < linesEach; ++line)
      code += "    Debug.Print " + std::to_string(line) + "\n";
    code += "End Sub\n";
  }
  return code;
}

// The large module: 100,000 lines in 2,000 procedures of 50 lines.
inline std::string LargeModule() {
  return ModuleCode(2000, 50);
}

// The generated projects' names and files.
inline std::string ProjectName(int p) {
  return "Project" + std::to_string(p);
}
inline std::string ProjectFile(int p) {
  return "C:\\Work\\" + ProjectName(p) + ".xlsm";
}

// Projects Project0 ... of the editor, of components modules Module0 ... each, of code.
inline void AddProjects(sim::Editor& editor, int projects, int components,
                        const std::string& code) {
  for (int p = 0; p < projects; ++p) {
    Ref<sim::SimProject> project = editor.NewProject(ProjectName(p), ProjectFile(p));
    for (int c = 0; c < components; ++c) {
      editor.AddComponent(project, host::vbext_ct_StdModule, "Module" + std::to_string(c), code);
    }
  }
}

// The editor's objects as the add-in is handed them at its connection.
struct EditorReach {
  Ref<host::VBE> vbe;
  Ref<host::AddIn> addIn;
};
using Reach = std::function<EditorReach(sim::Editor&)>;

// The simulated editor's own objects, as the core receives them in the simulation.
inline EditorReach Directly(sim::Editor& editor) {
  return {editor.VBE(), editor.AddIn(host::kConnectProgId)};
}

// An editor of projects of components modules each (Project0 ... , the first one active), the
// add-in connected to the objects reach gives, its tree built and its tool window shown. Its
// watcher is stopped: the benchmarks call the tracking tick themselves.
class Workspace {
 public:
  Workspace(int projects, int components, const std::string& code, const Reach& reach = Directly)
      : server_(tools::RegisterTrevlin(editor)) {
    AddProjects(editor, projects, components, code);
    const EditorReach objects = reach(editor);
    connection_ = server_->CreateConnection(host::kConnectProgId);
    connection_->OnConnection(objects.vbe, host::ext_cm_AfterStartup, objects.addIn);
    // The watcher's first tick reads the host's name and the active file, builds the tree and
    // shows the window.
    editor.clock().Advance(addin::frmTimer::kInterval);
    server_->global().gTimerForm->SetInterval(0);
    const Ref<host::Window> toolWindow = server_->global().gToolWindow;
    const Ref<sim::SimWindow> window =
        toolWindow ? editor.ToolWindow(toolWindow->Caption()) : nullptr;
    if (window) doc_ = RefCast<addin::docTrevlin>(Ref<Object>(window->tool().document));
    if (!doc_) throw std::runtime_error("the add-in's connection made no tool window");
    // The add-in knows its document by the object CreateToolWindow hands back; through COM the
    // simulated document comes back as another object, so the watcher's build did not reach it.
    if (!doc_->Initialized()) doc_->Initialize(true);
  }
  ~Workspace() { connection_->OnDisconnection(host::ext_dm_HostShutdown); }
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  addin::docTrevlin& Doc() const { return *doc_; }
  Ref<sim::SimComponent> Module(int c) const {
    return editor.Component("Project0", "Module" + std::to_string(c));
  }
  // The module as the add-in reaches it, through the objects it was handed.
  Ref<host::CodeModule> AddinModule(int c) const {
    return server_->global()
        .gVBE->VBProjects()
        ->Item(1)
        ->VBComponents()
        ->Item("Module" + std::to_string(c))
        ->CodeModule();
  }
  // Expands the component's node, which lists its procedures, as the user would.
  void List(int c) const {
    Ref<host::Node> node = Doc().state().tvProject->Nodes()->Item(
        "Project0(C:\\Work\\Project0.xlsm)..Module" + std::to_string(c));
    node->Parent()->SetExpanded(true);
    node->SetExpanded(true);
  }
  std::string SelectedKey() const {
    Ref<host::Node> node = Doc().state().tvProject->SelectedItem();
    return node ? node->Key() : std::string();
  }
  // Lists the component, puts the caret on the line in its focused code window and lets two
  // ticks select the line's node and settle. False when no node ends up selected.
  bool CaretAt(int c, int32_t line) {
    List(c);
    editor.FocusCodeWindow(Module(c));
    editor.SetCaret(Module(c), line, 1);
    Doc().tracking().Timer1_Timer();
    Doc().tracking().Timer1_Timer();
    return !SelectedKey().empty();
  }
  // Host calls made so far, counted on the simulated editor's side.
  int64_t HostCalls() { return editor.faults().Calls(); }

  sim::Editor editor;

 private:
  Ref<addin::TrevlinServer> server_;
  Ref<host::AddinConnection> connection_;
  Ref<addin::docTrevlin> doc_;
};

}  // namespace trevlin::bench
