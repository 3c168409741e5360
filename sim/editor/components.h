// A project's components in the simulated editor: lookups, import, and the names the editor
// gives new and imported components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/vb_component.h"
#include "runtime/text.h"
#include "sim/editor/component.h"
#include "sim/editor/model_object.h"
#include "sim/vba_names.h"
#include "vba/files/component_file.h"

namespace trevlin::sim {

class EditorModel;
class SimComponent;
class SimProject;

class SimComponents : public host::VBComponents,
                      public ModelObject,
                      public std::enable_shared_from_this<SimComponents> {
 public:
  SimComponents(EditorModel& model, SimProject& project);
  ~SimComponents() override;

  int32_t Count() override;
  Ref<host::VBComponent> Item(int32_t index) override;
  Ref<host::VBComponent> Item(std::string_view name) override;
  std::vector<Ref<host::VBComponent>> Items() override;
  Ref<host::VBProject> Parent() override;
  // The name comes from the file's VB_Name (a file without one gives the editor's next free
  // name, Module1 ...); one already there gets "1" appended until it is free (Module1 becomes
  // Module11). The file is read in the project's code page. A document module comes in as a
  // class module. A file that cannot be read raises what reading it raised, and the project
  // stays as it was.
  Ref<host::VBComponent> Import(std::string_view fileName) override;

  const std::vector<std::shared_ptr<SimComponent>>& list() const { return components_; }
  SimProject& project() const { return project_; }
  // Without regard to case; nullptr when there is none.
  SimComponent* Find(std::string_view name) const;
  // Adds at the end; a name that the project's host does not allow or that is taken raises 5.
  SimComponent& Add(ComponentFile file, ComponentSource source = {});
  // base followed by the first number from 1 that makes a free name (Module1, Module2 ...).
  std::string FreeName(std::string_view base) const;
  // A name that the project's host does not allow or that another component has raises 5.
  void Rename(SimComponent& component, std::string_view name);
  // The component leaves the project; its objects raise from now on.
  void RemoveComponent(SimComponent& component);
  // The project closes: every component leaves with it.
  void Remove();

 private:
  void CheckName(std::string_view name, int32_t type, const SimComponent* self) const;
  void Append(std::shared_ptr<SimComponent> component);

  EditorModel& model_;
  SimProject& project_;
  std::vector<std::shared_ptr<SimComponent>> components_;
  // Every component by its name, so a lookup by name costs the same in a project of any size.
  std::unordered_map<std::string, SimComponent*, IgnoreCaseHash, IgnoreCaseEqual> byName_;
};

}  // namespace trevlin::sim
