// The lines of a text file, decoded to UTF-8 the way the editor reads component files.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace trevlin::sim {

// The editor's limit on a physical line, in characters ("Line too long").
inline constexpr size_t kMaxLineLength = 1023;

enum class TextEncoding {
  // Windows-1252, unless the file opens with a UTF-8 byte-order mark and the rest is valid
  // UTF-8: how the editor's component files are read.
  kWindows1252,
  // UTF-8 with or without a byte-order mark, unless it is not valid UTF-8: Windows-1252 then.
  kUtf8,
};

// Splits at CR LF, LF, CR CR LF (one break however many CRs come before the LF) and a lone CR;
// a break at the very end starts no further line. Raises 321 "<file> line N: ..." for a control
// character other than tab (the file is not text) and for a line longer than kMaxLineLength,
// stopping at the first fault, so a huge line fails without being read to its end.
std::vector<std::string> ReadTextLines(std::string_view bytes, std::string_view file_name,
                                       TextEncoding encoding = TextEncoding::kWindows1252);

}  // namespace trevlin::sim
