// Splitting, joining and measuring code lines.
#include "sim/editor/line_text.h"

#include "runtime/text_utf8.h"

namespace trevlin::sim {

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  lines.emplace_back(text.substr(start));
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines, size_t first, size_t count) {
  std::string text;
  for (size_t i = first; i < first + count; ++i) {
    if (i > first) text += "\r\n";
    text += lines[i];
  }
  return text;
}

int32_t CharacterCount(std::string_view text) {
  int32_t count = 0;
  for (size_t i = 0; i < text.size(); i += utf8::Decode(text, i).length) ++count;
  return count;
}

}  // namespace trevlin::sim
