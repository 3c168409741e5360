// The system services of host::System over Win32: boxes, the common file dialogs, the clipboard,
// the add-in's string table, repainting, files, the message loop, timers and the screen.
#pragma once

#include <memory>

#include "host/host.h"
#include "win/com/com_ptr.h"
#include "win/server/test_hooks.h"
#include "win/windows_api.h"

namespace trevlin::win {

class MessageWindow;

class WinSystem : public host::System {
 public:
  // strings is the module whose string table LoadResString reads.
  explicit WinSystem(HMODULE strings);
  ~WinSystem() override;

  // The owner of the boxes: the editor's main window, once known.
  void SetOwnerWindow(HWND owner) { owner_ = owner; }
  // A test host's timers instead of the system's, for every timer made from now on.
  void SetTimerSource(ComPtr<ITrevlinTimerSource> source) { timerSource_ = std::move(source); }

  int32_t MsgBox(std::string_view prompt, int32_t buttons, std::string_view title) override;
  bool GetOpenFileName(host::OpenFileName& record) override;
  bool GetSaveFileName(host::OpenFileName& record) override;
  host::WindowHandle GetActiveWindow() override;
  void ClipboardClear() override;
  host::ClipboardContents ClipboardSave() override;
  void ClipboardRestore(const host::ClipboardContents& contents) override;
  std::string LoadResString(int32_t id) override;
  void SetRedraw(host::WindowHandle window, bool redraw) override;
  std::string CurrentDirectory() override;
  // The file members raise as host::System says, through the Win32 file functions; a refusal
  // other than a denied access raises 75.
  bool FileExists(std::string_view path) override;
  void DeleteFile(std::string_view path) override;
  std::string CreateTemporaryDirectory(std::string_view parent) override;
  void MoveFile(std::string_view from, std::string_view to) override;
  void RemoveDirectory(std::string_view path) override;
  // Dispatches what is queued now, at most a bounded number of messages, then returns.
  void DoEvents() override;
  Ref<host::Timer> CreateTimer() override;
  Ref<host::Screen> Screen() override;

 private:
  HMODULE strings_;
  HWND owner_ = nullptr;
  std::shared_ptr<MessageWindow> window_;
  Ref<host::Screen> screen_;
  ComPtr<ITrevlinTimerSource> timerSource_;
};

// The system's handle as the core carries it, and back: sign-extended, as a 32-bit Long of the
// editor would be.
inline host::WindowHandle HandleOfWindow(HWND hwnd) {
  return static_cast<host::WindowHandle>(reinterpret_cast<LONG_PTR>(hwnd));
}
inline HWND WindowOfHandle(host::WindowHandle handle) {
  return reinterpret_cast<HWND>(static_cast<LONG_PTR>(handle));
}

}  // namespace trevlin::win
