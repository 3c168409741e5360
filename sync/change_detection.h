// Change detection: at most one difference per call between the editor's projects (and the
// active project's components) and the snapshot of what the tree shows.
#pragma once

#include <string>

#include "base/m_global.h"
#include "tree/component_folders.h"
#include "tree/explorer_state.h"
#include "tree/explorer_tree.h"

namespace trevlin::sync {

class ChangeDetection {
 public:
  ChangeDetection(base::mGlobal& global, tree::ExplorerState& state, tree::ExplorerTree& tree,
                  tree::ComponentFolders& folders)
      : g_(global), state_(state), tree_(tree), folders_(folders) {}

  // A removed project first, then an added one, then the active project's components.
  void VBProjectsCorrespondence();

 private:
  void VBComponentsCorrespondence();
  bool ComponentsCorrespondence(const Ref<host::VBProject>& project, const std::string& projectKey);

  base::mGlobal& g_;
  tree::ExplorerState& state_;
  tree::ExplorerTree& tree_;
  tree::ComponentFolders& folders_;
};

}  // namespace trevlin::sync
