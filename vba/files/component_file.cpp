// What a component file says about itself: attribute values and designer properties.
#include "vba/files/component_file.h"

#include <algorithm>
#include <array>

#include "runtime/text.h"
#include "vba/files/designer_block.h"
#include "vba/files/module_text.h"

namespace trevlin::vba {
namespace {

// How a VB file writes a Boolean: -1 'True and 0 'False in designer blocks, True and False in
// attributes.
bool IsTrue(std::string_view value) {
  return value == "-1" || EqualsIgnoreCase(value, "True");
}

}  // namespace

std::optional<std::string> ComponentFile::Attribute(std::string_view attribute_name) const {
  // VB_Name is answered from the name field because it is kept out of attributes, so this lookup
  // gives a value even for a file that had no such line and took its name from the file.
  if (EqualsIgnoreCase(attribute_name, "VB_Name")) return name;
  for (const std::string& line : attributes) {
    // A line that does not parse is skipped, and when an attribute occurs twice the first one
    // wins.
    const std::optional<AttributeLine> parsed = ParseAttributeLine(line);
    if (parsed && EqualsIgnoreCase(parsed->name, attribute_name)) {
      return std::string(Unquoted(parsed->value));
    }
  }
  return std::nullopt;
}

bool ComponentFile::PredeclaredId() const {
  const std::optional<std::string> value = Attribute("VB_PredeclaredId");
  // An absent attribute counts as False, as does a value other than -1 or True.
  return value && IsTrue(*value);
}

std::optional<std::string> ComponentFile::DesignerProperty(std::string_view property_name) const {
  const std::optional<std::string_view> value = BlockProperty(header, property_name);
  if (!value) return std::nullopt;
  // The copy keeps the result valid after header is changed.
  return std::string(*value);
}

bool ComponentFile::MDIChild() const {
  const std::optional<std::string> value = DesignerProperty("MDIChild");
  return value && IsTrue(*value);
}

bool IsComponentFileName(std::string_view name) {
  static constexpr std::array<std::string_view, 4> kExtensions = {"bas", "cls", "frm", "dsr"};
  // Only the text after the last dot counts: Module1.bas gives bas, while Module1.cls.txt gives
  // txt and is refused. A name ending in a dot gives an empty extension, which matches none.
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return false;
  const std::string_view extension = name.substr(dot + 1);
  return std::any_of(kExtensions.begin(), kExtensions.end(),
                     [&](std::string_view e) { return EqualsIgnoreCase(e, extension); });
}

}  // namespace trevlin::vba
