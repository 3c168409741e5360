// The lookups of scenario commands, and the state the runner follows between commands.
#include "sim/scenario/scenario_context.h"

#include "sim/controls/sim_document_site.h"
#include "sim/editor/code_module.h"
#include "sim/editor/command_bars.h"
#include "sim/editor/component.h"
#include "sim/editor/components.h"
#include "sim/editor/editor.h"
#include "sim/editor/project.h"
#include "sim/editor/window.h"

namespace trevlin::sim {

void Fail(std::string message, std::string diff) {
  throw ScenarioFailed(std::move(message), std::move(diff));
}

Ref<SimProject> ScenarioContext::Project(std::string_view name) const {
  Ref<SimProject> project = editor.Project(name);
  if (project.IsNothing()) Fail("no open project is named " + std::string(name));
  return project;
}

Ref<SimComponent> ScenarioContext::Component(std::string_view project,
                                             std::string_view name) const {
  SimComponent* component = Project(project)->components().Find(name);
  if (component == nullptr) {
    Fail("the project " + std::string(project) + " has no component " + std::string(name));
  }
  return Ref<SimComponent>(component->shared_from_this());
}

SimCodeModule& ScenarioContext::Code(std::string_view project, std::string_view name) const {
  SimCodeModule* module = Component(project, name)->codeModule();
  if (module == nullptr) Fail(std::string(project) + "." + std::string(name) + " has no code");
  return *module;
}

SimWindow& ScenarioContext::ToolWindow() const {
  const auto& windows = editor.model().windows();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    if ((*it)->kind() == WindowKind::kTool && (*it)->alive()) return **it;
  }
  Fail("the editor has no tool window");
}

SimTreeView& ScenarioContext::Tree() const {
  SimWindow& window = ToolWindow();
  const Ref<SimDocumentSite> site = editor.DocumentSite(Ref<SimWindow>(window.shared_from_this()));
  if (site.IsNothing() || site->tree_view().IsNothing()) {
    Fail("the tool window " + window.caption() + " has no tree view");
  }
  return *site->tree_view();
}

SimToolbar& ScenarioContext::Toolbar() const {
  SimWindow& window = ToolWindow();
  const Ref<SimDocumentSite> site = editor.DocumentSite(Ref<SimWindow>(window.shared_from_this()));
  if (site.IsNothing() || site->toolbar().IsNothing()) {
    Fail("the tool window " + window.caption() + " has no toolbar");
  }
  return *site->toolbar();
}

void ScenarioContext::Observe() {
  SimWindow* active = editor.model().activeWindow();
  if (active != nullptr && active->kind() == WindowKind::kCode) {
    lastCodeWindow_ = active->shared_from_this();
  }
  if (editor.PopupsShown() != popupsSeen_) {
    popupsSeen_ = editor.PopupsShown();
    lastPopup_ = editor.model().openPopup();
  }
}

SimWindow* ScenarioContext::LastCodeWindow() const {
  const std::shared_ptr<SimWindow> window = lastCodeWindow_.lock();
  return window && window->alive() ? window.get() : nullptr;
}

}  // namespace trevlin::sim
