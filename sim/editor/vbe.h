// The simulated editor's root object, as an add-in gets it at connection.
#pragma once

#include <memory>

#include "host/vbe.h"
#include "sim/editor/model_object.h"

namespace trevlin::sim {

class EditorModel;
class SimProjects;
class SimWindows;
class SimEvents;

class SimVBE : public host::VBE, public ModelObject {
 public:
  explicit SimVBE(EditorModel& model);
  ~SimVBE() override;

  Ref<host::VBProjects> VBProjects() override;
  Ref<host::VBProject> ActiveVBProject() override;
  // Nothing leaves the editor without an active project; a project that is not open in this
  // editor raises 5.
  void SetActiveVBProject(const Ref<host::VBProject>& project) override;
  Ref<host::Window> ActiveWindow() override;
  Ref<host::CodePane> ActiveCodePane() override;
  Ref<host::VBComponent> SelectedVBComponent() override;
  Ref<host::CommandBars> CommandBars() override;
  Ref<host::Windows> Windows() override;
  Ref<host::Events> Events() override;

 private:
  EditorModel& model_;
  std::shared_ptr<SimProjects> projects_;
  std::shared_ptr<SimWindows> windows_;
  std::shared_ptr<SimEvents> events_;
};

}  // namespace trevlin::sim
