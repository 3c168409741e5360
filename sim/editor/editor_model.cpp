// The shared state of the simulated editor and its rules of activation and selection.
#include "sim/editor/editor_model.h"

#include <algorithm>

#include "host/command_bars.h"
#include "sim/editor/code_module.h"
#include "sim/editor/code_pane.h"
#include "sim/editor/command_bar_events.h"
#include "sim/editor/command_bars.h"
#include "sim/editor/component.h"
#include "sim/editor/components.h"
#include "sim/editor/project.h"
#include "sim/editor/window.h"

namespace trevlin::sim {

namespace {
constexpr std::string_view kMainCaption = "Microsoft Visual Basic for Applications";
}

EditorModel::EditorModel(FaultInjector& faults) : faults_(faults) {
  CreateWindow(WindowKind::kMain, std::string(kMainCaption), nullptr)->SetVisibleFlag(true);
  CreateWindow(WindowKind::kProject, "", nullptr)->SetVisibleFlag(true);
  CreateWindow(WindowKind::kProperties, "", nullptr)->SetVisibleFlag(true);
  activation_.push_back(windows_[0].get());
  activeWindow_ = windows_[0].get();
  commandBars_ = std::make_shared<SimCommandBars>(*this);
}

EditorModel::~EditorModel() = default;

std::shared_ptr<SimProject> EditorModel::OpenProject(const ProjectManifest& manifest) {
  auto project = std::make_shared<SimProject>(*this, manifest);
  projects_.push_back(project);
  if (activeProject_ == nullptr) activeProject_ = project.get();
  return project;
}

void EditorModel::CloseProject(SimProject& project) {
  for (const std::shared_ptr<SimComponent>& component : project.components().list()) {
    ForgetComponent(*component);
  }
  // Keeps the objects alive until they are marked removed.
  const std::shared_ptr<SimProject> closing = project.shared_from_this();
  std::erase_if(projects_, [&](const auto& p) { return p.get() == &project; });
  project.Remove();
  if (activeProject_ == &project) {
    activeProject_ = projects_.empty() ? nullptr : projects_.front().get();
  }
}

bool EditorModel::IsOpen(const SimProject& project) const {
  return std::any_of(projects_.begin(), projects_.end(),
                     [&](const auto& p) { return p.get() == &project; });
}

void EditorModel::SetActiveProject(SimProject* project) {
  if (project == activeProject_) return;
  activeProject_ = project;
  selected_ = nullptr;
}

void EditorModel::SelectComponent(SimComponent* component) {
  selected_ = component;
  if (component != nullptr) activeProject_ = &component->project();
}

void EditorModel::ForgetComponent(SimComponent& component) {
  if (SimCodeModule* module = component.codeModule()) {
    if (SimCodePane* pane = module->openPane()) DestroyWindow(pane->window());
  }
  if (SimWindow* designer = component.openDesignerWindow()) DestroyWindow(*designer);
  if (selected_ == &component) selected_ = nullptr;
}

std::shared_ptr<SimWindow> EditorModel::CreateWindow(WindowKind kind, std::string caption,
                                                     SimComponent* component) {
  auto window = std::make_shared<SimWindow>(*this, kind, std::move(caption), component);
  windows_.push_back(window);
  return window;
}

void EditorModel::Activate(SimWindow& window) {
  std::erase(activation_, &window);
  activation_.push_back(&window);
  activeWindow_ = &window;
  if (window.kind() == WindowKind::kCode) {
    activeCodePane_ = window.pane();
    SelectComponent(window.component());
  } else if (window.kind() == WindowKind::kDesigner) {
    SelectComponent(window.component());
  }
}

SimWindow* EditorModel::LastActivated(WindowKind kind) const {
  const auto it = std::find_if(activation_.rbegin(), activation_.rend(),
                               [&](const SimWindow* w) { return w->kind() == kind; });
  return it == activation_.rend() ? nullptr : *it;
}

void EditorModel::ShowWindow(SimWindow& window) {
  const bool wasHidden = !window.visible();
  window.SetVisibleFlag(true);
  Activate(window);
  if (wasHidden && window.tool().raiseShow) {
    Notify("Show of the tool window " + window.caption(), window.tool().raiseShow);
  }
}

void EditorModel::HideWindow(SimWindow& window) {
  if (!window.visible()) return;
  window.SetVisibleFlag(false);
  std::erase(activation_, &window);
  if (activeWindow_ == &window) {
    activeWindow_ = nullptr;
    if (!activation_.empty()) Activate(*activation_.back());
  }
  if (window.pane() != nullptr && activeCodePane_ == window.pane()) {
    const SimWindow* code = LastActivated(WindowKind::kCode);
    activeCodePane_ = code != nullptr ? code->pane() : nullptr;
  }
  if (window.tool().raiseHide) {
    Notify("Hide of the tool window " + window.caption(), window.tool().raiseHide);
  }
}

void EditorModel::DestroyWindow(SimWindow& window) {
  const std::shared_ptr<SimWindow> keep = window.shared_from_this();
  HideWindow(window);
  std::erase_if(windows_, [&](const auto& w) { return w.get() == &window; });
  window.Remove();
}

std::shared_ptr<SimWindow> EditorModel::CreateToolWindow(const Ref<host::AddIn>& addIn,
                                                         std::string_view progId,
                                                         std::string_view caption,
                                                         std::string_view positionKey,
                                                         Ref<Object>& document) {
  if (!createDocument) Raise(err::kCannotCreateObject, kEditorSource);
  ToolDocument tool = createDocument(addIn, progId);
  std::shared_ptr<SimWindow> window =
      CreateWindow(WindowKind::kTool, std::string(caption), nullptr);
  window->SetTool(tool, positionKey);
  if (tool.raiseInitialize) {
    Notify("Initialize of the document " + std::string(progId), tool.raiseInitialize);
  }
  document = tool.document;
  return window;
}

void EditorModel::Connected(const std::shared_ptr<SimCommandBarEvents>& events) {
  Disconnected(*events);
  events_.push_back(events);
}

void EditorModel::Disconnected(const SimCommandBarEvents& events) {
  std::erase_if(events_, [&](const std::weak_ptr<SimCommandBarEvents>& e) {
    const std::shared_ptr<SimCommandBarEvents> held = e.lock();
    return !held || held.get() == &events;
  });
}

void EditorModel::Click(SimCommandBarControl& control) {
  if (!control.enabled() || control.type() == host::msoControlPopup) return;
  const std::shared_ptr<SimCommandBarControl> keep = control.shared_from_this();
  std::vector<host::CommandBarClickHandler> handlers;
  for (const std::weak_ptr<SimCommandBarEvents>& e : events_) {
    const std::shared_ptr<SimCommandBarEvents> events = e.lock();
    if (events && &events->control() == &control && events->handler()) {
      handlers.push_back(events->handler());
    }
  }
  const Ref<host::CommandBarControl> sender(keep);
  bool handled = false;
  bool cancelDefault = false;
  for (const host::CommandBarClickHandler& handler : handlers) {
    Notify("Click of " + control.caption(), [&] { handler(sender, handled, cancelDefault); });
  }
  const EditorCommand command = control.command();
  if (cancelDefault || command == EditorCommand::kNone || !control.alive()) return;
  if (canRun && canRun(command) && runCommand) runCommand(command);
}

void EditorModel::Notify(std::string_view where, const std::function<void()>& call) {
  try {
    call();
  } catch (const RuntimeError& e) {
    failures_.push_back({std::string(where), e.error()});
  } catch (const std::exception& e) {
    failures_.push_back({std::string(where), Error{err::kUnspecified, "C++", e.what()}});
  } catch (...) {
    failures_.push_back(
        {std::string(where), Error{err::kUnspecified, "C++", "An exception of unknown type"}});
  }
}

}  // namespace trevlin::sim
