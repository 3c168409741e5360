// Finding a node's project and component in the editor.
#include "tree/node_lookup.h"

#include <vector>

#include "base/error_handling.h"
#include "runtime/text.h"
#include "tree/node_model.h"
#include "tree/project_identity.h"

namespace trevlin::tree {

Ref<host::VBProject> VBProjectGet(const Ref<host::VBE>& vbe, const std::string& key) {
  // Where the project was found last: nodes are looked up project after project, so the next
  // lookup is most often for the same one, found with three host calls instead of two for each
  // project before it (with hundreds of projects, the most of a whole build's calls).
  thread_local int32_t lastIndex = 0;
  Ref<host::VBProject> found;
  base::SilentLeave([&] {
    const std::string projectKey = SplitKey(key).front();
    Ref<host::VBProjects> projects = vbe->VBProjects();
    if (lastIndex > 0) {
      Ref<host::VBProject> project;
      // A project since removed or moved fails the check, and the projects are looked through.
      if (base::Try([&] { project = projects->Item(lastIndex); }) && project &&
          EqualsIgnoreCase(ProjectKeyGet(project), projectKey)) {
        found = project;
        return;
      }
    }
    int32_t index = 0;
    for (const Ref<host::VBProject>& project : projects->Items()) {
      ++index;
      if (EqualsIgnoreCase(ProjectKeyGet(project), projectKey)) {
        found = project;
        lastIndex = index;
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
