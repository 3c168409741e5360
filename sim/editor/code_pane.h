// A code module's pane in the simulated editor: the caret or selection, and the code window.
#pragma once

#include <memory>

#include "host/window.h"
#include "sim/editor/model_object.h"

namespace trevlin::sim {

class EditorModel;
class SimCodeModule;
class SimWindow;

class SimCodePane : public host::CodePane,
                    public ModelObject,
                    public std::enable_shared_from_this<SimCodePane> {
 public:
  // A new pane has the caret at line 1, column 1, and its window hidden.
  SimCodePane(EditorModel& model, SimCodeModule& module);
  ~SimCodePane() override;

  host::Selection GetSelection() override;
  // Lines from 1 to CountOfLines (1 in an empty module), columns from 1 to one past the line's
  // last character, the end not before the start; anything else raises 5.
  void SetSelection(const host::Selection& selection) override;
  // Shows the window and makes it the active one, the pane the active code pane and its
  // component the selected one.
  void Show() override;
  Ref<host::Window> Window() override;
  Ref<host::CodeModule> CodeModule() override;

  const host::Selection& selection() const { return selection_; }
  // SetSelection without the entry check, for the editor itself.
  void Select(const host::Selection& selection);
  SimWindow& window() const { return *window_; }
  SimCodeModule& module() const { return module_; }
  // After an edit: lines and columns past the module's end move back to its end.
  void FitSelection();
  void Remove();

 private:
  EditorModel& model_;
  SimCodeModule& module_;
  std::shared_ptr<SimWindow> window_;
  host::Selection selection_{1, 1, 1, 1};
};

}  // namespace trevlin::sim
