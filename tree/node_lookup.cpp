// Finding a node's project and component in the editor.
#include "tree/node_lookup.h"

#include "base/error_handling.h"
#include "runtime/text.h"
#include "tree/node_identity.h"
#include "tree/project_identity.h"

namespace trevlin::tree {

Ref<host::VBProject> VBProjectGet(const Ref<host::VBE>& vbe, const std::string& key) {
  Ref<host::VBProject> found;
  base::SilentLeave([&] {
    const std::string projectKey = NodeIdentity::OfKey(key).project;
    for (const Ref<host::VBProject>& project : vbe->VBProjects()->Items()) {
      if (EqualsIgnoreCase(ProjectKeyGet(project), projectKey)) {
        found = project;
        return;
      }
    }
  });
  return found;
}

Ref<host::VBComponent> VBComponentGet(const Ref<host::VBE>& vbe,
                                      const std::string& strVBComponentNodeKey) {
  Ref<host::VBComponent> found;
  base::SilentLeave([&] {
    const NodeIdentity node = NodeIdentity::OfKey(strVBComponentNodeKey);
    Ref<host::VBProject> project = VBProjectGet(vbe, strVBComponentNodeKey);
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
