// The simulated system services: message boxes and file dialogs through the scripted user, the
// clipboard, the string table, repainting, files on the real file system, the message loop,
// timers and the screen.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "host/system.h"
#include "sim/clock/virtual_clock.h"
#include "sim/faults/fault_injector.h"
#include "sim/system/sim_screen.h"
#include "sim/system/window_handles.h"
#include "sim/user/scripted_user.h"

namespace trevlin::sim {

// The source of the errors raised by the system services: they stand for the language
// runtime's own file statements, whose errors carry the add-in's name.
inline constexpr std::string_view kSystemSource = "Trevlin";

class SimSystem : public host::System {
 public:
  // The clock, the user and the faults must outlive the system.
  SimSystem(FaultInjector& faults, VirtualClock& clock, ScriptedUser& user);

  int32_t MsgBox(std::string_view prompt, int32_t buttons, std::string_view title) override;
  // The open and save dialogs fill the record as the common dialog does (see file_dialog.cpp).
  bool GetOpenFileName(host::OpenFileName& record) override;
  bool GetSaveFileName(host::OpenFileName& record) override;
  host::WindowHandle GetActiveWindow() override;
  void ClipboardClear() override;
  // The simulated clipboard holds text only, saved as one format.
  host::ClipboardContents ClipboardSave() override;
  void ClipboardRestore(const host::ClipboardContents& contents) override;
  std::string LoadResString(int32_t id) override;
  void SetRedraw(host::WindowHandle window, bool redraw) override;
  std::string CurrentDirectory() override;
  // The file members raise as host::System says, on the real file system.
  bool FileExists(std::string_view path) override;
  void DeleteFile(std::string_view path) override;
  std::string CreateTemporaryDirectory(std::string_view parent) override;
  void MoveFile(std::string_view from, std::string_view to) override;
  void RemoveDirectory(std::string_view path) override;
  void DoEvents() override;
  Ref<host::Timer> CreateTimer() override;
  Ref<host::Screen> Screen() override;

  // The title of a box shown with an empty title.
  void SetDefaultTitle(std::string title) { defaultTitle_ = std::move(title); }
  const std::string& defaultTitle() const { return defaultTitle_; }
  // The clipboard's text; a toolbar face copied by the editor is "face:<id>".
  void SetClipboard(std::string text) { clipboard_ = std::move(text); }
  const std::string& Clipboard() const { return clipboard_; }
  void SetStringTable(std::map<int32_t, std::string> table) { strings_ = std::move(table); }
  // Whether a window's repainting is suspended, and how often it was repainted after a suspend.
  bool RedrawSuspended(host::WindowHandle window) const;
  int32_t RepaintCount(host::WindowHandle window) const;
  // The process's current directory until set.
  void SetCurrentDirectory(std::string path) { currentDirectory_ = std::move(path); }
  void SetActiveWindow(host::WindowHandle window) { activeWindow_ = window; }

  VirtualClock& clock() const { return clock_; }
  ScriptedUser& user() const { return user_; }
  FaultInjector& faults() const { return faults_; }
  SimScreen& screen() const { return *screen_; }
  // The handles given to the simulated controls' windows.
  WindowHandles& windowHandles() { return windowHandles_; }

 private:
  struct Redraw {
    bool suspended = false;
    int32_t repaints = 0;
  };
  bool ShowFileDialog(host::OpenFileName& record, bool save);
  // A path as given, a relative one taken from CurrentDirectory.
  std::filesystem::path Resolve(std::string_view path) const;

  FaultInjector& faults_;
  VirtualClock& clock_;
  ScriptedUser& user_;
  std::shared_ptr<SimScreen> screen_;
  WindowHandles windowHandles_;
  std::string defaultTitle_ = "Trevlin";
  std::string clipboard_;
  std::map<int32_t, std::string> strings_;
  std::map<host::WindowHandle, Redraw> redraw_;
  std::string currentDirectory_;
  host::WindowHandle activeWindow_ = 0;
};

}  // namespace trevlin::sim
