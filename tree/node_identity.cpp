// Making node keys and procedure texts from a node's identity, and reading them back.
#include "tree/node_identity.h"

#include <array>

#include "host/code_module.h"
#include "tree/node_model.h"

namespace trevlin::tree {

namespace {

struct Suffix {
  std::string_view text;
  int32_t kind;
};
constexpr std::array<Suffix, 3> kSuffixes{{{kSuffixGet, host::vbext_pk_Get},
                                           {kSuffixLet, host::vbext_pk_Let},
                                           {kSuffixSet, host::vbext_pk_Set}}};

std::string Joined(std::string_view first, std::string_view second) {
  std::string key;
  key.reserve(first.size() + kKeySeparator.size() + second.size());
  key += first;
  key += kKeySeparator;
  key += second;
  return key;
}

// An element after the project key: no parenthesis, which ends every project key's last part.
bool IsPlainElement(std::string_view element) {
  return element.find_first_of("()") == std::string_view::npos;
}

// A procedure text: a plain name, or one with a property suffix.
bool IsProcedureText(std::string_view text) {
  for (const Suffix& suffix : kSuffixes) {
    if (text.size() > suffix.text.size() && text.ends_with(suffix.text)) {
      return IsPlainElement(text.substr(0, text.size() - suffix.text.size()));
    }
  }
  return IsPlainElement(text) || text == kDeclaration;
}

// Appends the text escaped: "%", a "(" where asked, and a "." followed by another.
void AppendEscaped(std::string& key, std::string_view text, bool parenthesis) {
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '%') {
      key += "%25";
    } else if (c == '(' && parenthesis) {
      key += "%28";
    } else if (c == '.' && i + 1 < text.size() && text[i + 1] == '.') {
      key += "%2E";
    } else {
      key += c;
    }
  }
}

}  // namespace

std::string ProjectKey(std::string_view name, std::string_view file) {
  std::string key;
  key.reserve(name.size() + file.size() + 2);
  AppendEscaped(key, name, true);
  key += '(';
  AppendEscaped(key, file, false);
  key += ')';
  return key;
}

NodeKind KindOfTag(std::string_view tag) {
  if (tag == kTagProject) return NodeKind::kProject;
  if (tag == kTagFolder) return NodeKind::kFolder;
  if (tag == kTagComponent) return NodeKind::kComponent;
  if (tag == kTagProcedure) return NodeKind::kProcedure;
  return NodeKind::kPlaceholder;
}

std::string ProcedureText(std::string_view name, int32_t kind) {
  std::string text(name);
  for (const Suffix& suffix : kSuffixes) {
    if (suffix.kind == kind) text += suffix.text;
  }
  return text;
}

NodeIdentity NodeIdentity::Project(std::string_view projectKey) {
  return {NodeKind::kProject, std::string(projectKey), {}, {}, {}, 0};
}

NodeIdentity NodeIdentity::Folder(std::string_view projectKey, std::string_view folderText) {
  return {NodeKind::kFolder, std::string(projectKey), std::string(folderText), {}, {}, 0};
}

NodeIdentity NodeIdentity::Component(std::string_view projectKey, std::string_view name) {
  return {NodeKind::kComponent, std::string(projectKey), {}, std::string(name), {}, 0};
}

NodeIdentity NodeIdentity::Placeholder(std::string_view projectKey, std::string_view component) {
  return {NodeKind::kPlaceholder, std::string(projectKey), {}, std::string(component), {}, 0};
}

NodeIdentity NodeIdentity::Procedure(std::string_view projectKey, std::string_view component,
                                     std::string_view name, int32_t kind) {
  return {NodeKind::kProcedure,
          std::string(projectKey),
          {},
          std::string(component),
          name.empty() ? std::string(kDeclaration) : std::string(name),
          name.empty() ? 0 : kind};
}

NodeIdentity NodeIdentity::ProcedureOfText(std::string_view projectKey, std::string_view component,
                                           std::string_view text) {
  for (const Suffix& suffix : kSuffixes) {
    if (text.size() > suffix.text.size() && text.ends_with(suffix.text)) {
      return Procedure(projectKey, component, text.substr(0, text.size() - suffix.text.size()),
                       suffix.kind);
    }
  }
  return {NodeKind::kProcedure,   std::string(projectKey), {},
          std::string(component), std::string(text),       host::vbext_pk_Proc};
}

NodeIdentity NodeIdentity::OfKey(std::string_view key) {
  const size_t last = key.rfind(kKeySeparator);
  if (last == std::string_view::npos) return Project(key);
  const std::string_view tail = key.substr(last + kKeySeparator.size());
  const std::string_view before = key.substr(0, last);
  // A procedure: the component before it is a plain name, after a project key.
  if (const size_t middle = before.rfind(kKeySeparator);
      middle != std::string_view::npos && IsProcedureText(tail)) {
    const std::string_view component = before.substr(middle + kKeySeparator.size());
    const std::string_view project = before.substr(0, middle);
    if (IsPlainElement(component) && project.ends_with(')')) {
      return ProcedureOfText(project, component, tail);
    }
  }
  if (!before.ends_with(')')) return Project(key);
  if (tail.ends_with(kPlaceholderSuffix)) {
    const std::string_view component = tail.substr(0, tail.size() - kPlaceholderSuffix.size());
    if (IsPlainElement(component)) return Placeholder(before, component);
  }
  if (!IsPlainElement(tail)) return Project(key);
  // A folder's text and a component's name are alike in a key; a component is the more asked
  // for, and a folder's text names no component.
  return Component(before, tail);
}

std::string NodeIdentity::ComponentKeyOf(std::string_view projectKey, std::string_view name) {
  return Joined(projectKey, name);
}

std::string NodeIdentity::ProcedureKeyOf(std::string_view componentKey, std::string_view name,
                                         int32_t kind) {
  return Joined(componentKey,
                name.empty() ? std::string(kDeclaration) : tree::ProcedureText(name, kind));
}

std::string NodeIdentity::FolderKeyOf(std::string_view projectKey, std::string_view folderText) {
  return Joined(projectKey, folderText);
}

std::string NodeIdentity::ProcedureKeyOfText(std::string_view componentKey, std::string_view text) {
  return Joined(componentKey, text);
}

std::string NodeIdentity::ComponentKey() const {
  return Joined(project, component);
}

std::string NodeIdentity::Key() const {
  switch (kind) {
    case NodeKind::kProject:
      return project;
    case NodeKind::kFolder:
      return Joined(project, folder);
    case NodeKind::kComponent:
      return ComponentKey();
    case NodeKind::kPlaceholder:
      return ComponentKey() + std::string(kPlaceholderSuffix);
    case NodeKind::kProcedure:
      return Joined(ComponentKey(), ProcedureText());
  }
  return project;
}

std::string NodeIdentity::ProcedureText() const {
  return tree::ProcedureText(procedure, procedureKind);
}

bool NodeIdentity::IsDeclarations() const {
  return kind == NodeKind::kProcedure && procedure == kDeclaration;
}

}  // namespace trevlin::tree
