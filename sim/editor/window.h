// Windows of the simulated editor (main, Project, Properties, code, designer and tool windows),
// the window collection, and the add-in instance object.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/window.h"
#include "sim/editor/editor_model.h"
#include "sim/editor/model_object.h"

namespace trevlin::sim {

class SimCodePane;

// vbext_WindowType values of the windows the simulated editor has besides those in host/.
inline constexpr int32_t vbext_wt_ProjectWindow = 6;
inline constexpr int32_t vbext_wt_PropertyWindow = 7;
inline constexpr int32_t vbext_wt_MainWindow = 12;

class SimWindow : public host::Window,
                  public ModelObject,
                  public std::enable_shared_from_this<SimWindow> {
 public:
  // component is the code or designer window's component; caption is used by the other kinds.
  SimWindow(EditorModel& model, WindowKind kind, std::string caption, SimComponent* component);
  ~SimWindow() override;

  // A code window reads "Module1 (Code)", a designer "UserForm1 (UserForm)".
  std::string Caption() override;
  int32_t Type() override;
  bool Visible() override;
  void SetVisible(bool visible) override;
  // Shows the window if it is hidden, and makes it the active one.
  void SetFocus() override;

  WindowKind kind() const { return kind_; }
  std::string caption() const;
  int32_t type() const;
  bool visible() const { return visible_; }
  void SetVisibleFlag(bool visible) { visible_ = visible; }
  SimComponent* component() const { return component_; }
  SimCodePane* pane() const { return pane_; }
  void SetPane(SimCodePane* pane) { pane_ = pane; }
  const ToolDocument& tool() const { return tool_; }
  const std::string& positionKey() const { return positionKey_; }
  void SetTool(ToolDocument tool, std::string_view positionKey) {
    tool_ = std::move(tool);
    positionKey_ = positionKey;
  }
  // The user closes the window with its close box: it is hidden as by SetVisible(false).
  void UserClose();
  void Remove() { MarkRemoved(); }

 private:
  EditorModel& model_;
  WindowKind kind_;
  std::string caption_;
  SimComponent* component_;
  SimCodePane* pane_ = nullptr;
  bool visible_ = false;
  ToolDocument tool_;
  std::string positionKey_;
};

class SimWindows : public host::Windows, public ModelObject {
 public:
  explicit SimWindows(EditorModel& model);
  // The document comes from the AddinServer of the add-in instance (or, for an instance the
  // editor does not know, of any registered add-in that can make progId).
  Ref<host::Window> CreateToolWindow(const Ref<host::AddIn>& addInInst, std::string_view progId,
                                     std::string_view caption, std::string_view guidPosition,
                                     Ref<Object>& docObj) override;

 private:
  EditorModel& model_;
};

class SimAddIn : public host::AddIn, public ModelObject {
 public:
  SimAddIn(EditorModel& model, std::string progId);
  std::string ProgId() override;
  const std::string& progId() const { return progId_; }

 private:
  std::string progId_;
};

}  // namespace trevlin::sim
