// Writing a component in the editor's own format, with its .frx beside a form.
#include <cstdio>
#include <string>

#include "runtime/error.h"
#include "runtime/text_utf8.h"
#include "vba/files/component_file.h"
#include "vba/files/designer_block.h"
#include "vba/files/file_bytes.h"
#include "vba/files/file_error.h"
#include "vba/files/utf8_path.h"

namespace trevlin::vba {

namespace {

// "Ж" (U+0416), or the byte that is not UTF-8.
std::string CharacterAt(std::string_view text, size_t pos) {
  const utf8::Char c = utf8::Decode(text, pos);
  char code[16];
  if (c.value >= utf8::kInvalidByteBase) {
    std::snprintf(code, sizeof code, "0x%02X",
                  static_cast<unsigned>(c.value - utf8::kInvalidByteBase));
    return std::string("the byte ") + code + ", which is not UTF-8,";
  }
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c.value));
  return "the character \"" + std::string(text.substr(pos, c.length)) + "\" (" + code + ")";
}

}  // namespace

void WriteComponentFile(const ComponentFile& component, const std::filesystem::path& path,
                        const CodePage& code_page) {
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
  size_t written = 0;  // lines
  const auto add = [&](std::string_view line) {
    ++written;
    if (const std::optional<size_t> bad = code_page.Encode(line, text)) {
      RaiseFileError(err::kInvalidCall, PathToUtf8(path.filename()), written,
                     CharacterAt(line, *bad) + " cannot be written in code page " +
                         std::to_string(code_page.number()));
    }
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
  size_t code_lines = 0;
  for (std::string_view line : component.code) {
    add(line);
    add_hidden_up_to(++code_lines);
  }
  // Positions past the last line (the code got shorter) go at the end.
  while (next < hidden.size()) add(hidden[next++].text);

  WriteFileBytes(path, text);
  if (component.frx) WriteFileBytes(frx_path, *component.frx);
}

}  // namespace trevlin::vba
