// The explorer tree as a whole: the full build of every shown project, the test for a changed
// set of projects against the snapshot, and single projects added and removed.
#pragma once

#include <string>

#include "base/m_global.h"
#include "tree/component_folders.h"
#include "tree/explorer_state.h"

namespace trevlin::tree {

class ExplorerTree {
 public:
  ExplorerTree(base::mGlobal& global, ExplorerState& state, ComponentFolders& folders)
      : g_(global), state_(state), folders_(folders) {}

  // The full build: clears the tree and the snapshot and adds every shown project, when the set
  // of projects differs from the snapshot (or the tree was never built, or fForce). The watcher
  // is stopped meanwhile; tracking starts when the build ran to its end.
  void Initialize(bool fForce);
  // A project the editor opened, with its components, into the tree and the snapshot.
  void VBProjectAdd(const Ref<host::VBProject>& rVBProject);
  // A project the editor closed, by project key.
  void VBProjectRemove(const std::string& strVBProjectName);

 private:
  bool VBProjectsChanged();
  void ProjectToTreeView(const Ref<host::VBProject>& project);
  Ref<host::Node> AddProjectNode(const Ref<host::VBProject>& project, const std::string& key);

  base::mGlobal& g_;
  ExplorerState& state_;
  ComponentFolders& folders_;
};

}  // namespace trevlin::tree
