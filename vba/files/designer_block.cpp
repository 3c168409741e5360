// Reading the properties and .frx names of component file headers.
#include "vba/files/designer_block.h"

#include "runtime/text.h"
#include "vba/files/module_text.h"

namespace trevlin::vba {

bool IsBlockEnd(std::string_view line) {
  const Words words = SplitFirstWord(line);
  return words.rest.empty() && EqualsIgnoreCase(words.first, "End");
}

std::optional<std::string_view> BlockProperty(const std::vector<std::string>& header,
                                              std::string_view name) {
  // The number of Begin blocks open at this line: 1 inside the top-level object, 2 or more inside
  // a nested control, whose properties are passed over.
  size_t depth = 0;
  size_t groups = 0;  // open BeginProperty groups
  for (const std::string& line : header) {
    const std::string_view first = SplitFirstWord(line).first;
    if (EqualsIgnoreCase(first, "Begin")) {
      if (++depth > 1) continue;
    } else if (IsBlockEnd(line)) {
      // An End with no block open is ignored, as depth is unsigned and would wrap. The End that
      // closes the top-level object stops the search, so lines after it never count as properties.
      if (depth > 0 && --depth == 0) return std::nullopt;
    } else if (EqualsIgnoreCase(first, "BeginProperty")) {
      ++groups;
    } else if (EqualsIgnoreCase(first, "EndProperty")) {
      if (groups > 0) --groups;
    } else if (depth == 1 && groups == 0) {
      const size_t equals = line.find('=');
      // The first match wins. The result is a view into header, quotes kept, so header must
      // outlive it.
      if (equals != std::string::npos &&
          EqualsIgnoreCase(TrimBlanks(std::string_view(line).substr(0, equals)), name)) {
        return WithoutComment(std::string_view(line).substr(equals + 1));
      }
    }
  }
  return std::nullopt;
}

std::vector<FrxReference> FindFrxReferences(const std::vector<std::string>& header) {
  std::vector<FrxReference> found;
  for (size_t i = 0; i < header.size(); ++i) {
    const std::string_view line = header[i];
    for (size_t open = line.find('"'); open != std::string_view::npos;) {
      const size_t close = line.find('"', open + 1);
      if (close == std::string_view::npos) break;
      const std::string_view quoted = line.substr(open + 1, close - open - 1);
      // The bound is checked before the colon is looked at. `OleObjectBlob = "UserForm1.frx":0000`
      // has its opening quote at 16, giving pos 17 and length 13.
      if (close + 1 < line.size() && line[close + 1] == ':' && quoted.size() > 4 &&
          EqualsIgnoreCase(quoted.substr(quoted.size() - 4), ".frx")) {
        found.push_back({i, open + 1, quoted.size()});
      }
      // Going on after the closing quote keeps quotes paired and finds further references on the
      // same line.
      open = line.find('"', close + 1);
    }
  }
  return found;
}

}  // namespace trevlin::vba
