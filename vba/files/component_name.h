// The rules a component's name follows, by the component's kind and its project's host.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trevlin::vba {

// The longest module name a VBA project stores (MS-OVBA, MODULENAME), in letters.
inline constexpr size_t kMaxModuleNameLetters = 31;
// The longest name Access gives a form, report or module ("Guidelines for naming fields,
// controls, and objects").
inline constexpr size_t kMaxAccessNameLetters = 64;

// A letter first, then letters, digits and underscores, at most max_letters of them; every
// character outside ASCII counts as a letter, and letters are counted as characters, not bytes.
bool IsVbaIdentifier(std::string_view name, size_t max_letters);

// "Module" for Module1, "Class" for Class1 and so on: the editor names a new component, or an
// imported one without a name, this way.
std::string_view NameBase(int32_t type);

// Access keeps the code behind its forms and reports in document modules named this way.
bool IsAccessDocumentName(std::string_view name);

// What is wrong with the name, in plain words ("has 35 letters; a module name has at most 31");
// nothing when the name is valid:
// - in an Access project, and for an Access form's or report's module in any project, a name
//   as Access gives it: at most 64 characters (the prefix Form_ or Report_ not counted), none of
//   . ! ` [ ] or a control character, not starting with a space;
// - otherwise a VBA identifier of at most 31 letters.
std::optional<std::string> ComponentNameProblem(std::string_view name, int32_t type,
                                                std::string_view host);

}  // namespace trevlin::vba
