// The Begin ... End block of a component file's header, its properties, and its references to
// the form's .frx.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trevlin::vba {

// The End line of a Begin ... End block: End alone (End Sub and the like are code).
bool IsBlockEnd(std::string_view line);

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

}  // namespace trevlin::vba
