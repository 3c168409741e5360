// The opt-in diagnostics report: a text file under %LOCALAPPDATA%\Trevlin that says what the
// editor did with the add-in, for its first users on real Office to send. Off unless asked for.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "win/windows_api.h"

namespace trevlin::win {

// The environment variable that turns the report on (1) or off (0), over the registry value.
inline constexpr wchar_t kDiagnosticsVariable[] = L"TREVLIN_DIAGNOSTICS";
// The DWORD under the add-in's own record (AddinsKey()\Trevlin.Connect); not 0 turns it on.
inline constexpr wchar_t kDiagnosticsValue[] = L"Diagnostics";

// Where the report goes: %LOCALAPPDATA%\Trevlin\diagnostics.log.
std::wstring DiagnosticsFile();

// One load's report. Lines are appended and the file closed after each one, so what was written
// survives an editor that ends badly; a file that cannot be written loses its lines and nothing
// else.
class DiagnosticsLog {
 public:
  // The log when the variable or the registry value asks for one, else nothing.
  static std::shared_ptr<DiagnosticsLog> OpenIfAsked();
  explicit DiagnosticsLog(std::wstring file);

  // One line: the time since this load began, in milliseconds, then the text.
  void Line(std::string_view text);
  // Whether the file holds this line already (in a report of an earlier load).
  bool Holds(std::string_view text) const;

  // While tracing, every call of the editor is a line with its time (the connection's steps).
  void SetTracing(bool tracing) { tracing_ = tracing; }
  bool tracing() const { return tracing_; }

  // A call of the editor: a failed one always, a good one while tracing.
  void Call(std::string_view type, std::string_view member, HRESULT result, const EXCEPINFO* info,
            double milliseconds);

  double Elapsed() const;

 private:
  std::wstring file_;
  LARGE_INTEGER start_{};
  LARGE_INTEGER frequency_{};
  bool tracing_ = false;
};

// The HRESULT as eight hexadecimal digits, 0x80020009.
std::string HexOf(HRESULT result);

// The control's side of CreateToolWindow: while a recording is on, the tool window's control
// notes each interface the editor asks of it and that it was made, so the report can say which
// interfaces the editor wanted and whether the DocObj it handed back was the control itself.
class ControlRecording {
 public:
  explicit ControlRecording(DiagnosticsLog* log);
  ~ControlRecording();
  ControlRecording(const ControlRecording&) = delete;
  ControlRecording& operator=(const ControlRecording&) = delete;

  // The control made during the recording (its own IUnknown), or nullptr; and the outer object
  // that aggregates it, nullptr when it is alone.
  const void* control() const { return control_; }
  const void* outer() const { return outer_object_; }

  // Called by the control; nothing happens without a recording.
  static void Created(const void* inner, const void* outer);
  static void Asked(REFIID iid, HRESULT answer);

 private:
  DiagnosticsLog* log_;
  const void* control_ = nullptr;
  const void* outer_object_ = nullptr;
  ControlRecording* outer_ = nullptr;
};

}  // namespace trevlin::win
