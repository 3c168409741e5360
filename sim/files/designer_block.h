// The Begin ... End block of a component file's header, its properties, and its references to
// the form's .frx.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trevlin::sim {

// Indexes into the file's lines: the top-level Begin line and one past its matching End.
struct BeginBlock {
  size_t begin = 0;
  size_t end = 0;
};

// The block that the header opens with: lines before its Begin (VERSION, Object = ...) belong
// to the header too. Nested Begin ... End blocks (controls) are matched; BeginProperty ...
// EndProperty do not count. Raises 321 naming the line when an Attribute line or the end of the
// file comes before any Begin (the end of the file: no line), and naming the Begin's line when
// the file ends inside the block.
BeginBlock ReadBeginBlock(const std::vector<std::string>& lines, std::string_view file_name);

// The value (without its trailing comment) of a property of the header's top-level object;
// properties of nested controls and of BeginProperty groups are not its own.
std::optional<std::string_view> BlockProperty(const std::vector<std::string>& header,
                                              std::string_view name);

// Where a header line names a .frx: the quoted file name before ":offset", as in
// `OleObjectBlob = "UserForm1.frx":0000`.
struct FrxReference {
  size_t line = 0;  // index into the header
  size_t pos = 0;   // of the name, inside the quotes
  size_t length = 0;
};
std::vector<FrxReference> FindFrxReferences(const std::vector<std::string>& header);

}  // namespace trevlin::sim
