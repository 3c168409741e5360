// Change detection: at most one difference per call between the editor's projects (and the
// active project's components) and the snapshot of what the tree shows.
#include "sync/change_detection.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "base/error_handling.h"
#include "runtime/text.h"
#include "tree/project_identity.h"

namespace trevlin::sync {

using base::Try;
using tree::clsProject;
using tree::IsShownProject;
using tree::ProjectCollection;
using tree::ProjectKeyGet;

namespace {

using NameSet = std::unordered_set<std::string_view, IgnoreCaseHash, IgnoreCaseEqual>;

}  // namespace

// Silent continue. A removed project goes before an added one, records in the order they were
// added, the editor's projects in its order. Each open project's key is computed once per call.
void ChangeDetection::VBProjectsCorrespondence() {
  ProjectCollection* snapshot = state_.mcolProjects.get();
  if (!snapshot) return;
  std::vector<Ref<host::VBProject>> projects;
  // Without the list of open projects every record counts as matched: nothing is removed.
  const bool listed = Try([&] { projects = g_.gVBE->VBProjects()->Items(); });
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
        tree_.VBProjectRemove(name);
        return;
      }
    }
  }

  for (std::size_t i = 0; i < projects.size(); ++i) {
    bool eligible = false;
    Try([&] { eligible = IsShownProject(projects[i]); });
    if (!eligible) continue;
    if (!snapshot->Contains(keys[i])) {
      tree_.VBProjectAdd(projects[i]);
      return;
    }
  }

  VBComponentsCorrespondence();
}

// Silent continue. Only the active project's components are compared; an added component goes
// before a removed one.
void ChangeDetection::VBComponentsCorrespondence() {
  Ref<host::VBProject> project;
  bool eligible = false;
  Try([&] {
    project = g_.gVBE->ActiveVBProject();
    eligible = IsShownProject(project);
  });
  if (!eligible) return;
  const std::string projectKey = ProjectKeyGet(project);
  clsProject* record = nullptr;
  Try([&] { record = state_.Snapshot().Item(projectKey).get(); });

  std::vector<Ref<host::VBComponent>> components;
  if (!Try([&] { components = project->VBComponents()->Items(); })) return;
  std::vector<std::string> names(components.size());
  for (std::size_t i = 0; i < components.size(); ++i) {
    const bool named = Try([&] { names[i] = components[i]->Name(); });
    if (!named || !record || !record->VBComponents.Contains(names[i])) {
      folders_.VBComponentAdd(components[i]);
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
      folders_.VBComponentRemove(projectKey, removed);
      return;
    }
  }
}

}  // namespace trevlin::sync
