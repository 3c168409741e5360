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
#include "vba/code/code_lines.h"
#include "vba/files/code_page.h"

namespace trevlin::vba {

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
  // Exactly what the code module shows.
  CodeLines code;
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

// A component file as read, with where its parts were in the file.
struct ComponentReading {
  ComponentFile file;
  // The line of Attribute VB_Name; 0 when the file has none and the name is the file's own
  // (Module1.bas gives Module1).
  size_t name_line = 0;
  // The file's line of the first line of code; the hidden attribute lines among the code come
  // in between the following ones.
  size_t first_code_line = 0;
  // Why the file is Access's own, when it says so: "an Access form saved as text (SaveAsText)",
  // "Option Compare Database, which only Access knows"; empty otherwise.
  std::string_view access_source;
};

// Reads a component file as the editor imports it: blank and comment lines may come before the
// header; a class file needs no VERSION block; a file without Attribute VB_Name is named after
// itself. The text is in the code page unless the file opens with a UTF-8 byte-order mark and
// the rest is UTF-8. Raises 53, 75 or 57 when the file cannot be read (the description starts
// with its path) and 321 when it is not a component file the editor understands (the
// description starts with its file name and the line: `Module1.bas line 3: control character
// 0x00 (not a text file)`). A form's .frx that is named in the form but missing raises 53 naming
// the .frx.
ComponentReading ReadComponentFile(const std::filesystem::path& path, const CodePage& code_page);
// The same over the text of the file in UTF-8 (an editor's buffer, unsaved): path gives the
// file's kind and name, and neither the file nor a form's .frx is read.
ComponentReading ReadComponentText(std::string_view utf8, const std::filesystem::path& path);
// The same in Windows-1252, the file alone.
ComponentFile ParseComponentFile(const std::filesystem::path& path);

// A .bas, .cls, .frm or .dsr file by its extension alone, letter case ignored.
bool IsComponentFileName(std::string_view name);

// Writes the component in the editor's format: the code page's bytes with CR LF after every
// line. A form's .frx goes beside it, named after path's base name, and every reference to the
// .frx in the header is renamed to match. Replaces files that exist. A character the code page
// cannot hold raises 5 "<file> line N: ..." naming it, and nothing is written; otherwise raises
// as WriteFileBytes does.
void WriteComponentFile(const ComponentFile& component, const std::filesystem::path& path,
                        const CodePage& code_page = CodePage());

}  // namespace trevlin::vba
