// The editor driver's members, each one of the simulated editor's user actions or records.
#include "sim/backend/sim_editor_driver.h"

#include "scenario/scenario_failed.h"
#include "sim/backend/command_bar_captions.h"
#include "sim/backend/tool_window_lookup.h"
#include "sim/editor/components.h"
#include "sim/editor/editor.h"
#include "sim/vba_names.h"
#include "vba/documents/office_document.h"
#include "vba/files/code_page.h"
#include "vba/files/utf8_path.h"
#include "vba/source/project_source.h"

namespace trevlin::sim {

using scenario::Fail;

Ref<SimProject> SimEditorDriver::Project(std::string_view name) const {
  Ref<SimProject> project = editor_.Project(name);
  if (project.IsNothing()) Fail("no open project is named " + std::string(name));
  return project;
}

Ref<SimComponent> SimEditorDriver::Component(std::string_view project,
                                             std::string_view name) const {
  SimComponent* component = Project(project)->components().Find(name);
  if (component == nullptr) {
    Fail("the project " + std::string(project) + " has no component " + std::string(name));
  }
  return Ref<SimComponent>(component->shared_from_this());
}

SimCodeModule& SimEditorDriver::Code(std::string_view project, std::string_view name) const {
  SimCodeModule* module = Component(project, name)->codeModule();
  if (module == nullptr) Fail(std::string(project) + "." + std::string(name) + " has no code");
  return *module;
}

scenario::OpenedFolder SimEditorDriver::OpenProject(const std::filesystem::path& folder,
                                                    const scenario::ProjectOptions& options) {
  ProjectOverrides overrides;
  overrides.name = options.name;
  overrides.fileName = options.fileName;
  overrides.host = options.host;
  if (options.locked) overrides.locked = true;
  if (options.codePage) CodePage{*options.codePage};  // raises 5 for one the system lacks
  overrides.codePage = options.codePage;
  if (ClassifySource(folder) == SourceKind::kDocument) {
    scenario::OpenedFolder opened;
    for (const FileProblem& problem : editor_.OpenDocument(folder, overrides).problems) {
      opened.problems.push_back(problem.error.description);
    }
    return opened;
  }
  ProjectFolder read = ReadProjectFolder(folder, overrides);
  scenario::OpenedFolder opened;
  if (!read.has_component_files && !read.has_manifest && !read.nested.empty()) {
    opened.problems.push_back(PathToUtf8(folder) +
                              " holds no project of its own, only the projects below it, such as " +
                              PathToUtf8(read.nested.front()));
    return opened;
  }
  for (const FileProblem& problem : editor_.OpenProject(std::move(read)).problems) {
    (problem.note ? opened.notes : opened.problems).push_back(problem.error.description);
  }
  return opened;
}

void SimEditorDriver::NewProject(std::string_view name, std::string_view fileName,
                                 std::string_view host, bool locked) {
  editor_.NewProject(name, fileName, host, locked);
}

void SimEditorDriver::CloseProject(std::string_view project) {
  editor_.CloseProject(Project(project));
}

void SimEditorDriver::ActivateProject(std::string_view project) {
  editor_.SelectProject(Project(project));
}

void SimEditorDriver::RenameProject(std::string_view project, std::string_view name) {
  editor_.RenameProject(Project(project), name);
}

void SimEditorDriver::SetProjectFile(std::string_view project, std::string_view fileName) {
  editor_.SetProjectFile(Project(project), fileName);
}

std::optional<std::string> SimEditorDriver::ActiveProject() {
  const SimProject* project = editor_.model().activeProject();
  if (project == nullptr) return std::nullopt;
  return project->name();
}

void SimEditorDriver::AddComponent(std::string_view project, int32_t type, std::string_view name,
                                   bool mdiChild) {
  const Ref<SimComponent> component = editor_.AddComponent(Project(project), type, name);
  if (mdiChild) editor_.SetMDIChild(component, true);
}

void SimEditorDriver::ImportComponent(std::string_view project, std::string_view file) {
  editor_.ImportComponent(Project(project), file);
}

void SimEditorDriver::RemoveComponent(std::string_view project, std::string_view component) {
  editor_.RemoveComponent(Component(project, component));
}

void SimEditorDriver::RenameComponent(std::string_view project, std::string_view component,
                                      std::string_view name) {
  editor_.RenameComponent(Component(project, component), name);
}

std::vector<std::string> SimEditorDriver::CodeLines(std::string_view project,
                                                    std::string_view component) {
  return Code(project, component).lines().ToVector();
}

void SimEditorDriver::ReplaceCode(std::string_view project, std::string_view component,
                                  std::string_view text) {
  editor_.ReplaceCode(Component(project, component), text);
}

void SimEditorDriver::InsertLines(std::string_view project, std::string_view component,
                                  int32_t line, std::string_view text) {
  editor_.EditLines(Component(project, component), line, 0, text);
}

// Splice, since EditLines with no text leaves one empty line.
void SimEditorDriver::DeleteLines(std::string_view project, std::string_view component,
                                  int32_t line, int32_t count) {
  Code(project, component)
      .Splice(static_cast<std::size_t>(line - 1), static_cast<std::size_t>(count), {});
}

void SimEditorDriver::Select(std::string_view project, std::string_view component,
                             const host::Selection& selection) {
  const Ref<SimComponent> target = Component(project, component);
  editor_.FocusCodeWindow(target);
  editor_.SetSelection(target, selection);
}

std::optional<host::Selection> SimEditorDriver::PaneSelection(std::string_view project,
                                                              std::string_view component) {
  const SimCodePane* pane = Code(project, component).openPane();
  if (pane == nullptr) return std::nullopt;
  return pane->selection();
}

void SimEditorDriver::FocusLastCodeWindow() {
  const std::shared_ptr<SimWindow> window = lastCodeWindow_.lock();
  if (!window || !window->alive()) Fail("no code window has been active yet");
  editor_.FocusWindow(Ref<SimWindow>(window));
}

void SimEditorDriver::FocusToolWindow() {
  editor_.FocusWindow(Ref<SimWindow>(LastToolWindow(editor_).shared_from_this()));
}

void SimEditorDriver::FocusProjectWindow() {
  editor_.FocusWindow(Ref<SimWindow>(editor_.model().projectWindow().shared_from_this()));
}

void SimEditorDriver::CloseToolWindow() {
  editor_.UserClose(Ref<SimWindow>(LastToolWindow(editor_).shared_from_this()));
}

void SimEditorDriver::Start() {
  editor_.Start();
}

void SimEditorDriver::ConnectAddins() {
  for (const std::string& progId : editor_.AddinProgIds()) editor_.Connect(progId);
}

void SimEditorDriver::DisconnectAddins() {
  for (const std::string& progId : editor_.AddinProgIds()) editor_.Disconnect(progId);
}

void SimEditorDriver::ClickMenu(std::span<const std::string> captions) {
  SimCommandBarControl& control = MenuControl(editor_.model().commandBars(), captions);
  // The editor does nothing for a click on a disabled item; the user is told why.
  if (!control.enabled()) scenario::Fail(control.caption() + " is disabled");
  editor_.UserClick(Ref<SimCommandBarControl>(control.shared_from_this()));
}

scenario::MenuItemState SimEditorDriver::MenuItem(std::span<const std::string> captions) {
  const SimCommandBarControl& control = MenuControl(editor_.model().commandBars(), captions);
  return {control.enabled(), control.visible()};
}

void SimEditorDriver::ArmFault(std::string_view type, std::string_view member, int32_t number,
                               int32_t times, std::string_view description,
                               std::string_view source) {
  editor_.faults().Arm(type, member, number,
                       times == scenario::kFaultAlways ? FaultInjector::kAlways : times,
                       description, source);
}

void SimEditorDriver::ClearFaults() {
  editor_.faults().Clear();
}

std::vector<std::string> SimEditorDriver::CommandLog() {
  return editor_.CommandLog();
}

std::vector<scenario::CaughtFailure> SimEditorDriver::CaughtFailures() {
  std::vector<scenario::CaughtFailure> failures;
  for (const CaughtFailure& caught : editor_.Failures()) {
    failures.push_back({caught.where, caught.error});
  }
  return failures;
}

std::string SimEditorDriver::State() {
  return editor_.dump();
}

void SimEditorDriver::AfterCommand() {
  SimWindow* active = editor_.model().activeWindow();
  if (active != nullptr && active->kind() == WindowKind::kCode) {
    lastCodeWindow_ = active->shared_from_this();
  }
}

}  // namespace trevlin::sim
