// Code text as the editor's code module takes and gives it: split into lines, joined with CR LF,
// measured in characters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace trevlin::sim {

// Splits at CR LF, LF or a lone CR, as the language accepts all three; text that ends with a
// line break gives an empty last line, and empty text gives one empty line.
std::vector<std::string> SplitLines(std::string_view text);

std::string JoinLines(const std::vector<std::string>& lines, size_t first, size_t count);

// The number of characters of UTF-8 text (a byte that starts no valid sequence counts as one).
int32_t CharacterCount(std::string_view text);

}  // namespace trevlin::sim
