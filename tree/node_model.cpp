// Procedure texts, node keys and the host folder's text.
#include "tree/node_model.h"

#include "host/code_module.h"
#include "runtime/text.h"

namespace trevlin::tree {

std::string ProcedureText(std::string_view name, int32_t kind) {
  std::string text(name);
  switch (kind) {
    case host::vbext_pk_Let:
      text += kSuffixLet;
      break;
    case host::vbext_pk_Set:
      text += kSuffixSet;
      break;
    case host::vbext_pk_Get:
      text += kSuffixGet;
      break;
    default:
      break;
  }
  return text;
}

ProcedureName ParseProcedureText(std::string_view text) {
  struct Suffix {
    std::string_view text;
    int32_t kind;
  };
  static constexpr Suffix kSuffixes[] = {{kSuffixGet, host::vbext_pk_Get},
                                         {kSuffixLet, host::vbext_pk_Let},
                                         {kSuffixSet, host::vbext_pk_Set}};
  for (const Suffix& suffix : kSuffixes) {
    if (text.size() > suffix.text.size() && text.ends_with(suffix.text)) {
      return {std::string(text.substr(0, text.size() - suffix.text.size())), suffix.kind};
    }
  }
  return {std::string(text), host::vbext_pk_Proc};
}

namespace {

constexpr std::string_view kEscapedPercent = "%25";
constexpr std::string_view kEscapedDot = "%2E";
constexpr std::string_view kEscapedParenthesis = "%28";

// Appends the element escaped. Every "." of a component or procedure element is escaped, so
// that neither a separator nor the placeholder's ".(Declaration)" can come of one; a project's
// file names keep theirs but where two meet. A "(" is escaped where asked.
void AppendEscaped(std::string& key, std::string_view element, bool everyDot, bool parenthesis) {
  for (size_t i = 0; i < element.size(); ++i) {
    const char c = element[i];
    if (c == '%') {
      key += kEscapedPercent;
    } else if (c == '.' && (everyDot || (i + 1 < element.size() && element[i + 1] == '.'))) {
      key += kEscapedDot;
    } else if (c == '(' && parenthesis) {
      key += kEscapedParenthesis;
    } else {
      key += c;
    }
  }
}

std::string Unescaped(std::string_view element) {
  std::string text;
  text.reserve(element.size());
  for (size_t i = 0; i < element.size(); ++i) {
    const std::string_view rest = element.substr(i, 3);
    if (EqualsIgnoreCase(rest, kEscapedPercent)) {
      text += '%';
    } else if (EqualsIgnoreCase(rest, kEscapedDot)) {
      text += '.';
    } else if (EqualsIgnoreCase(rest, kEscapedParenthesis)) {
      text += '(';
    } else {
      text += element[i];
      continue;
    }
    i += 2;
  }
  return text;
}

}  // namespace

std::string ProjectKey(std::string_view name, std::string_view file) {
  std::string key;
  key.reserve(name.size() + file.size() + 2);
  AppendEscaped(key, name, false, true);
  key += '(';
  AppendEscaped(key, file, false, false);
  key += ')';
  return key;
}

std::string JoinKey(std::string_view first, std::string_view second) {
  std::string key;
  key.reserve(first.size() + kKeySeparator.size() + second.size());
  key += first;
  key += kKeySeparator;
  AppendEscaped(key, second, true, false);
  return key;
}

std::vector<std::string> SplitKey(std::string_view key) {
  std::vector<std::string> parts = Split(key, kKeySeparator);
  for (size_t i = 1; i < parts.size(); ++i) parts[i] = Unescaped(parts[i]);
  return parts;
}

std::string HostFolderText(std::string_view hostName) {
  if (hostName == "Access") return "Microsoft Access Class Objects";
  return "Microsoft " + std::string(hostName) + " Objects";
}

}  // namespace trevlin::tree
