// Change detection: at most one difference per call between the editor's projects (and the
// active project's components) and the snapshot of what the tree shows.
#include <unordered_set>

#include "addin/error_handling.h"
#include "runtime/text.h"
#include "tree/doc_trevlin.h"
#include "tree/node_model.h"
#include "tree/project_identity.h"

namespace trevlin::tree {

using addin::SilentLeave;
using addin::Try;

namespace {

using NameSet = std::unordered_set<std::string_view, IgnoreCaseHash, IgnoreCaseEqual>;

}  // namespace

// Silent continue. A removed project goes before an added one, records in the order they were
// added, the editor's projects in its order. Each open project's key is computed once per call.
void docTrevlin::VBProjectsCorrespondence() {
  ProjectCollection* snapshot = mcolProjects.get();
  if (!snapshot) return;
  std::vector<Ref<host::VBProject>> projects;
  // Without the list of open projects every record counts as matched: nothing is removed.
  const bool listed = Try([&] { projects = g_->gVBE->VBProjects()->Items(); });
  std::vector<std::string> keys;
  keys.reserve(projects.size());
  for (const Ref<host::VBProject>& project : projects) keys.push_back(ProjectKeyGet(project));

  if (listed) {
    for (const Ref<clsProject>& entry : *snapshot) {
      bool matched = false;
      for (const std::string& key : keys) {
        if (EqualsIgnoreCase(key, entry->Name)) {
          matched = true;
          break;
        }
      }
      if (!matched) {
        const std::string name = entry->Name;
        VBProjectRemove(name);
        return;
      }
    }
  }

  for (std::size_t i = 0; i < projects.size(); ++i) {
    bool eligible = false;
    Try([&] { eligible = IsShownProject(projects[i]); });
    if (!eligible) continue;
    if (!snapshot->Contains(keys[i])) {
      VBProjectAdd(projects[i]);
      return;
    }
  }

  VBComponentsCorrespondence();
}

// Silent continue. Only the active project's components are compared; an added component goes
// before a removed one.
void docTrevlin::VBComponentsCorrespondence() {
  Ref<host::VBProject> project;
  bool eligible = false;
  Try([&] {
    project = g_->gVBE->ActiveVBProject();
    eligible = IsShownProject(project);
  });
  if (!eligible) return;
  const std::string projectKey = ProjectKeyGet(project);
  clsProject* record = nullptr;
  Try([&] { record = Snapshot().Item(projectKey).get(); });

  std::vector<Ref<host::VBComponent>> components;
  if (!Try([&] { components = project->VBComponents()->Items(); })) return;
  std::vector<std::string> names(components.size());
  for (std::size_t i = 0; i < components.size(); ++i) {
    const bool named = Try([&] { names[i] = components[i]->Name(); });
    if (!named || !record || !record->VBComponents.Contains(names[i])) {
      VBComponentAdd(components[i]);
      return;
    }
  }

  if (!record) return;
  // Every editor name is recorded and the editor's names are distinct: with as many records as
  // names, every recorded name is present.
  if (record->VBComponents.Count() == static_cast<int32_t>(names.size())) return;
  // Every name of the editor's components is known here, so the removed ones are found without
  // asking the editor for each recorded name again.
  NameSet present(names.begin(), names.end(), names.size());
  for (const std::string& name : record->VBComponents) {
    if (!present.contains(name)) {
      const std::string removed = name;
      VBComponentRemove(projectKey, removed);
      return;
    }
  }
}

// Silent leave: nothing when no open project has element 0 of the key as its project key.
Ref<host::VBProject> docTrevlin::VBProjectGet(const std::string& key) {
  Ref<host::VBProject> found;
  SilentLeave([&] {
    const std::string projectKey = SplitKey(key).front();
    for (const Ref<host::VBProject>& project : g_->gVBE->VBProjects()->Items()) {
      if (EqualsIgnoreCase(ProjectKeyGet(project), projectKey)) {
        found = project;
        return;
      }
    }
  });
  return found;
}

// Silent leave: nothing when the project, element 1 of the key or the component is missing.
Ref<host::VBComponent> docTrevlin::VBComponentGet(const std::string& strVBComponentNodeKey) {
  Ref<host::VBComponent> found;
  SilentLeave([&] {
    const std::vector<std::string> parts = SplitKey(strVBComponentNodeKey);
    Ref<host::VBProject> project = VBProjectGet(strVBComponentNodeKey);
    if (!project || parts.size() < 2) return;
    found = project->VBComponents()->Item(parts[1]);
  });
  return found;
}

}  // namespace trevlin::tree
