// Code panes, editor windows, the window collection and the add-in instance object.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/fwd.h"

namespace trevlin::host {

// vbext_WindowType values the add-in tells apart.
inline constexpr int32_t vbext_wt_CodeWindow = 0;
inline constexpr int32_t vbext_wt_Designer = 1;
inline constexpr int32_t vbext_wt_ToolWindow = 15;

// A selection in a code pane; lines and columns count from 1.
struct Selection {
  int32_t startLine = 0;
  int32_t startColumn = 0;
  int32_t endLine = 0;
  int32_t endColumn = 0;

  friend bool operator==(const Selection&, const Selection&) = default;
};

class CodePane : public Object {
 public:
  virtual Selection GetSelection() = 0;
  // Lines and columns out of the module's range raise 5.
  virtual void SetSelection(const Selection& selection) = 0;
  // Shows the pane's window, making it the active window.
  virtual void Show() = 0;
  virtual Ref<host::Window> Window() = 0;
  virtual Ref<host::CodeModule> CodeModule() = 0;
};

class Window : public Object {
 public:
  virtual std::string Caption() = 0;
  virtual int32_t Type() = 0;
  virtual bool Visible() = 0;
  // Showing a window makes it the active window; hiding the active one passes that on.
  virtual void SetVisible(bool visible) = 0;
  virtual void SetFocus() = 0;
};

// The object the editor gives an add-in instance at connection.
class AddIn : public Object {
 public:
  virtual std::string ProgId() = 0;
};

class Windows : public Object {
 public:
  // Creates a hidden dockable tool window whose document is made from progId; the new document
  // comes back through docObj. An unknown progId raises.
  virtual Ref<Window> CreateToolWindow(const Ref<AddIn>& addInInst, std::string_view progId,
                                       std::string_view caption, std::string_view guidPosition,
                                       Ref<Object>& docObj) = 0;
};

}  // namespace trevlin::host
