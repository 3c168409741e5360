// Finding a node's project and component in the editor.
#include "tree/node_lookup.h"

#include <vector>

#include "base/error_handling.h"
#include "runtime/text.h"
#include "tree/node_model.h"
#include "tree/project_identity.h"

namespace trevlin::tree {

Ref<host::VBProject> VBProjectGet(const Ref<host::VBE>& vbe, const std::string& key) {
  Ref<host::VBProject> found;
  base::SilentLeave([&] {
    const std::string projectKey = SplitKey(key).front();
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
    const std::vector<std::string> parts = SplitKey(strVBComponentNodeKey);
    Ref<host::VBProject> project = VBProjectGet(vbe, strVBComponentNodeKey);
    if (!project || parts.size() < 2) return;
    found = project->VBComponents()->Item(parts[1]);
  });
  return found;
}

}  // namespace trevlin::tree
