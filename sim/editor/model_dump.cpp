// Writing out the simulated editor's state, one object a line.
#include "sim/editor/model_dump.h"

#include <sstream>

#include "host/command_bars.h"
#include "sim/editor/code_module.h"
#include "sim/editor/code_pane.h"
#include "sim/editor/command_bars.h"
#include "sim/editor/component.h"
#include "sim/editor/components.h"
#include "sim/editor/editor_model.h"
#include "sim/editor/project.h"
#include "sim/editor/window.h"

namespace trevlin::sim {

namespace {

std::string SelectionText(const host::Selection& s) {
  return std::to_string(s.startLine) + ":" + std::to_string(s.startColumn) + "-" +
         std::to_string(s.endLine) + ":" + std::to_string(s.endColumn);
}

void DumpComponent(std::ostream& out, const SimComponent& component) {
  out << "    " << component.name() << " (type " << component.type() << ")";
  if (const SimCodeModule* module = component.codeModule()) {
    out << ", " << module->lines().size() << " lines, " << module->index().Procedures().size()
        << " procedures";
    if (const SimCodePane* pane = module->openPane()) {
      out << ", caret " << SelectionText(pane->selection());
    }
  }
  out << "\n";
}

void DumpControls(std::ostream& out, const SimCommandBarControls& controls, int depth) {
  for (const std::shared_ptr<SimCommandBarControl>& control : controls.list()) {
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << '"' << control->caption() << "\" id "
        << control->id() << (control->type() == host::msoControlPopup ? " popup" : "")
        << (control->enabled() ? "" : " disabled") << (control->visible() ? "" : " hidden")
        << (control->beginGroup() ? " group" : "");
    if (control->style() != 0) out << " style " << control->style();
    if (!control->tag().empty()) out << " tag \"" << control->tag() << '"';
    if (!control->face().empty()) out << " " << control->face();
    out << "\n";
    if (const SimCommandBar* menu = control->menu()) DumpControls(out, menu->controls(), depth + 1);
  }
}

}  // namespace

std::string DumpModel(const EditorModel& model) {
  std::ostringstream out;
  out << "Projects (active: "
      << (model.activeProject() != nullptr ? model.activeProject()->name() : "none") << ")\n";
  for (const std::shared_ptr<SimProject>& project : model.projects()) {
    out << "  " << project->name() << " file \"" << project->fileName() << "\" host "
        << project->host() << (project->locked() ? " locked" : "")
        << (project->fileNameError() != 0
                ? " FileName raises " + std::to_string(project->fileNameError())
                : "")
        << "\n";
    for (const std::shared_ptr<SimComponent>& component : project->components().list()) {
      DumpComponent(out, *component);
    }
  }
  out << "Selected component: "
      << (model.selectedComponent() != nullptr ? model.selectedComponent()->name() : "none")
      << "\n";
  out << "Active code pane: "
      << (model.activeCodePane() != nullptr ? model.activeCodePane()->module().component().name()
                                            : "none")
      << "\n";
  out << "Windows:\n";
  for (const std::shared_ptr<SimWindow>& window : model.windows()) {
    out << "  " << (window.get() == model.activeWindow() ? "* " : "  ") << '"' << window->caption()
        << "\" type " << window->type() << (window->visible() ? " visible" : " hidden") << "\n";
  }
  out << "Command bars:\n";
  for (const std::shared_ptr<SimCommandBar>& bar : model.commandBars().list()) {
    // A menu of the menu bar is written under it.
    if (bar->owner() != nullptr) continue;
    out << "  " << bar->name() << (bar->isPopup() ? " (popup)" : "")
        << (bar->temporary() ? " (temporary)" : "") << "\n";
    DumpControls(out, bar->controls(), 2);
  }
  if (model.openPopup()) out << "Open popup: " << model.openPopup()->name() << "\n";
  for (const CaughtFailure& failure : model.failures()) {
    out << "Caught in " << failure.where << ": " << failure.error.number << " "
        << failure.error.description << "\n";
  }
  return out.str();
}

}  // namespace trevlin::sim
