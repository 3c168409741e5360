// Finding a node's project and component in the editor.
#include "tree/node_lookup.h"

#include "base/error_handling.h"
#include "runtime/text.h"
#include "tree/node_identity.h"
#include "tree/project_identity.h"

namespace trevlin::tree {

Ref<host::VBProject> VBProjectGet(const Ref<host::VBE>& vbe, const std::string& key,
                                  ExplorerState* known) {
  Ref<host::VBProject> found;
  const std::string projectKey = NodeIdentity::OfKey(key).project;
  std::pair<std::string, Ref<host::VBProject>>* entry = nullptr;
  if (known != nullptr) {
    for (auto& candidate : known->knownProjects) {
      if (EqualsIgnoreCase(candidate.first, projectKey)) entry = &candidate;
    }
    // ProjectKeyGet never raises: a project closed since gives an empty key.
    if (entry != nullptr && EqualsIgnoreCase(ProjectKeyGet(entry->second), projectKey)) {
      return entry->second;
    }
  }
  base::SilentLeave([&] {
    for (const Ref<host::VBProject>& project : vbe->VBProjects()->Items()) {
      if (EqualsIgnoreCase(ProjectKeyGet(project), projectKey)) {
        found = project;
        return;
      }
    }
  });
  if (known != nullptr && found) {
    if (entry != nullptr) {
      entry->second = found;
    } else {
      known->knownProjects.emplace_back(projectKey, found);
    }
  }
  return found;
}

Ref<host::VBComponent> VBComponentGet(const Ref<host::VBE>& vbe,
                                      const std::string& strVBComponentNodeKey,
                                      ExplorerState* known) {
  Ref<host::VBComponent> found;
  base::SilentLeave([&] {
    const NodeIdentity node = NodeIdentity::OfKey(strVBComponentNodeKey);
    Ref<host::VBProject> project = VBProjectGet(vbe, strVBComponentNodeKey, known);
    // A placeholder's element names no component: its name with ".(Declaration)".
    if (!project || node.kind == NodeKind::kProject || node.kind == NodeKind::kPlaceholder) {
      return;
    }
    found = project->VBComponents()->Item(node.kind == NodeKind::kFolder ? node.folder
                                                                         : node.component);
  });
  return found;
}

}  // namespace trevlin::tree
