// Writing a component in the editor's own format, with its .frx beside a form.
#include <string>

#include "runtime/windows1252.h"
#include "sim/files/component_file.h"
#include "sim/files/designer_block.h"
#include "sim/files/file_bytes.h"
#include "sim/files/utf8_path.h"

namespace trevlin::sim {

void WriteComponentFile(const ComponentFile& component, const std::filesystem::path& path) {
  std::filesystem::path frx_path = path;
  frx_path.replace_extension(".frx");

  std::vector<std::string> header = component.header;
  if (component.frx) {
    const std::string frx_name = PathToUtf8(frx_path.filename());
    const std::vector<FrxReference> references = FindFrxReferences(header);
    // From the back, so earlier positions on the same line stay where they were.
    for (auto it = references.rbegin(); it != references.rend(); ++it) {
      header[it->line].replace(it->pos, it->length, frx_name);
    }
  }

  std::string text;
  const auto add = [&text](std::string_view line) {
    text += Utf8ToWindows1252(line);
    text += "\r\n";
  };
  for (const std::string& line : header) add(line);
  add("Attribute VB_Name = \"" + component.name + "\"");
  for (const std::string& line : component.attributes) add(line);

  const std::vector<ProcedureAttribute>& hidden = component.procedure_attributes;
  size_t next = 0;
  const auto add_hidden_up_to = [&](size_t code_lines) {
    while (next < hidden.size() && hidden[next].after_code_line <= code_lines) {
      add(hidden[next++].text);
    }
  };
  add_hidden_up_to(0);
  size_t written = 0;
  for (std::string_view line : component.code) {
    add(line);
    add_hidden_up_to(++written);
  }
  // Positions past the last line (the code got shorter) go at the end.
  while (next < hidden.size()) add(hidden[next++].text);

  WriteFileBytes(path, text);
  if (component.frx) WriteFileBytes(frx_path, *component.frx);
}

}  // namespace trevlin::sim
