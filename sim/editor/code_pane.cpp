// The code pane's selection, kept inside the module's lines, and the showing of its window.
#include "sim/editor/code_pane.h"

#include <algorithm>

#include "sim/editor/code_module.h"
#include "sim/editor/component.h"
#include "sim/editor/editor_model.h"
#include "sim/editor/line_text.h"
#include "sim/editor/window.h"

namespace trevlin::sim {

SimCodePane::SimCodePane(EditorModel& model, SimCodeModule& module)
    : ModelObject(model.faults(), "CodePane", err::kAutomation),
      model_(model),
      module_(module),
      window_(model.CreateWindow(WindowKind::kCode, "", &module.component())) {
  window_->SetPane(this);
}

SimCodePane::~SimCodePane() = default;

host::Selection SimCodePane::GetSelection() {
  Enter("GetSelection");
  return selection_;
}

void SimCodePane::SetSelection(const host::Selection& selection) {
  Enter("SetSelection");
  Select(selection);
}

void SimCodePane::Select(const host::Selection& selection) {
  const CodeLines& lines = module_.lines();
  const auto lastLine = std::max<int32_t>(1, static_cast<int32_t>(lines.size()));
  const auto lastColumn = [&](int32_t line) {
    return lines.empty() ? 1 : CharacterCount(lines[static_cast<size_t>(line - 1)]) + 1;
  };
  const auto fits = [&](int32_t line, int32_t column) {
    return line >= 1 && line <= lastLine && column >= 1 && column <= lastColumn(line);
  };
  if (!fits(selection.startLine, selection.startColumn) ||
      !fits(selection.endLine, selection.endColumn)) {
    Raise(err::kInvalidCall, kEditorSource, "The selection is outside the module's text");
  }
  if (selection.endLine < selection.startLine ||
      (selection.endLine == selection.startLine && selection.endColumn < selection.startColumn)) {
    Raise(err::kInvalidCall, kEditorSource, "The selection ends before it starts");
  }
  selection_ = selection;
}

void SimCodePane::Show() {
  Enter("Show");
  model_.ShowWindow(*window_);
}

Ref<host::Window> SimCodePane::Window() {
  Enter("Window");
  return Ref<host::Window>(window_);
}

Ref<host::CodeModule> SimCodePane::CodeModule() {
  Enter("CodeModule");
  return Ref<host::CodeModule>(module_.shared_from_this());
}

void SimCodePane::FitSelection() {
  const CodeLines& lines = module_.lines();
  const auto lastLine = std::max<int32_t>(1, static_cast<int32_t>(lines.size()));
  const auto fit = [&](int32_t& line, int32_t& column) {
    line = std::min(line, lastLine);
    const int32_t lastColumn =
        lines.empty() ? 1 : CharacterCount(lines[static_cast<size_t>(line - 1)]) + 1;
    column = std::min(column, lastColumn);
  };
  fit(selection_.startLine, selection_.startColumn);
  fit(selection_.endLine, selection_.endColumn);
}

void SimCodePane::Remove() {
  MarkRemoved();
}

}  // namespace trevlin::sim
