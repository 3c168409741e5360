// Change detection: at most one difference per call between the editor's projects (and the
// active project's components) and the snapshot of what the tree shows.
#include "sync/change_detection.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "base/error_handling.h"
#include "runtime/text.h"
#include "tree/half_made.h"
#include "tree/node_lookup.h"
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

// Silent continue. A node left half-made goes first; then a removed project goes before an added
// one, records in the order they were added, the editor's projects in its order. Each open
// project's key is computed once per call.
void ChangeDetection::VBProjectsCorrespondence() {
  ProjectCollection* snapshot = state_.mcolProjects.get();
  if (!snapshot) return;
  if (tree::RemoveOneHalfMade(state_)) return;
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

// Silent continue. The active project's components are compared, and when they match, those of
// the first project recorded as incomplete.
void ChangeDetection::VBComponentsCorrespondence() {
  Ref<host::VBProject> project;
  bool eligible = false;
  Try([&] {
    project = g_.gVBE->ActiveVBProject();
    eligible = IsShownProject(project);
  });
  if (eligible && ComponentsCorrespondence(project, ProjectKeyGet(project))) return;

  for (const Ref<clsProject>& entry : state_.Snapshot()) {
    if (!entry->Incomplete) continue;
    const std::string key = entry->Name;
    if (Ref<host::VBProject> incomplete = tree::VBProjectGet(g_.gVBE, key, &state_)) {
      ComponentsCorrespondence(incomplete, key);
    }
    return;
  }
}

// Silent continue. An added component goes before a removed one; true when one was. A recorded
// project found complete loses its mark.
bool ChangeDetection::ComponentsCorrespondence(const Ref<host::VBProject>& project,
                                               const std::string& projectKey) {
  clsProject* record = nullptr;
  Try([&] { record = state_.Snapshot().Item(projectKey).get(); });

  std::vector<Ref<host::VBComponent>> components;
  if (!Try([&] { components = project->VBComponents()->Items(); })) return false;
  std::vector<std::string> names(components.size());
  for (std::size_t i = 0; i < components.size(); ++i) {
    const bool named = Try([&] { names[i] = components[i]->Name(); });
    if (!named || !record || !record->VBComponents.Contains(names[i])) {
      folders_.VBComponentAdd(components[i]);
      return true;
    }
  }

  if (!record) return false;
  // Every editor name is recorded and the editor's names are distinct: with as many records as
  // names, every recorded name is present.
  if (record->VBComponents.Count() != static_cast<int32_t>(names.size())) {
    // Every name of the editor's components is known here, so the removed ones are found without
    // asking the editor for each recorded name again.
    NameSet present(names.begin(), names.end(), names.size());
    for (const std::string& name : record->VBComponents) {
      if (!present.contains(name)) {
        const std::string removed = name;
        folders_.VBComponentRemove(projectKey, removed);
        return true;
      }
    }
  }
  // Nothing to add or remove: a project marked incomplete is whole once its folders are sorted.
  if (record->Incomplete && folders_.SortingOn(project)) record->Incomplete = false;
  return false;
}

}  // namespace trevlin::sync
