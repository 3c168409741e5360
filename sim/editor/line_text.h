// Code text as the editor's code module takes it: split into lines, measured in characters.
#pragma once

#include <cstdint>
#include <string_view>

#include "sim/vba_names.h"
#include "vba/code/code_lines.h"

namespace trevlin::sim {

// Splits at CR LF, LF or a lone CR, as the language accepts all three; text that ends with a
// line break gives an empty last line, and empty text gives one empty line.
CodeLines SplitLines(std::string_view text);

// The number of characters of UTF-8 text (a byte that starts no valid sequence counts as one).
int32_t CharacterCount(std::string_view text);

}  // namespace trevlin::sim
