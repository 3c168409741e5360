// The code module's line queries and edits, each edit followed by a new procedure index.
#include "sim/editor/code_module.h"

#include "sim/editor/code_pane.h"
#include "sim/editor/component.h"
#include "sim/editor/editor_model.h"
#include "sim/editor/line_text.h"

namespace trevlin::sim {

SimCodeModule::SimCodeModule(EditorModel& model, SimComponent& component, CodeLines lines,
                             std::vector<ProcedureAttribute> attributes)
    : ModelObject(model.faults(), "CodeModule", err::kAutomation),
      model_(model),
      component_(component),
      lines_(std::move(lines)),
      attributes_(std::move(attributes)) {}

SimCodeModule::~SimCodeModule() = default;

const ProcedureIndex& SimCodeModule::index() const {
  if (!index_) index_.emplace(lines_);
  return *index_;
}

void SimCodeModule::CheckLine(int64_t line, int32_t last) const {
  if (line < 1 || line > last) {
    Raise(err::kSubscriptOutOfRange, kEditorSource,
          "Line " + std::to_string(line) + " is outside the module's lines 1 to " +
              std::to_string(last));
  }
}

int32_t SimCodeModule::CountOfLines() {
  Enter("CountOfLines");
  return static_cast<int32_t>(lines_.size());
}

int32_t SimCodeModule::CountOfDeclarationLines() {
  Enter("CountOfDeclarationLines");
  return index().CountOfDeclarationLines();
}

std::string SimCodeModule::Lines(int32_t start, int32_t count) {
  Enter("Lines");
  const auto size = static_cast<int32_t>(lines_.size());
  if (count < 0) Raise(err::kSubscriptOutOfRange, kEditorSource, "A negative count of lines");
  CheckLine(start, size + 1);
  if (count > 0) CheckLine(int64_t{start} + count - 1, size);
  return lines_.Join(static_cast<size_t>(start - 1), static_cast<size_t>(count), "\r\n");
}

std::string SimCodeModule::ProcOfLine(int32_t line, int32_t& kind) {
  Enter("ProcOfLine");
  return std::string(index().ProcOfLine(line, kind));
}

int32_t SimCodeModule::ProcStartLine(std::string_view name, int32_t kind) {
  Enter("ProcStartLine");
  return index().ProcStartLine(name, kind);
}

int32_t SimCodeModule::ProcBodyLine(std::string_view name, int32_t kind) {
  Enter("ProcBodyLine");
  return index().ProcBodyLine(name, kind);
}

int32_t SimCodeModule::ProcCountLines(std::string_view name, int32_t kind) {
  Enter("ProcCountLines");
  return index().ProcCountLines(name, kind);
}

void SimCodeModule::InsertLines(int32_t line, std::string_view text) {
  Enter("InsertLines");
  CheckLine(line, static_cast<int32_t>(lines_.size()) + 1);
  Splice(static_cast<size_t>(line - 1), 0, SplitLines(text));
}

void SimCodeModule::DeleteLines(int32_t start, int32_t count) {
  Enter("DeleteLines");
  if (count < 0) Raise(err::kSubscriptOutOfRange, kEditorSource, "A negative count of lines");
  if (count == 0) return;
  const auto size = static_cast<int32_t>(lines_.size());
  CheckLine(start, size);
  CheckLine(int64_t{start} + count - 1, size);
  Splice(static_cast<size_t>(start - 1), static_cast<size_t>(count), {});
}

void SimCodeModule::ReplaceLine(int32_t line, std::string_view text) {
  Enter("ReplaceLine");
  CheckLine(line, static_cast<int32_t>(lines_.size()));
  Splice(static_cast<size_t>(line - 1), 1, SplitLines(text));
}

void SimCodeModule::AddFromString(std::string_view text) {
  Enter("AddFromString");
  // The first procedure starts on the line after the declarations.
  const bool hasProcedure = !index().Procedures().empty();
  const size_t at =
      hasProcedure ? static_cast<size_t>(index().CountOfDeclarationLines()) : lines_.size();
  Splice(at, 0, SplitLines(text));
}

Ref<host::CodePane> SimCodeModule::CodePane() {
  Enter("CodePane");
  return Ref<host::CodePane>(pane().shared_from_this());
}

Ref<host::VBComponent> SimCodeModule::Parent() {
  Enter("Parent");
  return Ref<host::VBComponent>(component_.shared_from_this());
}

void SimCodeModule::Splice(size_t first, size_t count, const CodeLines& lines) {
  const size_t inserted = lines.size();
  lines_.Splice(first, count, lines);

  // An attribute sits below its after_code_line-th line.
  std::vector<ProcedureAttribute> kept;
  kept.reserve(attributes_.size());
  for (ProcedureAttribute& attribute : attributes_) {
    size_t& above = attribute.after_code_line;
    if (above > first + count) {
      above = above - count + inserted;
    } else if (above > first) {
      if (inserted == 0) continue;
      above = first + inserted;
    }
    kept.push_back(std::move(attribute));
  }
  attributes_ = std::move(kept);

  index_.reset();
  if (pane_) pane_->FitSelection();
}

SimCodePane& SimCodeModule::pane() {
  if (!pane_) pane_ = std::make_shared<SimCodePane>(model_, *this);
  return *pane_;
}

void SimCodeModule::Remove() {
  MarkRemoved();
  if (pane_) pane_->Remove();
}

}  // namespace trevlin::sim
