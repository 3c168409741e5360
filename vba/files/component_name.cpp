// Checking component names by the VBA rules and by Access's.
#include "vba/files/component_name.h"

#include "host/vb_component.h"
#include "runtime/text.h"
#include "runtime/text_utf8.h"

namespace trevlin::vba {

namespace {

// Judges a proposed component name and returns a message for the first problem found, or nothing
// when the name is acceptable. ComponentNameProblem picks the rules from the component's type, the
// name's prefix and the host, then hands over to the VBA or the Access check. Both checks look at
// the characters before the length and count decoded characters, not bytes. No state is kept
// between calls.
constexpr std::string_view kFormPrefix = "Form_";
constexpr std::string_view kReportPrefix = "Report_";

bool IsAsciiLetter(char32_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

size_t Letters(std::string_view text) {
  size_t count = 0;
  for (size_t pos = 0; pos < text.size(); pos += utf8::Decode(text, pos).length) ++count;
  return count;
}

std::string TooLong(std::string_view name, size_t letters, size_t limit, std::string_view what) {
  return std::string(name) + " has " + std::to_string(letters) + " letters; " + std::string(what) +
         " has at most " + std::to_string(limit);
}

// The name must not be empty, since its first character is decoded at once; both callers test for
// that first.
std::optional<std::string> VbaNameProblem(std::string_view name, size_t max_letters) {
  const utf8::Char first = utf8::Decode(name, 0);
  // Only ASCII is judged here and in the loop, so a name such as Été passes, while 1a and _a are
  // refused for their first character.
  if (first.value < 0x80 && !IsAsciiLetter(first.value)) {
    return std::string(name) + " does not start with a letter";
  }
  for (size_t pos = 0; pos < name.size();) {
    const utf8::Char c = utf8::Decode(name, pos);
    if (c.value < 0x80 && !IsAsciiLetter(c.value) && !(c.value >= '0' && c.value <= '9') &&
        c.value != '_') {
      return std::string(name) + " holds \"" + std::string(name.substr(pos, c.length)) +
             "\"; a module name has only letters, digits and underscores";
    }
    pos += c.length;
  }
  const size_t letters = Letters(name);
  if (letters > max_letters) return TooLong(name, letters, max_letters, "a module name");
  return std::nullopt;
}

// own: the part of the name that Access counts (a form's name, without Form_).
std::optional<std::string> AccessNameProblem(std::string_view name, std::string_view own) {
  // Reached with a bare prefix: Form_ leaves nothing after its five characters.
  if (own.empty()) return std::string(name) + " names no form or report after its prefix";
  if (own.front() == ' ') return std::string(name) + " starts with a space";
  // Going byte by byte is enough because the refused characters are all ASCII, and the bytes of a
  // longer UTF-8 character are 0x80 or above. Without the unsigned cast, such bytes could be
  // negative and pass for control characters.
  for (char c : own) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '.' || c == '!' || c == '`' || c == '[' || c == ']' || u < 0x20 || u == 0x7F) {
      return std::string(name) + " holds \"" + std::string(1, c) +
             "\", which Access does not allow in a name";
    }
  }
  // The prefix is left out of the count: Form_Orders has 6 letters here.
  const size_t letters = Letters(own);
  if (letters > kMaxAccessNameLetters) {
    return TooLong(name, letters, kMaxAccessNameLetters, "an Access name");
  }
  return std::nullopt;
}

}  // namespace

bool IsVbaIdentifier(std::string_view name, size_t max_letters) {
  return !name.empty() && !VbaNameProblem(name, max_letters);
}

std::string_view NameBase(int32_t type) {
  switch (type) {
    case host::vbext_ct_StdModule:
      return "Module";
    case host::vbext_ct_ClassModule:
      return "Class";
    case host::vbext_ct_MSForm:
      return "UserForm";
    case host::vbext_ct_ResFile:
      return "Resource";
    case host::vbext_ct_VBForm:
      return "Form";
    case host::vbext_ct_VBMDIForm:
      return "MDIForm";
    case host::vbext_ct_PropPage:
      return "PropertyPage";
    case host::vbext_ct_UserControl:
      return "UserControl";
    case host::vbext_ct_DocObject:
      return "UserDocument";
    case host::vbext_ct_RelatedDocument:
      return "RelatedDocument";
    case host::vbext_ct_ActiveXDesigner:
      return "Designer";
    default:
      // Covers vbext_ct_Document and any type number not listed above.
      return "Document";
  }
}

bool IsAccessDocumentName(std::string_view name) {
  // Letter case matters: form_Orders is not taken for a document's name.
  return name.starts_with(kFormPrefix) || name.starts_with(kReportPrefix);
}

std::optional<std::string> ComponentNameProblem(std::string_view name, int32_t type,
                                                std::string_view host) {
  if (name.empty()) return "the name is empty";
  // This comes before the host test, so a document named Form_Order Details may hold its space
  // whatever the host is; the VBA rules would refuse it.
  const bool accessDocument = type == host::vbext_ct_Document && IsAccessDocumentName(name);
  if (accessDocument) {
    const size_t prefix = name.starts_with(kFormPrefix) ? kFormPrefix.size() : kReportPrefix.size();
    return AccessNameProblem(name, name.substr(prefix));
  }
  // Here the whole name counts towards the limit, even one that starts with Form_ but belongs to
  // another type.
  if (EqualsIgnoreCase(host, "Access")) return AccessNameProblem(name, name);
  return VbaNameProblem(name, kMaxModuleNameLetters);
}

}  // namespace trevlin::vba
