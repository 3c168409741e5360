// The editor's commands behind its built-in controls: insert, remove, view, properties, print.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/system.h"
#include "sim/editor/editor_command.h"

namespace trevlin::sim {

class EditorModel;
class SimComponent;

// What the Print command was asked to print.
struct PrintJob {
  std::string project;
  std::string component;  // the selected component; empty when none was selected

  friend bool operator==(const PrintJob&, const PrintJob&) = default;
};

// The title of the editor's own message boxes.
inline constexpr std::string_view kEditorTitle = "Microsoft Visual Basic for Applications";

class EditorCommands {
 public:
  // askProcedure answers the Insert Procedure dialog: "[Public|Private] [Sub|Function|Property]
  // Name", or nothing when the user cancels.
  EditorCommands(EditorModel& model, host::System& system,
                 std::function<std::optional<std::string>()> askProcedure);

  // Runs a command that can run (CanRun): every command the editor ran is logged as
  // "<command>: <what it acted on>".
  void Run(EditorCommand command);

  const std::vector<std::string>& log() const { return log_; }
  const std::vector<PrintJob>& prints() const { return prints_; }

 private:
  void Insert(EditorCommand command);
  void RemoveSelected();
  bool ExportBeforeRemoving(SimComponent& component);
  void InsertProcedure();
  void Log(EditorCommand command, const std::string& subject);

  EditorModel& model_;
  host::System& system_;
  std::function<std::optional<std::string>()> askProcedure_;
  std::vector<std::string> log_;
  std::vector<PrintJob> prints_;
};

}  // namespace trevlin::sim
