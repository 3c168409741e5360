// The full build of the tree, the test for a changed set of projects, and single projects.
#include "tree/explorer_tree.h"
#include "tree/half_made.h"

#include <cmath>
#include <vector>

#include "base/error_handling.h"
#include "runtime/text.h"
#include "tree/node_model.h"
#include "tree/project_identity.h"

namespace trevlin::tree {

using base::Holds;
using base::ReportingScope;
using base::SilentLeave;
using base::Try;

// Reporting; leaves at the first failure, except that a project whose node cannot be added
// (line 80) is skipped silently. A build that ends early leaves no snapshot and no file marker,
// so the watcher's next tick builds again.
void ExplorerTree::Initialize(bool fForce) {
  base::mGlobal& g = g_;
  ReportingScope proc(g, "docTrevlin.Initialize", ReportingScope::After::kLeave);
  int32_t watcherInterval = 0;
  bool building = false;
  const bool built = proc.Run([&] {
    proc.SetLine(10);
    watcherInterval = g.gTimerForm->Interval();
    if (g.gVBE->VBProjects()->Count() == 0) return;
    if (!fForce && state_.mfInitialized) return;
    if (!VBProjectsChanged()) return;
    building = true;
    g.gTimerForm->SetInterval(0);
    g.system->Screen()->SetMousePointer(host::vbHourglass);

    proc.SetLine(20);
    state_.mcolProjects = std::make_unique<ProjectCollection>();
    proc.SetLine(30);
    state_.tvProject->Nodes()->Clear();
    state_.halfMade.clear();
    proc.SetLine(42);
    const auto twips = static_cast<int32_t>(std::nearbyint(g.system->Screen()->TwipsPerPixelX()));
    state_.tvProject->SetIndentation(static_cast<float>(twips / 19));
    proc.SetLine(44);
    state_.tvProject->SetImageList(state_.ilIcons);

    proc.SetLine(50);
    for (const Ref<host::VBProject>& project : g.gVBE->VBProjects()->Items()) {
      if (!IsShownProject(project)) continue;
      proc.SetLine(60);
      const std::string key = ProjectKeyGet(project);
      proc.SetLine(80);
      Ref<host::Node> node;
      if (!Try([&] { node = AddProjectNode(project, key); })) continue;
      proc.SetLine(90);
      ProjectToTreeView(project);
      proc.SetLine(100);
      node->SetExpanded(true);
      proc.SetLine(50);
    }

    proc.SetLine(110);
    g.system->Screen()->SetMousePointer(host::vbArrow);
    state_.mfInitialized = true;
    state_.Timer1->SetInterval(ExplorerState::kTrackingInterval);
    g.gTimerForm->SetInterval(watcherInterval);
  });
  if (built) return;
  // A failed build gives back the pointer and the watcher, so the tree still follows the editor.
  if (building) {
    Try([&] { g.system->Screen()->SetMousePointer(host::vbArrow); });
    Try([&] { g.gTimerForm->SetInterval(watcherInterval); });
    state_.mcolProjects.reset();
  }
  g.gstrActiveFile.clear();
}

// A bold root node keyed by the project key, tagged "Project". A node that cannot be finished is
// taken away again before the failure goes on, so the next attempt starts afresh.
Ref<host::Node> ExplorerTree::AddProjectNode(const Ref<host::VBProject>& project,
                                             const std::string& key) {
  Ref<host::Node> node = state_.tvProject->Nodes()->Add(nullptr, host::tvwLast, key,
                                                        ProjectTextGet(project), kImageProject);
  try {
    node->SetTag(kTagProject);
    node->SetBold(true);
  } catch (const RuntimeError&) {
    RemoveHalfMade(state_, key);
    throw;
  }
  return node;
}

// Silent continue: each of its tests that fails is skipped and the next one runs.
bool ExplorerTree::VBProjectsChanged() {
  if (!state_.mcolProjects) return true;
  const ProjectCollection& snapshot = *state_.mcolProjects;
  std::vector<Ref<host::VBProject>> projects;
  Try([&] { projects = g_.gVBE->VBProjects()->Items(); });

  int32_t shown = 0;
  const bool counted = Try([&] {
    for (const Ref<host::VBProject>& project : projects) shown += IsShownProject(project) ? 1 : 0;
  });
  if (counted && shown != snapshot.Count()) return true;

  for (const Ref<clsProject>& entry : snapshot) {
    bool found = false;
    for (const Ref<host::VBProject>& project : projects) {
      if (EqualsIgnoreCase(ProjectKeyGet(project), entry->Name)) {
        found = true;
        break;
      }
    }
    if (!found) return true;
  }

  for (const Ref<host::VBProject>& project : projects) {
    if (Holds([&] { return IsShownProject(project); }) &&
        !snapshot.Contains(ProjectKeyGet(project))) {
      return true;
    }
  }
  return false;
}

// Reporting; goes on with the next statement. A name already in a collection is not reported.
// Only components that got their node are recorded; the entry of a project some of whose
// components did not is marked incomplete, for change detection to fill.
void ExplorerTree::ProjectToTreeView(const Ref<host::VBProject>& project) {
  ReportingScope proc(g_, "docTrevlin.ProjectToTreeView", ReportingScope::After::kGoOn);
  Ref<clsProject> entry;
  proc.At(10, [&] {
    entry = MakeRef<clsProject>();
    entry->Incomplete = true;
  });
  proc.At(20, [&] { entry->Name = ProjectKeyGet(project); });
  std::vector<Ref<host::VBComponent>> components;
  bool complete = proc.At(30, [&] { components = project->VBComponents()->Items(); });
  for (const Ref<host::VBComponent>& component : components) {
    bool shown = false;
    proc.At(40, [&] { shown = folders_.NodeVBComponentAdd(project, component); });
    complete = complete && shown;
    if (!shown) continue;
    proc.At(50,
            [&] {
              const std::string name = component->Name();
              entry->VBComponents.Add(name, name);
            },
            {err::kDuplicateKey});
  }
  proc.At(60,
          [&] {
            entry->Incomplete = !complete;
            state_.Snapshot().Add(entry, entry->Name);
          },
          {err::kDuplicateKey});
  proc.At(100, [&] {
    if (!folders_.SortingOn(project) && entry) entry->Incomplete = true;
  });
}

// Silent leave, keeping what was done: the project's entry joins the snapshot with its node, and
// stays incomplete until every component has its node. Its folders are sorted as a full build
// sorts them.
void ExplorerTree::VBProjectAdd(const Ref<host::VBProject>& rVBProject) {
  if (IsTempProject(rVBProject)) return;
  SilentLeave([&] {
    state_.tvProject->SetSorted(false);
    const std::string key = ProjectKeyGet(rVBProject);
    Ref<clsProject> entry = MakeRef<clsProject>();
    entry->Name = key;
    entry->Incomplete = true;
    Ref<host::Node> node = AddProjectNode(rVBProject, key);
    state_.Snapshot().Add(entry, entry->Name);
    state_.tvProject->SetSorted(true);
    node->SetExpanded(true);
    bool complete = true;
    for (const Ref<host::VBComponent>& component : rVBProject->VBComponents()->Items()) {
      if (!folders_.NodeVBComponentAdd(rVBProject, component)) {
        complete = false;
        continue;
      }
      const std::string name = component->Name();
      entry->VBComponents.Add(name, name);
    }
    const bool sorted = folders_.SortingOn(rVBProject);
    entry->Incomplete = !complete || !sorted;
  });
}

// Silent leave.
void ExplorerTree::VBProjectRemove(const std::string& strVBProjectName) {
  SilentLeave([&] {
    Ref<host::Nodes> nodes = state_.tvProject->Nodes();
    nodes->Remove(nodes->Item(strVBProjectName)->Index());
    state_.Snapshot().Remove(strVBProjectName);
  });
}

}  // namespace trevlin::tree
