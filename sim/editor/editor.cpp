// The simulated editor: its parts, its add-ins' lifecycle, and the user's actions on it.
#include "sim/editor/editor.h"

#include <algorithm>

#include "runtime/text.h"
#include "sim/controls/sim_document_site.h"
#include "sim/editor/code_module.h"
#include "sim/editor/code_pane.h"
#include "sim/editor/command_bars.h"
#include "sim/editor/component.h"
#include "sim/editor/components.h"
#include "sim/editor/editor_bars.h"
#include "sim/editor/line_text.h"
#include "sim/editor/model_dump.h"
#include "sim/editor/new_component.h"
#include "sim/editor/project.h"
#include "sim/editor/vbe.h"
#include "sim/editor/window.h"
#include "sim/vba_names.h"
#include "vba/documents/office_document.h"
#include "vba/files/file_error.h"
#include "vba/files/utf8_path.h"

namespace trevlin::sim {

namespace {

// The object of a handle the caller passes in; one that has left the editor raises 440.
template <class T>
T& Live(const Ref<T>& object) {
  T& live = *object;
  if (!live.alive()) {
    Raise(err::kAutomation, kEditorSource, "The object has been removed from the editor");
  }
  return live;
}

SimCodeModule& CodeOf(const Ref<SimComponent>& component) {
  SimCodeModule* module = Live(component).codeModule();
  if (module == nullptr) {
    Raise(err::kInvalidCall, kEditorSource, component->name() + " has no code module");
  }
  return *module;
}

}  // namespace

Editor::Editor()
    : system_(std::make_shared<SimSystem>(faults_, clock_, user_)),
      model_(std::make_unique<EditorModel>(faults_)),
      vbe_(std::make_shared<SimVBE>(*model_)),
      commands_(
          std::make_unique<EditorCommands>(*model_, *system_, [this] { return AskProcedure(); })) {
  AddEditorBars(*model_);
  model_->canRun = [this](EditorCommand command) { return CanRun(*model_, command); };
  model_->runCommand = [this](EditorCommand command) { commands_->Run(command); };
  model_->readClipboard = [this] { return system_->Clipboard(); };
  model_->writeClipboard = [this](std::string text) { system_->SetClipboard(std::move(text)); };
  model_->createDocument = [this](const Ref<host::AddIn>& addIn, std::string_view progId) {
    return CreateDocument(addIn, progId);
  };
}

Editor::~Editor() {
  Shutdown();
  // A tool window's document may hold its window: let go of it so neither outlives the editor.
  for (const std::shared_ptr<SimWindow>& window : model_->windows()) window->SetTool({}, "");
}

Ref<host::VBE> Editor::VBE() const {
  return Ref<host::VBE>(vbe_);
}

Ref<host::System> Editor::SystemRef() const {
  return Ref<host::System>(system_);
}

// Add-ins.

Editor::Addin* Editor::Find(std::string_view progId) const {
  const auto it = std::find_if(addins_.begin(), addins_.end(),
                               [&](const auto& a) { return EqualsIgnoreCase(a->progId, progId); });
  return it == addins_.end() ? nullptr : it->get();
}

void Editor::RegisterAddin(std::string_view progId, Ref<host::AddinServer> server, AddinInfo info) {
  if (Find(progId) != nullptr) {
    Raise(err::kInvalidCall, kEditorSource, std::string(progId) + " is registered already");
  }
  system_->SetStringTable(info.strings);
  auto addin = std::make_unique<Addin>();
  addin->progId = std::string(progId);
  addin->server = std::move(server);
  addin->info = std::move(info);
  addin->addIn = std::make_shared<SimAddIn>(*model_, addin->progId);
  addins_.push_back(std::move(addin));
}

bool Editor::ConnectAddin(Addin& addin, int32_t mode) {
  if (!addin.connection.IsNothing()) return true;
  const size_t failures = model_->failures().size();
  Ref<host::AddinConnection> connection;
  model_->Notify("CreateConnection of " + addin.progId,
                 [&] { connection = addin.server->CreateConnection(addin.progId); });
  if (connection.IsNothing()) return false;
  const Ref<host::AddIn> addIn(addin.addIn);
  model_->Notify("OnConnection of " + addin.progId,
                 [&] { connection->OnConnection(Ref<host::VBE>(vbe_), mode, addIn); });
  // A failed OnConnection leaves the add-in unloaded, as Office hosts release it.
  if (model_->failures().size() != failures) return false;
  addin.connection = connection;
  connected_.push_back(&addin);
  return true;
}

void Editor::DisconnectAddin(Addin& addin, int32_t mode) {
  if (addin.connection.IsNothing()) return;
  const Ref<host::AddinConnection> connection = std::move(addin.connection);
  addin.connection = nullptr;
  std::erase(connected_, &addin);
  model_->Notify("OnDisconnection of " + addin.progId, [&] { connection->OnDisconnection(mode); });
}

void Editor::Start() {
  std::vector<Addin*> started;
  for (const std::unique_ptr<Addin>& addin : addins_) {
    if ((addin->info.loadBehavior & 1) != 0 && ConnectAddin(*addin, host::ext_cm_Startup)) {
      started.push_back(addin.get());
    }
  }
  for (Addin* addin : started) {
    if (addin->connection.IsNothing()) continue;
    const Ref<host::AddinConnection> connection = addin->connection;
    model_->Notify("OnStartupComplete of " + addin->progId,
                   [&] { connection->OnStartupComplete(); });
  }
}

bool Editor::Connect(std::string_view progId) {
  Addin* addin = Find(progId);
  if (addin == nullptr) {
    Raise(err::kCannotCreateObject, kEditorSource, std::string(progId) + " is not registered");
  }
  return ConnectAddin(*addin, host::ext_cm_AfterStartup);
}

void Editor::Disconnect(std::string_view progId) {
  if (Addin* addin = Find(progId)) DisconnectAddin(*addin, host::ext_dm_UserClosed);
}

void Editor::Shutdown() {
  const std::vector<Addin*> connected = connected_;
  for (Addin* addin : connected) {
    const Ref<host::AddinConnection> connection = addin->connection;
    if (connection.IsNothing()) continue;
    model_->Notify("OnBeginShutdown of " + addin->progId, [&] { connection->OnBeginShutdown(); });
  }
  for (Addin* addin : connected) DisconnectAddin(*addin, host::ext_dm_HostShutdown);
}

bool Editor::IsConnected(std::string_view progId) const {
  const Addin* addin = Find(progId);
  return addin != nullptr && !addin->connection.IsNothing();
}

std::vector<std::string> Editor::AddinProgIds() const {
  std::vector<std::string> progIds;
  for (const std::unique_ptr<Addin>& addin : addins_) progIds.push_back(addin->progId);
  return progIds;
}

Ref<host::AddIn> Editor::AddIn(std::string_view progId) const {
  const Addin* addin = Find(progId);
  if (addin == nullptr) return nullptr;
  return Ref<host::AddIn>(addin->addIn);
}

std::optional<std::string> Editor::AskProcedure() {
  ScriptedUser::DialogRecord dialog;
  dialog.title = "Add Procedure";
  user_.OpenDialog(std::move(dialog));
  std::optional<std::vector<std::string>> choice = user_.NextChoice();
  if (!choice || choice->empty()) {
    user_.CloseDialog({}, false);
    return std::nullopt;
  }
  std::string answer = choice->front();
  user_.CloseDialog(std::move(*choice), true);
  return answer;
}

// Projects.

Ref<SimProject> Editor::NewProject(std::string_view name, std::string_view fileName,
                                   std::string_view host, bool locked) {
  ProjectManifest manifest;
  manifest.name = std::string(name);
  manifest.file_name = std::string(fileName);
  manifest.host = std::string(host);
  manifest.locked = locked;
  return Ref<SimProject>(model_->OpenProject(manifest));
}

OpenedProject Editor::OpenProjectFolder(const std::filesystem::path& dir,
                                        const ProjectOverrides& overrides) {
  return OpenProject(ReadProjectFolder(dir, overrides));
}

OpenedProject Editor::OpenProject(ProjectFolder folder) {
  OpenedProject opened{Ref<SimProject>(model_->OpenProject(folder.manifest)),
                       std::move(folder.problems)};
  SimComponents& components = opened.project->components();
  for (FolderComponent& file : folder.components) {
    // The reader gave every component a name the project takes; a failure here costs only the
    // file all the same.
    try {
      components.Add(
          std::move(file.component),
          {PathToUtf8(folder.folder / PathFromUtf8(file.file_name)), file.first_code_line});
    } catch (const RuntimeError& e) {
      opened.problems.push_back({file.file_name, e.error()});
    }
  }
  return opened;
}

OpenedProject Editor::OpenDocument(const std::filesystem::path& path,
                                   const ProjectOverrides& overrides) {
  return OpenDocument(ReadOfficeDocument(path), overrides);
}

OpenedProject Editor::OpenDocument(OfficeDocument document, const ProjectOverrides& overrides) {
  VbaProject& read = document.project;
  ProjectManifest manifest;
  manifest.name = overrides.name.value_or(read.name);
  manifest.file_name = overrides.fileName.value_or(document.file_name);
  manifest.host = overrides.host.value_or(document.host);
  manifest.locked = overrides.locked.value_or(read.locked);
  OpenedProject opened{Ref<SimProject>(model_->OpenProject(manifest)), {}};
  // A module read with a loss is there, with its text: a note, as nothing is left out.
  for (const ModuleProblem& problem : read.problems) {
    opened.problems.push_back(
        {problem.module,
         Error{problem.left_out ? kInvalidFileFormat : 0, std::string(kRuntimeSource),
               "module " + problem.module + ": " + problem.what},
         !problem.left_out});
  }
  SimComponents& components = opened.project->components();
  for (ComponentFile& component : read.components) {
    if (components.Find(component.name) != nullptr) {
      opened.problems.push_back(
          {component.name, Error{err::kInvalidCall, std::string(kEditorSource),
                                 "module " + component.name + ": a second module of that name"}});
      continue;
    }
    GiveExportHeader(component);
    // Its path names the document and the module; its lines are the module's own, from 1.
    const std::string module_path = PathToUtf8(PathFromUtf8(document.path) / PathFromUtf8(component.name));
    components.Add(std::move(component), {module_path, 1, true});
  }
  return opened;
}

void Editor::CloseProject(const Ref<SimProject>& project) {
  if (model_->IsOpen(*project)) model_->CloseProject(*project);
}

void Editor::RenameProject(const Ref<SimProject>& project, std::string_view name) {
  Live(project).SetName(std::string(name));
}

void Editor::SetProjectFile(const Ref<SimProject>& project, std::string_view fileName) {
  Live(project).SetFileName(std::string(fileName));
}

void Editor::SetFileNameError(const Ref<SimProject>& project, int32_t number) {
  Live(project).SetFileNameError(number);
}

void Editor::SetLocked(const Ref<SimProject>& project, bool locked) {
  Live(project).SetLocked(locked);
}

Ref<SimProject> Editor::Project(std::string_view name) const {
  for (const std::shared_ptr<SimProject>& project : model_->projects()) {
    if (EqualsIgnoreCase(project->name(), name)) return Ref<SimProject>(project);
  }
  return nullptr;
}

void Editor::SelectProject(const Ref<SimProject>& project) {
  model_->SetActiveProject(project.IsNothing() ? nullptr : &Live(project));
}

// Components.

Ref<SimComponent> Editor::AddComponent(const Ref<SimProject>& project, int32_t type,
                                       std::string_view name, std::string_view code) {
  SimComponents& components = Live(project).components();
  const std::string componentName =
      name.empty() ? components.FreeName(NameBase(type)) : std::string(name);
  ComponentFile file = NewComponentFile(type, componentName);
  if (!code.empty()) {
    if (!HasCodeModule(type)) {
      Raise(err::kInvalidCall, kEditorSource,
            "A component of type " + std::to_string(type) + " has no code module");
    }
    file.code = SplitLines(code);
  }
  return Ref<SimComponent>(components.Add(std::move(file)).shared_from_this());
}

Ref<SimComponent> Editor::ImportComponent(const Ref<SimProject>& project,
                                          std::string_view fileName) {
  return RefCast<SimComponent>(Live(project).components().Import(fileName));
}

void Editor::RemoveComponent(const Ref<SimComponent>& component) {
  if (component->alive()) component->collection().RemoveComponent(*component);
}

void Editor::RenameComponent(const Ref<SimComponent>& component, std::string_view name) {
  Live(component).collection().Rename(*component, name);
}

void Editor::SetMDIChild(const Ref<SimComponent>& component, bool mdiChild) {
  Live(component).SetMDIChild(mdiChild);
}

Ref<SimComponent> Editor::Component(std::string_view project, std::string_view component) const {
  const Ref<SimProject> owner = Project(project);
  if (owner.IsNothing()) return nullptr;
  SimComponent* found = owner->components().Find(component);
  if (found == nullptr) return nullptr;
  return Ref<SimComponent>(found->shared_from_this());
}

void Editor::SelectComponent(const Ref<SimComponent>& component) {
  model_->SelectComponent(component.IsNothing() ? nullptr : &Live(component));
}

// Code.

void Editor::ReplaceCode(const Ref<SimComponent>& component, std::string_view text) {
  SimCodeModule& module = CodeOf(component);
  module.Splice(0, module.lines().size(), text.empty() ? CodeLines{} : SplitLines(text));
}

void Editor::EditLines(const Ref<SimComponent>& component, int32_t start, int32_t count,
                       std::string_view text) {
  SimCodeModule& module = CodeOf(component);
  const auto size = static_cast<int32_t>(module.lines().size());
  if (start < 1 || count < 0 || start + count - 1 > size || start > size + 1) {
    Raise(err::kSubscriptOutOfRange, kEditorSource, "The lines are outside the module");
  }
  module.Splice(static_cast<size_t>(start - 1), static_cast<size_t>(count), SplitLines(text));
}

void Editor::SetCaret(const Ref<SimComponent>& component, int32_t line, int32_t column) {
  CodeOf(component).pane().Select({line, column, line, column});
}

void Editor::SetSelection(const Ref<SimComponent>& component, const host::Selection& selection) {
  CodeOf(component).pane().Select(selection);
}

// Windows.

void Editor::FocusCodeWindow(const Ref<SimComponent>& component) {
  model_->ShowWindow(CodeOf(component).pane().window());
}

void Editor::FocusDesigner(const Ref<SimComponent>& component) {
  if (!Live(component).hasDesigner()) {
    Raise(err::kInvalidCall, kEditorSource, component->name() + " has no designer");
  }
  model_->ShowWindow(component->designerWindow());
}

Ref<SimWindow> Editor::ToolWindow(std::string_view caption) const {
  for (const std::shared_ptr<SimWindow>& window : model_->windows()) {
    if (window->kind() == WindowKind::kTool && window->caption() == caption) {
      return Ref<SimWindow>(window);
    }
  }
  return nullptr;
}

void Editor::FocusWindow(const Ref<SimWindow>& window) {
  model_->ShowWindow(Live(window));
}

void Editor::UserClose(const Ref<SimWindow>& window) {
  Live(window).UserClose();
}

Ref<SimWindow> Editor::MainWindow() const {
  return Ref<SimWindow>(model_->mainWindow().shared_from_this());
}

Ref<SimWindow> Editor::ActiveWindow() const {
  SimWindow* window = model_->activeWindow();
  if (window == nullptr) return nullptr;
  return Ref<SimWindow>(window->shared_from_this());
}

// Command bars.

Ref<SimCommandBarControl> Editor::Control(std::string_view bar,
                                          std::initializer_list<std::string_view> captions) const {
  const SimCommandBar* current = model_->commandBars().Find(bar);
  SimCommandBarControl* control = nullptr;
  for (std::string_view caption : captions) {
    if (current == nullptr) return nullptr;
    control = current->controls().Find(caption);
    if (control == nullptr) return nullptr;
    current = control->menu();
  }
  if (control == nullptr) return nullptr;
  return Ref<SimCommandBarControl>(control->shared_from_this());
}

void Editor::UserClick(const Ref<SimCommandBarControl>& control) {
  control->UserClick();
}

Ref<SimCommandBar> Editor::OpenPopup() const {
  return Ref<SimCommandBar>(model_->openPopup());
}

void Editor::ClickPopupItem(std::initializer_list<std::string_view> captions) {
  const std::shared_ptr<SimCommandBar> popup = model_->openPopup();
  if (!popup || !popup->alive()) Raise(err::kInvalidCall, kEditorSource, "No popup is open");
  const SimCommandBar* current = popup.get();
  SimCommandBarControl* item = nullptr;
  for (std::string_view caption : captions) {
    item = current != nullptr ? current->controls().Find(caption) : nullptr;
    if (item == nullptr || !item->visible()) {
      Raise(err::kInvalidCall, kEditorSource,
            "The popup " + popup->name() + " shows no item " + std::string(caption));
    }
    current = item->menu();
  }
  if (item == nullptr) Raise(err::kInvalidCall, kEditorSource, "No item to pick");
  model_->SetOpenPopup(nullptr);
  item->UserClick();
}

void Editor::ClosePopup() {
  model_->SetOpenPopup(nullptr);
}

std::string Editor::dump() const {
  std::string text = DumpModel(*model_);
  for (const std::unique_ptr<Addin>& addin : addins_) {
    text += "Add-in " + addin->progId + " \"" + addin->info.friendlyName + "\" load behaviour " +
            std::to_string(addin->info.loadBehavior) +
            (addin->connection.IsNothing() ? " disconnected\n" : " connected\n");
  }
  for (const std::string& command : commands_->log()) text += "Command " + command + "\n";
  for (const ScriptedUser::BoxRecord& box : user_.boxes()) {
    text += "Box \"" + box.prompt + "\" answered " + std::to_string(box.answer) + "\n";
  }
  for (const std::string& unanswered : user_.Unanswered())
    text += "Unanswered " + unanswered + "\n";
  return text;
}

// The add-in instance's own server first, then the other registered ones, as COM finds any
// registered class by its ProgID.
ToolDocument Editor::CreateDocument(const Ref<host::AddIn>& addIn, std::string_view progId) {
  std::vector<Addin*> servers;
  for (const std::unique_ptr<Addin>& addin : addins_) {
    if (addin->addIn.get() == addIn.get()) {
      servers.insert(servers.begin(), addin.get());
    } else {
      servers.push_back(addin.get());
    }
  }
  for (Addin* addin : servers) {
    const auto site = MakeRef<SimDocumentSite>(faults_, clock_, system_->windowHandles());
    Ref<Object> document;
    try {
      document = addin->server->CreateDocument(progId, site);
    } catch (const RuntimeError& e) {
      if (e.error().number != err::kCannotCreateObject) throw;
      continue;
    } catch (const std::exception& e) {
      Raise(err::kUnspecified, "C++", e.what());
    }
    if (document.IsNothing()) continue;
    return ToolDocument{document, site, [site] { site->RaiseInitialize(); },
                        [site] { site->RaiseShow(); }, [site] { site->RaiseHide(); }};
  }
  Raise(err::kCannotCreateObject, kEditorSource,
        "ActiveX component can't create object: " + std::string(progId));
}

Ref<SimDocumentSite> Editor::DocumentSite(const Ref<SimWindow>& toolWindow) const {
  return RefCast<SimDocumentSite>(Ref<Object>(toolWindow->tool().site));
}

}  // namespace trevlin::sim
