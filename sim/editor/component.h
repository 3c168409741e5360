// A component of the simulated editor: its name, type, code module, properties, designer and
// designer window, and its export in the editor's file format.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/vb_component.h"
#include "sim/editor/model_object.h"
#include "sim/vba_names.h"
#include "vba/files/component_file.h"

namespace trevlin::sim {

class EditorModel;
class SimCodeModule;
class SimComponent;
class SimComponents;
class SimProject;
class SimProperties;
class SimWindow;

// Where a component's code came from: the file it was read from and that file's line of its
// first code line, so that a code line can be told by its line in the file.
struct ComponentSource {
  std::string path;            // as it was given to the reader; empty for a component made here
  size_t first_code_line = 0;  // 0 for a component made here
  // A module of an Office document: its lines are the code module's own, no hidden attribute
  // lines among them.
  bool module_lines = false;
};

// The object that Designer returns for a component with a designer.
class SimDesigner : public Object {
 public:
  explicit SimDesigner(SimComponent& component) : component_(component) {}
  SimComponent& component() const { return component_; }

 private:
  SimComponent& component_;
};

class SimComponent : public host::VBComponent,
                     public ModelObject,
                     public std::enable_shared_from_this<SimComponent> {
 public:
  // The file's code and procedure attributes go to the code module, which a resource file (4)
  // and a related document (10) do not have.
  SimComponent(EditorModel& model, SimComponents& collection, ComponentFile file,
               ComponentSource source = {});
  ~SimComponent() override;

  std::string Name() override;
  int32_t Type() override;
  Ref<host::CodeModule> CodeModule() override;
  Ref<host::VBComponents> Collection() override;
  Ref<host::Properties> Properties() override;
  // Nothing for standard and class modules, resource files, related documents and documents.
  Ref<Object> Designer() override;
  // The designer's window, made hidden on first use; raises 5 without a designer.
  Ref<host::Window> DesignerWindow() override;
  // Raises 58 when the file exists and 5 for a component without a file format (4, 10), and
  // what WriteComponentFile raises (a character the project's code page cannot hold).
  void Export(std::string_view fileName) override;

  const std::string& name() const { return file_.name; }
  int32_t type() const { return file_.type; }
  SimCodeModule* codeModule() const { return module_.get(); }
  SimComponents& collection() const { return collection_; }
  SimProject& project() const;
  const ComponentSource& source() const { return source_; }
  // The line of the file it was read from that holds code line `line` (from 1), the hidden
  // attribute lines counted; 0 for a component that came from no file. Meant for a module as it
  // was read: edits since do not move the file's lines.
  size_t FileLine(int32_t line) const;
  bool hasDesigner() const { return !designer_.IsNothing(); }
  SimWindow& designerWindow();
  SimWindow* openDesignerWindow() const { return designerWindow_.get(); }
  // The component as Export writes it.
  ComponentFile ToFile() const;
  // Writes the component file(s), replacing what is there.
  void WriteFile(std::string_view fileName) const;
  // A designer's own name in its header follows the component's.
  void SetName(std::string name);
  // A VB form's MDIChild property, written into its header.
  void SetMDIChild(bool mdiChild);
  bool mdiChild() const { return file_.MDIChild(); }
  void Remove();

 private:
  EditorModel& model_;
  SimComponents& collection_;
  ComponentFile file_;  // without the code and procedure attributes, which the module holds
  ComponentSource source_;
  std::shared_ptr<SimCodeModule> module_;
  std::shared_ptr<SimProperties> properties_;
  Ref<Object> designer_;
  std::shared_ptr<SimWindow> designerWindow_;
};

// Properties by name, without regard to case: "Name" for every component, "MDIChild" ("True" or
// "False") for a VB form.
class SimProperties : public host::Properties,
                      public ModelObject,
                      public std::enable_shared_from_this<SimProperties> {
 public:
  SimProperties(EditorModel& model, SimComponent& component);
  Ref<host::Property> Item(std::string_view name) override;
  void Remove() { MarkRemoved(); }

 private:
  EditorModel& model_;
  SimComponent& component_;
};

// A property whose value is read from the component each time.
class SimProperty : public host::Property, public ModelObject {
 public:
  SimProperty(EditorModel& model, std::shared_ptr<SimComponent> component, std::string name);
  std::string Name() override;
  host::Variant Value() override;

 private:
  std::shared_ptr<SimComponent> component_;
  std::string name_;
};

}  // namespace trevlin::sim
