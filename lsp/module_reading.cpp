// The readers of component files and Office documents, made into outlines.
#include "lsp/module_reading.h"

#include "host/vb_component.h"
#include "lsp/text_document.h"
#include "lsp/uri.h"
#include "runtime/error.h"
#include "runtime/text.h"
#include "vba/documents/office_document.h"
#include "vba/files/code_page.h"
#include "vba/files/component_file.h"

namespace trevlin::lsp {
namespace {

namespace fs = std::filesystem;

// The ModuleText only points into reading, which is enough because OutlineModule copies what it
// keeps before this returns.
ModuleOutline FromReading(const vba::ComponentReading& reading, std::string uri,
                          PositionEncoding encoding) {
  ModuleText text;
  text.name = reading.file.name;
  text.type = reading.file.type;
  text.code = &reading.file.code;
  text.attributes = &reading.file.procedure_attributes;
  text.first_code_line = reading.first_code_line;
  text.name_line = reading.name_line;
  return {std::move(uri), OutlineModule(text, encoding)};
}

// Goes by the last dot and ignores case; another extension, or none, means a standard module. It
// is no exact inverse of ModuleFileName: a document module is named .cls there and comes back as a
// class module.
int32_t TypeOfFileName(std::string_view file_name) {
  const std::size_t dot = file_name.rfind('.');
  const std::string_view extension = dot == std::string_view::npos ? "" : file_name.substr(dot);
  if (EqualsIgnoreCase(extension, ".cls")) return host::vbext_ct_ClassModule;
  if (EqualsIgnoreCase(extension, ".frm")) return host::vbext_ct_MSForm;
  if (EqualsIgnoreCase(extension, ".dsr")) return host::vbext_ct_ActiveXDesigner;
  return host::vbext_ct_StdModule;
}

}  // namespace

std::string ModuleFileName(std::string_view name, int32_t type) {
  std::string file(name);
  switch (type) {
    case host::vbext_ct_StdModule:
      return file + ".bas";
    case host::vbext_ct_MSForm:
    case host::vbext_ct_VBForm:
    case host::vbext_ct_VBMDIForm:
      return file + ".frm";
    case host::vbext_ct_ActiveXDesigner:
      return file + ".dsr";
    // Class and document modules end up here, along with every other type not named above.
    default:
      return file + ".cls";
  }
}

ModuleOutline ReadComponentOutline(const fs::path& path, PositionEncoding encoding) {
  const vba::ComponentReading reading = vba::ReadComponentFile(path, vba::CodePage());
  return FromReading(reading, FileUri(path), encoding);
}

ModuleOutline ComponentTextOutline(std::string_view utf8, const fs::path& path, std::string uri,
                                   PositionEncoding encoding) {
  const vba::ComponentReading reading = vba::ReadComponentText(utf8, path);
  return FromReading(reading, std::move(uri), encoding);
}

std::vector<ModuleOutline> ReadDocumentOutlines(const fs::path& document,
                                                PositionEncoding encoding) {
  const vba::OfficeDocument read = vba::ReadOfficeDocument(document);
  std::vector<ModuleOutline> outlines;
  for (const vba::ComponentFile& component : read.project.components) {
    ModuleText text;
    text.name = component.name;
    text.type = component.type;
    text.code = &component.code;
    outlines.push_back({ModuleUri(document, ModuleFileName(component.name, component.type)),
                        OutlineModule(text, encoding)});
  }
  return outlines;
}

ModuleOutline ModuleTextOutline(std::string_view utf8, std::string_view file_name, std::string uri,
                                PositionEncoding encoding) {
  const TextDocument document{std::string(utf8)};
  vba::CodeLines code;
  for (std::size_t i = 0; i < document.LineCount(); ++i) code.push_back(document.Line(i));
  const std::size_t dot = file_name.rfind('.');
  ModuleText text;
  // Without a dot, substr takes the whole file name. The string must live until OutlineModule
  // returns, as text.name is only a view of it. "Sheet1.cls" gives the name Sheet1 and the type of
  // a class module.
  const std::string name(file_name.substr(0, dot));
  text.name = name;
  text.type = TypeOfFileName(file_name);
  text.code = &code;
  return {std::move(uri), OutlineModule(text, encoding)};
}

// Reads the document anew on each call and returns the first module that matches.
std::string ReadDocumentModuleText(const fs::path& document, std::string_view file_name) {
  const vba::OfficeDocument read = vba::ReadOfficeDocument(document);
  for (const vba::ComponentFile& component : read.project.components) {
    // Compares the name with its extension, ignoring case: "module1.BAS" finds the standard module
    // Module1, but "Module1.cls" does not.
    if (!EqualsIgnoreCase(ModuleFileName(component.name, component.type), file_name)) continue;
    std::string text;
    // Every line gets its ending, the last one too. A module without code gives an empty string,
    // which is not an error.
    for (std::string_view line : component.code) {
      text += line;
      text += "\r\n";
    }
    return text;
  }
  // Reached only when no module matched.
  Raise(err::kFileNotFound, kRuntimeSource,
        std::string(file_name) + " is no module of " + document.filename().string());
}

}  // namespace trevlin::lsp
