// The tool window's operations under Wine, on three kinds of control: the simulated ones, the
// Win32 ones of win/control in this process with the core on the simulated editor directly, and
// the real DLL through COM with its ActiveX control in the test host's container. The watcher's
// full rebuild of 20 projects of 500 components, expanding a component of 2,000 procedures, the
// steady tracking tick: each the median of several runs timed with QueryPerformanceCounter, the
// three kinds' runs taken in turn, with the host calls and the messages sent to the WC_TREEVIEW.
// Then the process's memory after building 200,000 nodes in a simulated and a Win32 tree view,
// each in a process of its own.
//
//   trevlin_win_controls_bench.exe                 all of it (the DLL registered for the run)
//   trevlin_win_controls_bench.exe --memory KIND [NODES]
//       one tree view (simulated or win32) of NODES nodes, 200,000 unless given
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "addin/trevlin_server.h"
#include "bench/large_tree.h"
#include "bench/tool_window_workspace.h"
#include "bench/win/median_time.h"
#include "sim/backend/tool_window_lookup.h"
#include "sim/controls/sim_tree_view.h"
#include "tests/win/com_backend/com_addin_server.h"
#include "tests/win/com_backend/com_tool_window_probe.h"
#include "tests/win/dll_registration.h"
#include "win/com/module_count.h"
#include "win/control/win_document_site.h"
#include "win/system/win_system.h"
#include "win/windows_api.h"

#include <psapi.h>

namespace trevlin::bench {
namespace {

// ---- Timing a single long operation ----

double Milliseconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) /
         static_cast<double>(frequency.QuadPart);
}

// ---- The messages the thread sends to its tree views ----

bool HasClass(HWND window, const wchar_t* name) {
  wchar_t found[32] = {};
  GetClassNameW(window, found, 32);
  return lstrcmpiW(found, name) == 0;
}

// For EnumChildWindows: the first tree view, into the HWND at found.
BOOL CALLBACK FindTree(HWND child, LPARAM found) {
  if (!HasClass(child, WC_TREEVIEWW)) return TRUE;
  *reinterpret_cast<HWND*>(found) = child;
  return FALSE;
}

// Counts, while it lives, every message sent to a tree view (by name where it is a TVM_), the
// TVN_GETDISPINFO callbacks the tree views send back, and the messages sent to toolbars.
class SentMessages {
 public:
  SentMessages() {
    current_ = this;
    hook_ = SetWindowsHookExW(WH_CALLWNDPROC, &SentMessages::Hook, nullptr, GetCurrentThreadId());
  }
  ~SentMessages() {
    UnhookWindowsHookEx(hook_);
    current_ = nullptr;
  }
  SentMessages(const SentMessages&) = delete;
  SentMessages& operator=(const SentMessages&) = delete;

