// What each of the editor's commands does to the projects, components and windows.
#include "sim/editor/editor_commands.h"

#include "host/file_dialog_flags.h"
#include "runtime/text.h"
#include "sim/editor/code_module.h"
#include "sim/editor/code_pane.h"
#include "sim/editor/component.h"
#include "sim/editor/components.h"
#include "sim/editor/editor_model.h"
#include "sim/editor/new_component.h"
#include "sim/editor/project.h"
#include "sim/editor/window.h"
#include "sim/system/sim_system.h"

namespace trevlin::sim {

namespace {

struct NewProcedure {
  std::string name;
  std::vector<std::string> lines;
};

// The lines the Insert Procedure dialog adds for an answer; nothing for an answer it refuses.
std::optional<NewProcedure> ProcedureLines(std::string_view answer) {
  std::vector<std::string> words;
  for (const std::string& word : Split(answer, " ")) {
    if (!word.empty()) words.push_back(word);
  }
  std::string scope = "Public";
  std::string kind = "Sub";
  size_t i = 0;
  if (i < words.size() &&
      (EqualsIgnoreCase(words[i], "Public") || EqualsIgnoreCase(words[i], "Private"))) {
    scope = EqualsIgnoreCase(words[i++], "Public") ? "Public" : "Private";
  }
  if (i < words.size()) {
    for (const char* k : {"Sub", "Function", "Property"}) {
      if (EqualsIgnoreCase(words[i], k)) {
        kind = k;
        ++i;
        break;
      }
    }
  }
  if (i + 1 != words.size() || !IsVbaIdentifier(words[i], kMaxModuleNameLetters))
    return std::nullopt;
  const std::string& name = words[i];
  if (kind == "Property") {
    return NewProcedure{
        name,
        {scope + " Property Get " + name + "() As Variant", "", "End Property", "",
         scope + " Property Let " + name + "(ByVal vNewValue As Variant)", "", "End Property"}};
  }
  return NewProcedure{name, {scope + " " + kind + " " + name + "()", "", "End " + kind}};
}

}  // namespace

EditorCommands::EditorCommands(EditorModel& model, host::System& system,
                               std::function<std::optional<std::string>()> askProcedure)
    : model_(model), system_(system), askProcedure_(std::move(askProcedure)) {}

void EditorCommands::Log(EditorCommand command, const std::string& subject) {
  log_.push_back(std::string(CommandName(command)) + ": " + subject);
}

void EditorCommands::Run(EditorCommand command) {
  SimComponent* selected = model_.selectedComponent();
  SimProject* project = model_.activeProject();
  switch (command) {
    case EditorCommand::kNone:
      return;
    case EditorCommand::kViewCode:
      Log(command, selected->name());
      model_.ShowWindow(selected->codeModule()->pane().window());
      return;
    case EditorCommand::kViewObject:
      // A document's object is the host's document, which the host shows.
      Log(command, selected->name());
      if (selected->hasDesigner()) model_.ShowWindow(selected->designerWindow());
      return;
    case EditorCommand::kProjectProperties:
      Log(command, project->name());
      return;
    case EditorCommand::kPropertiesWindow:
      Log(command, selected != nullptr ? selected->name() : std::string());
      model_.ShowWindow(model_.propertiesWindow());
      return;
    case EditorCommand::kProjectExplorer:
      Log(command, project != nullptr ? project->name() : std::string());
      model_.ShowWindow(model_.projectWindow());
      return;
    case EditorCommand::kPrint: {
      PrintJob job{project->name(), selected != nullptr ? selected->name() : std::string()};
      Log(command, job.component.empty() ? job.project : job.project + "." + job.component);
      prints_.push_back(std::move(job));
      return;
    }
    case EditorCommand::kRemove:
      RemoveSelected();
      return;
    case EditorCommand::kInsertProcedure:
      InsertProcedure();
      return;
    default:
      Insert(command);
      return;
  }
}

void EditorCommands::Insert(EditorCommand command) {
  const int32_t type = InsertedType(command);
  SimComponents& components = model_.activeProject()->components();
  SimComponent& component =
      components.Add(NewComponentFile(type, components.FreeName(NameBase(type))));
  Log(command, component.name());
  model_.SelectComponent(&component);
  if (component.hasDesigner()) {
    model_.ShowWindow(component.designerWindow());
  } else {
    model_.ShowWindow(component.codeModule()->pane().window());
  }
}

void EditorCommands::RemoveSelected() {
  SimComponent& component = *model_.selectedComponent();
  const std::shared_ptr<SimComponent> keep = component.shared_from_this();
  const int32_t answer =
      system_.MsgBox("Do you want to export " + component.name() + " before removing it?",
                     host::vbYesNoCancel | host::vbExclamation, kEditorTitle);
  if (answer == host::vbCancel) return;
  if (answer == host::vbYes && !ExportBeforeRemoving(component)) return;
  Log(EditorCommand::kRemove, component.name());
  component.collection().RemoveComponent(component);
}

// The save dialog proposes the component's file and asks before replacing one. Cancelling the
// dialog, or a failed export, keeps the component.
bool EditorCommands::ExportBeforeRemoving(SimComponent& component) {
  host::OpenFileName record;
  record.file = component.name() + "." + std::string(FileExtension(component.type()));
  record.defExt = FileExtension(component.type());
  record.initialDir = system_.CurrentDirectory();
  record.title = "Export File";
  record.filter = std::string("All Files (*.*)") + '\0' + "*.*" + '\0' + '\0';
  record.flags = host::OFN_OVERWRITEPROMPT | host::OFN_PATHMUSTEXIST | host::OFN_EXPLORER;
  if (!system_.GetSaveFileName(record)) return false;
  try {
    component.WriteFile(record.file.substr(0, record.file.find('\0')));
  } catch (const RuntimeError& e) {
    system_.MsgBox(e.error().description, host::vbExclamation, kEditorTitle);
    return false;
  }
  return true;
}

void EditorCommands::InsertProcedure() {
  SimCodePane& pane = *model_.activeWindow()->pane();
  SimCodeModule& module = pane.module();
  const std::optional<std::string> answer = askProcedure_ ? askProcedure_() : std::nullopt;
  if (!answer) return;
  std::optional<NewProcedure> procedure = ProcedureLines(*answer);
  if (!procedure) {
    system_.MsgBox("Invalid procedure name", host::vbExclamation, kEditorTitle);
    return;
  }
  for (const Procedure& other : module.index().Procedures()) {
    if (EqualsIgnoreCase(other.name, procedure->name)) {
      system_.MsgBox("Ambiguous name detected: " + procedure->name, host::vbExclamation,
                     kEditorTitle);
      return;
    }
  }
  std::vector<std::string>& lines = procedure->lines;
  const CodeLines& existing = module.lines();
  const size_t at = existing.size();
  Log(EditorCommand::kInsertProcedure, module.component().name() + ": " + lines.front());
  // A blank line apart from the code above.
  if (at > 0 && !existing[at - 1].empty()) lines.insert(lines.begin(), "");
  const size_t header = at + (lines.front().empty() ? 1 : 0);
  module.Splice(at, 0, CodeLines(lines));
  // The caret goes to the empty line inside the new procedure.
  const auto body = static_cast<int32_t>(header) + 2;
  pane.Select({body, 1, body, 1});
}

}  // namespace trevlin::sim
