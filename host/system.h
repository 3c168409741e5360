// System services: message boxes, file dialogs, clipboard, string resources, repainting, files,
// the message loop, timers and the screen.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/fwd.h"
#include "host/message_box.h"
#include "host/window_handle.h"

namespace trevlin::host {

// The common file dialog's record, in portable form. Strings are UTF-8; fileOffset and
// fileExtension count bytes of file, so a host that works in UTF-16 converts them.
struct OpenFileName {
  WindowHandle owner = 0;
  std::string filter;  // description NUL pattern NUL ... NUL
  int32_t filterIndex = 0;
  std::string file;  // in: the proposed name; out: the path, or directory NUL names NUL NUL
  int32_t maxFile = 0;
  std::string fileTitle;  // out: the name without path
  int32_t maxFileTitle = 0;
  std::string initialDir;
  std::string title;
  int32_t flags = 0;
  int32_t fileOffset = 0;
  int32_t fileExtension = 0;
  std::string defExt;
};

// What the clipboard holds, in each of the formats it holds it in, so it can be put back as it
// was. Format numbers are the host's own.
struct ClipboardContents {
  struct Format {
    uint32_t id = 0;
    std::string data;
  };
  std::vector<Format> formats;
};

class System : public Object {
 public:
  // A modal box; an empty title shows the add-in's default title. Returns the answer (vbOK ...).
  virtual int32_t MsgBox(std::string_view prompt, int32_t buttons, std::string_view title) = 0;
  // The open and save dialogs: true when the user confirmed, with the record's out fields set.
  virtual bool GetOpenFileName(OpenFileName& record) = 0;
  virtual bool GetSaveFileName(OpenFileName& record) = 0;
  // The window that has the focus, as the dialogs' owner.
  virtual WindowHandle GetActiveWindow() = 0;
  virtual void ClipboardClear() = 0;
  // A copy of what the clipboard holds now; empty when it holds nothing it can copy.
  virtual ClipboardContents ClipboardSave() = 0;
  // Puts saved contents back in place of what the clipboard holds (empty contents empty it).
  virtual void ClipboardRestore(const ClipboardContents& contents) = 0;
  // A string of the add-in's string table; an id not there raises 5.
  virtual std::string LoadResString(int32_t id) = 0;
  // Suspends (false) or resumes (true) a window's repainting.
  virtual void SetRedraw(WindowHandle window, bool redraw) = 0;
  virtual std::string CurrentDirectory() = 0;
  // The file members take a relative path from CurrentDirectory, and raise 70 when the file
  // system refuses what they ask.
  // True for an existing file, not a directory.
  virtual bool FileExists(std::string_view path) = 0;
  // 53 for a file that is not there, 76 for a folder that is not there, 75 for a directory.
  virtual void DeleteFile(std::string_view path) = 0;
  // A new empty directory inside parent, parent\Trevlin<n>.tmp with the first free n, for
  // writing beside a target before replacing it; 76 when parent is not a folder.
  virtual std::string CreateTemporaryDirectory(std::string_view parent) = 0;
  // Moves a file over to, replacing what is there; 53 when from is not a file, 76 when to's
  // folder is not there, 75 when to is a directory.
  virtual void MoveFile(std::string_view from, std::string_view to) = 0;
  // Removes a directory and what it holds; 76 when path is not there, 75 when it is not a
  // directory.
  virtual void RemoveDirectory(std::string_view path) = 0;
  // Lets the message loop process what is pending (timer ticks included), then returns.
  virtual void DoEvents() = 0;
  // A timer of the user-interface thread, stopped until given an interval.
  virtual Ref<Timer> CreateTimer() = 0;
  virtual Ref<host::Screen> Screen() = 0;
};

}  // namespace trevlin::host
