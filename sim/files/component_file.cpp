// What a component file says about itself: attribute values and designer properties.
#include "sim/files/component_file.h"

#include "runtime/text.h"
#include "sim/files/designer_block.h"
#include "sim/files/module_text.h"

namespace trevlin::sim {
namespace {

// How a VB file writes a Boolean: -1 'True and 0 'False in designer blocks, True and False in
// attributes.
bool IsTrue(std::string_view value) {
  return value == "-1" || EqualsIgnoreCase(value, "True");
}

}  // namespace

std::optional<std::string> ComponentFile::Attribute(std::string_view attribute_name) const {
  if (EqualsIgnoreCase(attribute_name, "VB_Name")) return name;
  for (const std::string& line : attributes) {
    const std::optional<AttributeLine> parsed = ParseAttributeLine(line);
    if (parsed && EqualsIgnoreCase(parsed->name, attribute_name)) {
      return std::string(Unquoted(parsed->value));
    }
  }
  return std::nullopt;
}

bool ComponentFile::PredeclaredId() const {
  const std::optional<std::string> value = Attribute("VB_PredeclaredId");
  return value && IsTrue(*value);
}

std::optional<std::string> ComponentFile::DesignerProperty(std::string_view property_name) const {
  const std::optional<std::string_view> value = BlockProperty(header, property_name);
  if (!value) return std::nullopt;
  return std::string(*value);
}

bool ComponentFile::MDIChild() const {
  const std::optional<std::string> value = DesignerProperty("MDIChild");
  return value && IsTrue(*value);
}

}  // namespace trevlin::sim
