// Text primitives: case-insensitive comparison (Unicode simple case folding, the same on every
// platform), the Like operator, and splitting at a separator.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace trevlin {

// Simple case folding of UTF-8 text; bytes that are not valid UTF-8 are kept as they are.
std::string FoldCase(std::string_view utf8);

// Equality and ordering of the folded forms, without allocating. The order is that of the folded
// code points, a byte that is not valid UTF-8 coming after every code point; the result is
// negative, zero or positive.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
int CompareIgnoreCase(std::string_view a, std::string_view b);

// A hash of the folded form: texts that EqualsIgnoreCase calls equal hash alike.
std::size_t HashIgnoreCase(std::string_view text);

// Hash and equality for unordered containers keyed without regard to case; transparent, so a
// lookup by string_view builds no string.
struct IgnoreCaseHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return HashIgnoreCase(text); }
};
struct IgnoreCaseEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return EqualsIgnoreCase(a, b); }
};

// The Like operator with binary (case-sensitive) comparison: *, ?, #, [list], [!list], ranges.
// A malformed pattern (an unclosed bracket, a descending range) raises error 93 whatever the text.
bool Like(std::string_view text, std::string_view pattern);

// Splits at every occurrence of separator, keeping empty parts; an empty separator gives the
// whole text as the only part.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

}  // namespace trevlin
