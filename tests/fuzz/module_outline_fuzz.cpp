// Fuzzing the language server's outline of a module: any text, as the client's buffer of a
// module, class, form or designer file, outlined in UTF-16 or UTF-8 positions, then edited at a
// place the bytes choose; refused with a file error or outlined, never a crash, and every
// symbol's name range inside its range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "lsp/module_reading.h"
#include "lsp/text_document.h"
#include "runtime/error.h"

namespace {

using trevlin::lsp::OutlineSymbol;
using trevlin::lsp::Position;

bool Before(const Position& a, const Position& b) {
  return a.line < b.line || (a.line == b.line && a.character <= b.character);
}

void Check(const OutlineSymbol& symbol) {
  if (!Before(symbol.range.start, symbol.range.end) ||
      !Before(symbol.range.start, symbol.selection.start) ||
      !Before(symbol.selection.start, symbol.selection.end)) {
    std::abort();
  }
  for (const OutlineSymbol& child : symbol.children) Check(child);
}

void Outline(std::string_view text, const char* file, trevlin::lsp::PositionEncoding encoding) {
  try {
    Check(trevlin::lsp::ComponentTextOutline(text, file, "file:///fuzzed", encoding).symbol);
  } catch (const trevlin::RuntimeError&) {
    // Not a component file the editor would import: refused, as it should be.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte picks the kind of file (as the component-file target reads it) and the
  // encoding of positions.
  static constexpr const char* kFiles[] = {"Fuzzed.bas", "Fuzzed.cls", "Fuzzed.frm",
                                           "Fuzzed.dsr"};
  const uint8_t choice = data[0];
  const auto encoding = (choice & 8) != 0 ? trevlin::lsp::PositionEncoding::kUtf8
                                          : trevlin::lsp::PositionEncoding::kUtf16;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  Outline(text, kFiles[choice & 3], encoding);
  // The same text edited: a line and a column past the ends, or inside a character, are taken
  // as the protocol says.
  trevlin::lsp::TextDocument document{std::string(text)};
  const uint32_t line = text.empty() ? 0 : static_cast<uint8_t>(text[0]) % 8;
  const uint32_t column = text.size() < 2 ? 0 : static_cast<uint8_t>(text[1]) % 64;
  document.Apply(trevlin::lsp::Range{{line, column}, {line + 1, 3}}, "x\r\n_", encoding);
  Outline(document.text(), kFiles[choice & 3], encoding);
  return 0;
}
