// Reading a component file into the editor's model: header, attributes, code, the .frx.
#include <string>
#include <utility>

#include "runtime/text.h"
#include "sim/files/component_file.h"
#include "sim/files/designer_block.h"
#include "sim/files/file_bytes.h"
#include "sim/files/file_error.h"
#include "sim/files/line_reader.h"
#include "sim/files/module_text.h"
#include "sim/files/utf8_path.h"

namespace trevlin::sim {
namespace {

namespace fs = std::filesystem;

enum class FileKind { kModule, kClass, kForm, kDesigner };

std::optional<FileKind> KindOf(const fs::path& path) {
  const std::string extension = PathToUtf8(path.extension());
  if (EqualsIgnoreCase(extension, ".bas")) return FileKind::kModule;
  if (EqualsIgnoreCase(extension, ".cls")) return FileKind::kClass;
  if (EqualsIgnoreCase(extension, ".frm")) return FileKind::kForm;
  if (EqualsIgnoreCase(extension, ".dsr")) return FileKind::kDesigner;
  return std::nullopt;
}

// The designer named on a form's Begin line says which kind of form it is.
int32_t FormType(std::string_view begin_line, std::string_view file_name, size_t line) {
  const std::string_view designer = SplitFirstWord(SplitFirstWord(begin_line).rest).first;
  if (EqualsIgnoreCase(designer, "{C62A69F0-16DC-11CE-9E98-00AA00574A4F}")) {
    return host::vbext_ct_MSForm;
  }
  if (EqualsIgnoreCase(designer, "VB.Form")) return host::vbext_ct_VBForm;
  if (EqualsIgnoreCase(designer, "VB.MDIForm")) return host::vbext_ct_VBMDIForm;
  RaiseFileError(kInvalidFileFormat, file_name, line,
                 "unknown designer " + std::string(designer) +
                     " (a form is a UserForm {C62A69F0-16DC-11CE-9E98-00AA00574A4F}, VB.Form or "
                     "VB.MDIForm)");
}

// Access keeps the code behind its forms and reports in class modules named this way.
bool IsAccessDocumentName(std::string_view name) {
  return name.starts_with("Form_") || name.starts_with("Report_");
}

// The .frx that the header names, else the one with the form's base name; the editor cannot
// load a form whose named .frx is missing, so that raises 53.
std::optional<std::string> ReadFrx(const fs::path& form, const std::vector<std::string>& header,
                                   std::string_view file_name) {
  fs::path own = form;
  own.replace_extension(".frx");
  std::error_code ec;
  const std::vector<FrxReference> references = FindFrxReferences(header);
  if (!references.empty()) {
    const FrxReference& first = references.front();
    std::string_view named = std::string_view(header[first.line]).substr(first.pos, first.length);
    named = named.substr(named.find_last_of("\\/") + 1);
    const fs::path path = form.parent_path() / PathFromUtf8(named);
    if (fs::exists(path, ec)) return ReadFileBytes(path);
    if (fs::exists(own, ec)) return ReadFileBytes(own);
    RaiseFileError(err::kFileNotFound, file_name, first.line + 1,
                   std::string(named) + " not found beside the form");
  }
  if (fs::exists(own, ec)) return ReadFileBytes(own);
  return std::nullopt;
}

// The module's name and its other attribute lines, which open the module after the header.
// Returns the index of the first line after them.
size_t ReadModuleAttributes(std::vector<std::string>& lines, size_t first,
                            std::string_view file_name, ComponentFile& component) {
  bool named = false;
  size_t i = first;
  for (; i < lines.size() && StartsWithKeyword(lines[i], "Attribute"); ++i) {
    const std::optional<AttributeLine> attribute = ParseAttributeLine(lines[i]);
    if (!attribute) {
      RaiseFileError(kInvalidFileFormat, file_name, i + 1,
                     "malformed Attribute line (expected Attribute Name = Value)");
    }
    if (!EqualsIgnoreCase(attribute->name, "VB_Name")) {
      component.attributes.push_back(std::move(lines[i]));
      continue;
    }
    const std::string_view name = Unquoted(attribute->value);
    if (named) RaiseFileError(kInvalidFileFormat, file_name, i + 1, "a second Attribute VB_Name");
    if (name.empty() || name.size() == attribute->value.size()) {
      RaiseFileError(kInvalidFileFormat, file_name, i + 1,
                     "Attribute VB_Name needs the module's name in quotes");
    }
    component.name = std::string(name);
    named = true;
  }
  if (!named) RaiseFileError(kInvalidFileFormat, file_name, first + 1, "no Attribute VB_Name");
  return i;
}

}  // namespace

void ReadModuleCode(std::vector<std::string>& lines, size_t first, ComponentFile& component) {
  for (size_t i = first; i < lines.size(); ++i) {
    if (StartsWithKeyword(lines[i], "Attribute")) {
      component.procedure_attributes.push_back({component.code.size(), std::move(lines[i])});
    } else {
      component.code.push_back(std::move(lines[i]));
    }
  }
}

ComponentFile ParseComponentFile(const fs::path& path) {
  const std::string file_name = PathToUtf8(path.filename());
  const std::string bytes = ReadFileBytes(path);
  const std::optional<FileKind> kind = KindOf(path);
  if (!kind) {
    RaiseFileError(kInvalidFileFormat, file_name, 0,
                   "not a component file (.bas, .cls, .frm or .dsr)");
  }
  std::vector<std::string> lines = ReadTextLines(bytes, file_name);

  ComponentFile component;
  // A class's VERSION ... BEGIN ... END block is optional; a form or designer needs its block.
  const bool has_block =
      *kind == FileKind::kForm || *kind == FileKind::kDesigner ||
      (*kind == FileKind::kClass && !lines.empty() && StartsWithKeyword(lines.front(), "VERSION"));
  BeginBlock block;
  if (has_block) block = ReadBeginBlock(lines, file_name);
  ReadModuleCode(lines, ReadModuleAttributes(lines, block.end, file_name, component), component);
  lines.resize(block.end);
  component.header = std::move(lines);

  switch (*kind) {
    case FileKind::kModule:
      component.type = host::vbext_ct_StdModule;
      break;
    case FileKind::kClass:
      component.type = component.Attribute("VB_Base") || IsAccessDocumentName(component.name)
                           ? host::vbext_ct_Document
                           : host::vbext_ct_ClassModule;
      break;
    case FileKind::kForm:
      component.type = FormType(component.header[block.begin], file_name, block.begin + 1);
      component.frx = ReadFrx(path, component.header, file_name);
      break;
    case FileKind::kDesigner:
      component.type = host::vbext_ct_ActiveXDesigner;
      break;
  }
  return component;
}

}  // namespace trevlin::sim