  // Per repetition: the tree's messages, most first, and the rest.
  std::string Summary(int repetitions) const {
    std::vector<std::pair<int64_t, UINT>> ordered;
    int64_t total = 0;
    for (const auto& [message, count] : tree_) {
      ordered.emplace_back(count, message);
      total += count;
    }
    std::sort(ordered.rbegin(), ordered.rend());
    const auto per = [repetitions](int64_t count) {
      return static_cast<double>(count) / repetitions;
    };
    char line[96];
    std::snprintf(line, sizeof line, "%.0f to the tree:", per(total));
    std::string text = line;
    for (const auto& [count, message] : ordered) {
      std::snprintf(line, sizeof line, " %s %.0f", NameOf(message).c_str(), per(count));
      text += line;
    }
    std::snprintf(line, sizeof line, "; %.0f TVN_GETDISPINFO; %.0f to the toolbar", per(dispInfo_),
                  per(toolbar_));
    return text + line;
  }

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && current_) current_->Count(*reinterpret_cast<CWPSTRUCT*>(lParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  void Count(const CWPSTRUCT& sent) {
    if (sent.message == WM_NOTIFY) {
      const auto* header = reinterpret_cast<const NMHDR*>(sent.lParam);
      if (header->code == TVN_GETDISPINFOW) ++dispInfo_;
      return;
    }
    if (Is(trees_, sent.hwnd, WC_TREEVIEWW)) {
      ++tree_[sent.message];
    } else if (Is(toolbars_, sent.hwnd, TOOLBARCLASSNAMEW)) {
      ++toolbar_;
    }
  }

  static bool Is(std::map<HWND, bool>& known, HWND window, const wchar_t* className) {
    const auto found = known.find(window);
    if (found != known.end()) return found->second;
    return known[window] = HasClass(window, className);
  }

  static std::string NameOf(UINT message) {
    static const std::map<UINT, const char*> kNames = {
        {TVM_INSERTITEMW, "TVM_INSERTITEM"},
        {TVM_DELETEITEM, "TVM_DELETEITEM"},
        {TVM_EXPAND, "TVM_EXPAND"},
        {TVM_GETITEMRECT, "TVM_GETITEMRECT"},
        {TVM_SETINDENT, "TVM_SETINDENT"},
        {TVM_SETIMAGELIST, "TVM_SETIMAGELIST"},
        {TVM_GETNEXTITEM, "TVM_GETNEXTITEM"},
        {TVM_SELECTITEM, "TVM_SELECTITEM"},
        {TVM_GETITEMW, "TVM_GETITEM"},
        {TVM_SETITEMW, "TVM_SETITEM"},
        {TVM_HITTEST, "TVM_HITTEST"},
        {TVM_SORTCHILDRENCB, "TVM_SORTCHILDRENCB"},
        {TVM_ENSUREVISIBLE, "TVM_ENSUREVISIBLE"},
        {TVM_SETITEMHEIGHT, "TVM_SETITEMHEIGHT"},
        {WM_SETREDRAW, "WM_SETREDRAW"},
        {WM_WINDOWPOSCHANGING, "WM_WINDOWPOSCHANGING"},
        {WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED"},
        {WM_NCCALCSIZE, "WM_NCCALCSIZE"},
        {WM_MOVE, "WM_MOVE"},
        {WM_SIZE, "WM_SIZE"},
        {WM_ERASEBKGND, "WM_ERASEBKGND"},
        {WM_NCPAINT, "WM_NCPAINT"},
        {WM_NCHITTEST, "WM_NCHITTEST"},
        {WM_SETCURSOR, "WM_SETCURSOR"},
        {WM_MOUSEACTIVATE, "WM_MOUSEACTIVATE"},
    };
    const auto found = kNames.find(message);
    if (found != kNames.end()) return found->second;
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%04X", message);
    return hex;
  }

  static inline SentMessages* current_ = nullptr;
  HHOOK hook_ = nullptr;
  std::map<HWND, bool> trees_, toolbars_;
  std::map<UINT, int64_t> tree_;
  int64_t dispInfo_ = 0;
  int64_t toolbar_ = 0;
};

void PumpMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// ---- The Win32 controls in this process ----

// The core's server with each document on the Win32 controls of win/control, in a top-level
// window that shows and hides with the editor's tool window, as the DLL's ActiveX control puts
// them in the editor's: the same controls, the core reaching the editor without COM.
class Win32Controls : public host::AddinServer {
 public:
  explicit Win32Controls(sim::Editor& editor)
      : editor_(editor), core_(MakeRef<addin::TrevlinServer>(editor.SystemRef())) {}
  ~Win32Controls() override {
    for (const Document& document : documents_) {
      document.site->Close();
      DestroyWindow(document.frame);
    }
  }

  Ref<host::AddinConnection> CreateConnection(std::string_view progId) override {
    return core_->CreateConnection(progId);
  }

  // The document has the identity of the editor's site, as the control has the identity of the
  // editor's object for it.
  Ref<Object> CreateDocument(std::string_view progId,
                             const Ref<host::DocumentSite>& editorSite) override {
    HWND frame = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 316, 499, nullptr,
                                 nullptr, nullptr, nullptr);
    const auto site = MakeRef<win::WinDocumentSite>(editorSite->Identity(), editor_.SystemRef());
    Ref<Object> document = core_->CreateDocument(progId, site);
    site->Open(frame, RECT{0, 0, 300, 460});
    host::DocumentEvents events;
    events.Initialize = [site] { site->RaiseInitialize(); };
    events.Show = [frame, site] {
      ShowWindow(frame, SW_SHOWNA);
      site->CheckVisibility();
    };
    events.Hide = [frame, site] {
      ShowWindow(frame, SW_HIDE);
      site->CheckVisibility();
    };
    editorSite->SetEvents(std::move(events));
    documents_.push_back({frame, site});
    return document;
  }

 private:
  struct Document {
    HWND frame;
    Ref<win::WinDocumentSite> site;
  };
  sim::Editor& editor_;
  Ref<addin::TrevlinServer> core_;
  std::vector<Document> documents_;
};

// ---- The three kinds of control ----

// One workspace on one kind of control: how it is made, how a component is expanded and
// collapsed there, what lets its windows catch up, and what it counts.
class Face {
 public:
  virtual ~Face() = default;
  virtual const char* Name() const = 0;
  virtual std::unique_ptr<ToolWindowWorkspace> Make(int projects, int components,
                                                    const std::string& code, Snapshot snapshot) = 0;
  virtual void SetExpanded(ToolWindowWorkspace& workspace, const std::string& key, bool expanded) {
    workspace.Tree()->Nodes()->Item(key)->SetExpanded(expanded);
    Pump();
  }
  virtual void Pump() {}
  // What the tree holds now, to show that an operation did its work.
  virtual int32_t NodeCount(ToolWindowWorkspace& workspace) {
    return workspace.Tree()->Nodes()->Count();
  }
  virtual std::string SelectedKey(ToolWindowWorkspace& workspace) {
    const Ref<host::Node> selected = workspace.Tree()->SelectedItem();
    return selected ? selected->Key() : "(none)";
  }
  // IDispatch calls made so far: none but through COM.
  virtual int64_t Invokes() const { return 0; }
  virtual void Close(std::unique_ptr<ToolWindowWorkspace> workspace) { workspace.reset(); }
};

class SimulatedFace : public Face {
 public:
  const char* Name() const override { return "simulated"; }
  std::unique_ptr<ToolWindowWorkspace> Make(int projects, int components, const std::string& code,
                                            Snapshot snapshot) override {
    return std::make_unique<ToolWindowWorkspace>(projects, components, code, snapshot);
  }
};

class Win32Face : public Face {
 public:
  const char* Name() const override { return "Win32"; }
  std::unique_ptr<ToolWindowWorkspace> Make(int projects, int components, const std::string& code,
                                            Snapshot snapshot) override {
    auto workspace = std::make_unique<ToolWindowWorkspace>(
        projects, components, code, snapshot,
        [](sim::Editor& editor) { return MakeRef<Win32Controls>(editor); });
    Pump();
    return workspace;
  }
  void Pump() override { PumpMessages(); }
};

// The user expands by clicking the mark, as the scenarios through the DLL do.
class DllFace : public Face {
 public:
  const char* Name() const override { return "real DLL"; }
  std::unique_ptr<ToolWindowWorkspace> Make(int projects, int components, const std::string& code,
                                            Snapshot snapshot) override {
    auto workspace = std::make_unique<ToolWindowWorkspace>(
        projects, components, code, snapshot, [this](sim::Editor& editor) {
          server_ = MakeRef<testing::ComAddinServer>(editor);
          return server_;
        });
    probe_ = std::make_unique<testing::ComToolWindowProbe>(workspace->editor, *server_);
    Pump();
    return workspace;
  }
  void SetExpanded(ToolWindowWorkspace&, const std::string& key, bool expanded) override {
    if (expanded) {
      probe_->Expand(key);
    } else {
      probe_->Collapse(key);
    }
  }
  void Pump() override { probe_->Pump(); }
  // The items of the tree window in the tool window's container.
  int32_t NodeCount(ToolWindowWorkspace& workspace) override {
    testing::ToolWindowContainer* container =
        server_->ContainerOf(sim::LastToolWindow(workspace.editor).tool().document);
    HWND tree = nullptr;
    EnumChildWindows(container ? container->frame() : nullptr, &FindTree,
                     reinterpret_cast<LPARAM>(&tree));
    return tree ? static_cast<int32_t>(SendMessageW(tree, TVM_GETCOUNT, 0, 0)) : -1;
  }
  std::string SelectedKey(ToolWindowWorkspace&) override {
    return probe_->SelectedKey().value_or("(none)");
  }
  int64_t Invokes() const override { return server_->exposure()->calls(); }
  // Disconnected and its windows closed while the editor and its clock are still there.
  void Close(std::unique_ptr<ToolWindowWorkspace> workspace) override {
    workspace->editor.Shutdown();
    probe_->Pump();
    server_->CloseWindows();
    probe_.reset();
    server_ = nullptr;
    workspace.reset();
  }

 private:
  Ref<testing::ComAddinServer> server_;
  std::unique_ptr<testing::ComToolWindowProbe> probe_;
};

// ---- The operations ----

void Row(Face& face, const char* operation, double ms, ToolWindowWorkspace& workspace,
         const std::function<void()>& once, int repetitions) {
  const int64_t calls = workspace.editor.faults().Calls();
  const int64_t invokes = face.Invokes();
  std::string messages;
  {
    SentMessages sent;
    for (int i = 0; i < repetitions; ++i) once();
    messages = sent.Summary(repetitions);
  }
  const double perCalls =
      static_cast<double>(workspace.editor.faults().Calls() - calls) / repetitions;
  const double perInvokes = static_cast<double>(face.Invokes() - invokes) / repetitions;
  std::printf("%-9s %-8s %9.3f ms %7.0f host calls %7.0f Invoke, %d nodes after; %s\n", face.Name(),
              operation, ms, perCalls, perInvokes, face.NodeCount(workspace), messages.c_str());
  std::fflush(stdout);
}

using Faces = std::vector<Face*>;

// One workspace of one shape for each face, closed by its face.
class Workspaces {
 public:
  Workspaces(const Faces& faces, int projects, int components, const std::string& code,
             Snapshot snapshot)
      : faces_(faces) {
    for (Face* face : faces) each.push_back(face->Make(projects, components, code, snapshot));
  }
  ~Workspaces() {
    for (size_t i = 0; i < faces_.size(); ++i) faces_[i]->Close(std::move(each[i]));
  }
  Workspaces(const Workspaces&) = delete;
  Workspaces& operator=(const Workspaces&) = delete;

  std::vector<std::unique_ptr<ToolWindowWorkspace>> each;

 private:
  const Faces& faces_;
};

// Each face's path: the operation in its workspace, then its windows catching up.
std::vector<std::function<void()>> Paths(const Faces& faces, Workspaces& workspaces,
                                         void (ToolWindowWorkspace::*operation)()) {
  std::vector<std::function<void()>> paths;
  for (size_t i = 0; i < faces.size(); ++i) {
    paths.push_back([&faces, &workspaces, i, operation] {
      (*workspaces.each[i].*operation)();
      faces[i]->Pump();
    });
  }
  return paths;
}

void Rebuild(const Faces& faces) {
  Workspaces workspaces(faces, 20, 500, ModuleCode(3, 6), Snapshot::kNeverMatches);
  const std::vector<std::function<void()>> rebuilds =
      Paths(faces, workspaces, &ToolWindowWorkspace::Rebuild);
  const std::vector<double> us = MicrosecondsPerRepetition(1, rebuilds);
  for (size_t i = 0; i < faces.size(); ++i) {
    Row(*faces[i], "rebuild", us[i] / 1000, *workspaces.each[i], rebuilds[i], 1);
  }
}

// Each expansion after a collapse of its own, the two timed apart.
void Expand(const Faces& faces) {
  Workspaces workspaces(faces, 1, 1, LargeModule(), Snapshot::kMatches);
  const std::string key = ToolWindowWorkspace::ComponentKey(0);
  std::vector<std::function<void()>> paths;
  for (size_t i = 0; i < faces.size(); ++i) {
    faces[i]->SetExpanded(*workspaces.each[i], ToolWindowWorkspace::FolderKey(), true);
    paths.push_back([&, i] { faces[i]->SetExpanded(*workspaces.each[i], key, false); });
    paths.push_back([&, i] { faces[i]->SetExpanded(*workspaces.each[i], key, true); });
  }
  const std::vector<double> us = MicrosecondsPerRepetition(1, paths);
  for (size_t i = 0; i < faces.size(); ++i) {
    paths[2 * i]();
    Row(*faces[i], "expand", us[2 * i + 1] / 1000, *workspaces.each[i], paths[2 * i + 1], 1);
  }
}

// Single ticks: their median is the tracking tick alone, the watcher's steady tick coming on
// every fifth. The counts are a mean over ten ticks.
void Tick(const Faces& faces) {
  Workspaces workspaces(faces, 20, 500, ModuleCode(3, 6), Snapshot::kMatches);
  for (size_t i = 0; i < faces.size(); ++i) {
    workspaces.each[i]->CaretAt(250, 9);
    faces[i]->Pump();
  }
  const std::vector<std::function<void()>> ticks =
      Paths(faces, workspaces, &ToolWindowWorkspace::Tick);
  const std::vector<double> us = MicrosecondsPerRepetition(1, ticks);
  for (size_t i = 0; i < faces.size(); ++i) {
    Row(*faces[i], "tick", us[i] / 1000, *workspaces.each[i], ticks[i], 10);
    std::printf("%-9s tick     selected %s\n", faces[i]->Name(),
                faces[i]->SelectedKey(*workspaces.each[i]).c_str());
  }
}

// ---- Memory ----

struct Memory {
  double privateMb = 0;
  double workingSetMb = 0;
};

// Private bytes as the address space holds them, committed and private to the process (Wine
// leaves the counters' PrivateUsage at 0), and the working set.
Memory ProcessMemory() {
  Memory memory;
  MEMORY_BASIC_INFORMATION region{};
  for (const char* address = nullptr;
       VirtualQuery(address, &region, sizeof region) == sizeof region;
       address = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
    if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) {
      memory.privateMb += static_cast<double>(region.RegionSize) / (1 << 20);
    }
  }
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  memory.workingSetMb = static_cast<double>(counters.WorkingSetSize) / (1 << 20);
  return memory;
}

