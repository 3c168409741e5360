// Splitting and measuring code lines.
#include "sim/editor/line_text.h"

#include "runtime/text_utf8.h"

namespace trevlin::sim {

CodeLines SplitLines(std::string_view text) {
  CodeLines lines;
  lines.reserve(text.size() + 1);
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

int32_t CharacterCount(std::string_view text) {
  int32_t count = 0;
  for (size_t i = 0; i < text.size(); i += utf8::Decode(text, i).length) ++count;
  return count;
}

}  // namespace trevlin::sim
