// A component's code module in the simulated editor: its lines, the hidden procedure attributes
// kept for export, and the procedure index, built when first asked and again after an edit.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/code_module.h"
#include "sim/editor/model_object.h"
#include "sim/vba_names.h"
#include "vba/code/code_lines.h"
#include "vba/code/procedure_index.h"
#include "vba/files/component_file.h"

namespace trevlin::sim {

class EditorModel;
class SimComponent;
class SimCodePane;

// Line arguments outside the module raise 9 (subscript out of range), as ProcOfLine does.
class SimCodeModule : public host::CodeModule,
                      public ModelObject,
                      public std::enable_shared_from_this<SimCodeModule> {
 public:
  SimCodeModule(EditorModel& model, SimComponent& component, CodeLines lines,
                std::vector<ProcedureAttribute> attributes);
  ~SimCodeModule() override;

  int32_t CountOfLines() override;
  int32_t CountOfDeclarationLines() override;
  // count 0 gives "" for any start from 1 to CountOfLines + 1.
  std::string Lines(int32_t start, int32_t count) override;
  std::string ProcOfLine(int32_t line, int32_t& kind) override;
  int32_t ProcStartLine(std::string_view name, int32_t kind) override;
  int32_t ProcBodyLine(std::string_view name, int32_t kind) override;
  int32_t ProcCountLines(std::string_view name, int32_t kind) override;
  // line from 1 to CountOfLines + 1 (which appends).
  void InsertLines(int32_t line, std::string_view text) override;
  // count 0 deletes nothing; the lines must all be in the module.
  void DeleteLines(int32_t start, int32_t count) override;
  // Text with line breaks replaces the one line with several.
  void ReplaceLine(int32_t line, std::string_view text) override;
  void AddFromString(std::string_view text) override;
  Ref<host::CodePane> CodePane() override;
  Ref<host::VBComponent> Parent() override;

  // What the simulated editor itself reads and does.
  const CodeLines& lines() const { return lines_; }
  const std::vector<ProcedureAttribute>& attributes() const { return attributes_; }
  // Built on first use: a module nobody asks about costs only its text.
  const ProcedureIndex& index() const;
  SimComponent& component() const { return component_; }
  // Replaces count lines from the 0-based first with lines; the one edit every other goes
  // through. A hidden attribute whose line above is deleted goes; one whose line above is
  // replaced stays below the lines that replace it.
  void Splice(size_t first, size_t count, const CodeLines& lines);
  // The pane, made on first use.
  SimCodePane& pane();
  SimCodePane* openPane() const { return pane_.get(); }
  void Remove();

 private:
  void CheckLine(int32_t line, int32_t last) const;

  EditorModel& model_;
  SimComponent& component_;
  CodeLines lines_;
  std::vector<ProcedureAttribute> attributes_;
  mutable std::optional<ProcedureIndex> index_;
  std::shared_ptr<SimCodePane> pane_;
};

}  // namespace trevlin::sim