// The tree view alone, nodes added through host::TreeView, the Win32 one into its open window,
// which then paints.
int MeasureMemory(const std::string& kind, int64_t nodes) {
  sim::FaultInjector faults;
  HWND frame = nullptr;
  std::unique_ptr<win::WinDocumentSite> site;
  Ref<host::TreeView> tree;
  if (kind == "simulated") {
    tree = MakeRef<sim::SimTreeView>(faults, 0x10010);
  } else if (kind == "win32") {
    frame = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 316, 499,
                            nullptr, nullptr, nullptr, nullptr);
    site =
        std::make_unique<win::WinDocumentSite>(frame, MakeRef<win::WinSystem>(win::ThisModule()));
    tree = site->CreateTreeView();
    site->Open(frame, RECT{0, 0, 300, 460});
    PumpMessages();
  } else {
    std::fprintf(stderr, "--memory takes simulated or win32, not %s\n", kind.c_str());
    return 2;
  }
  const Memory before = ProcessMemory();
  LARGE_INTEGER start, end;
  QueryPerformanceCounter(&start);
  FillLargeTree(*tree, nodes, false, nullptr);
  const int32_t count = tree->Nodes()->Count();
  PumpMessages();
  QueryPerformanceCounter(&end);
  const Memory after = ProcessMemory();
  std::printf(
      "%-9s %d nodes in %.0f ms: private bytes +%.1f MB (%.0f bytes a node, %.1f MB in all), "
      "working set +%.1f MB (%.1f MB)\n",
      kind == "win32" ? "Win32" : "simulated", count, Milliseconds(start, end),
      after.privateMb - before.privateMb,
      (after.privateMb - before.privateMb) * (1 << 20) / static_cast<double>(count),
      after.privateMb, after.workingSetMb - before.workingSetMb, after.workingSetMb);
  std::fflush(stdout);
  tree = nullptr;
  site.reset();
  if (frame) DestroyWindow(frame);
  return 0;
}

