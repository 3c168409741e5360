// What the editor keeps of an imported component file (.bas, .cls, .frm with its .frx, .dsr),
// and reading and writing such files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/vb_component.h"

namespace trevlin::sim {

// An attribute line inside the code (`Attribute Foo.VB_UserMemId = 0`): the code module never
// shows it; export puts it back where it was.
struct ProcedureAttribute {
  size_t after_code_line = 0;  // how many code lines come before it
  std::string text;            // the line as read

  friend bool operator==(const ProcedureAttribute&, const ProcedureAttribute&) = default;
};

struct ComponentFile {
  int32_t type = host::vbext_ct_StdModule;  // vbext_ComponentType
  // From `Attribute VB_Name = "..."`; export writes that line from it, first of the attributes.
  std::string name;
  // The lines before the attributes, verbatim: VERSION, BEGIN ... END of a class; VERSION and
  // the designer block Begin ... End of a form or designer. Empty for a standard module.
  std::vector<std::string> header;
  // The module's attribute lines other than VB_Name, verbatim and in order.
  std::vector<std::string> attributes;
  // Exactly what the code module shows, one entry a line.
  std::vector<std::string> code;
  std::vector<ProcedureAttribute> procedure_attributes;  // in file order
  // The bytes of the .frx beside a form; nothing when the form has none.
  std::optional<std::string> frx;

  // The value of a module attribute, its name compared without regard to case, quotes removed
  // (`Attribute VB_Base = "0{...}"` gives 0{...}); nothing when the attribute is not there.
  std::optional<std::string> Attribute(std::string_view attribute_name) const;
  // VB_PredeclaredId = True: the class has a default instance.
  bool PredeclaredId() const;
  // A property of the designer block's top-level object (the form itself, not its controls), as
  // written without its trailing comment (`MDIChild = -1 'True` gives -1); nothing when absent.
  std::optional<std::string> DesignerProperty(std::string_view property_name) const;
  // A VB form's MDIChild property; false when it is not written.
  bool MDIChild() const;

  friend bool operator==(const ComponentFile&, const ComponentFile&) = default;
};

// Reads a component file. Raises 53, 75 or 57 when the file cannot be read (the description
// starts with its path) and 321 when it is not a component file the editor understands (the
// description starts with its file name and the line: `Module1.bas line 3: no Attribute
// VB_Name`). A form's .frx that is named in the form but missing raises 53 naming the .frx.
ComponentFile ParseComponentFile(const std::filesystem::path& path);

// The lines from first on, after the module's attributes, taken into the component: its code,
// and every line inside it whose first word is Attribute as a procedure attribute. Moves the
// lines out.
void ReadModuleCode(std::vector<std::string>& lines, size_t first, ComponentFile& component);

// Writes the component in the editor's format: Windows-1252 ("?" for what it cannot hold) with
// CR LF after every line. A form's .frx goes beside it, named after path's base name, and every
// reference to the .frx in the header is renamed to match. Replaces files that exist. Raises as
// WriteFileBytes does.
void WriteComponentFile(const ComponentFile& component, const std::filesystem::path& path);

}  // namespace trevlin::sim