// Each tree in a fresh process: what one freed, the other would reuse.
void MemoryInChildProcess(const std::wstring& kind, int64_t nodes) {
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring command =
      L"\"" + std::wstring(self) + L"\" --memory " + kind + L" " + std::to_wstring(nodes);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &startup, &process)) {
    std::printf("could not start %ls\n", command.c_str());
    return;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

int RunAll() {
  std::printf("%d-bit, median of %d runs, the faces' runs in turn\n",
              static_cast<int>(sizeof(void*) * 8), kRuns);
  testing::RegisteredDll dll(testing::BuiltDll());
  if (!dll.ok()) {
    std::fprintf(stderr, "the DLL did not register\n");
    return 1;
  }
  SimulatedFace simulated;
  Win32Face win32;
  DllFace throughCom;
  const Faces faces = {&simulated, &win32, &throughCom};
  Rebuild(faces);
  Expand(faces);
  Tick(faces);
  // The Win32 tree at a tenth of the size too: how its cost grows with the number of items.
  MemoryInChildProcess(L"simulated", kLargeTree);
  MemoryInChildProcess(L"win32", kLargeTree / 10);
  MemoryInChildProcess(L"win32", kLargeTree);
  return 0;
}

}  // namespace
}  // namespace trevlin::bench

int main(int argc, char** argv) {
  OleInitialize(nullptr);
  int status = 0;
  try {
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--memory") == 0) {
      status = trevlin::bench::MeasureMemory(
          argv[2], argc == 4 ? std::atoll(argv[3]) : trevlin::bench::kLargeTree);
    } else {
      status = trevlin::bench::RunAll();
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "failed: %s\n", e.what());
    status = 1;
  }
  OleUninitialize();
  return status;
}
