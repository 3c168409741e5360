// The third level of the tree: components in folders by kind, each folder in its fixed place
// under its project, and single components added and removed as the editor changes.
#pragma once

#include <string>

#include "base/m_global.h"
#include "tree/explorer_state.h"

namespace trevlin::tree {

class ComponentFolders {
 public:
  ComponentFolders(base::mGlobal& global, ExplorerState& state) : g_(global), state_(state) {}

  // Silent leave. The component's node in its folder, the folder made when missing, with the
  // placeholder child of a component that has code. True when it ran to its end, also for a type
  // that gets no node.
  bool NodeVBComponentAdd(const Ref<host::VBProject>& rVBProject,
                          const Ref<host::VBComponent>& rVBComponent);
  // Silent continue: sorts the components of every folder of the project; false when a folder
  // may be left unsorted.
  bool SortingOn(const Ref<host::VBProject>& project);
  // Silent leave: a component the editor added, into the tree and the snapshot.
  void VBComponentAdd(const Ref<host::VBComponent>& rVBComponent);
  // Silent leave: a component the editor removed, out of the tree and the snapshot.
  void VBComponentRemove(const std::string& strProjectName, const std::string& strComponentName);

 private:
  bool NodeVBComponentAdd_2(const Ref<host::Node>& projectNode, const std::string& folderKey,
                            const std::string& folderText, const std::string& componentKey,
                            const Ref<host::VBComponent>& component, std::string componentImage);
  Ref<host::Node> FolderNodeAdd(const Ref<host::Node>& projectNode, const std::string& folderKey,
                                const std::string& folderText);
  std::string HostName();

  base::mGlobal& g_;
  ExplorerState& state_;
};

}  // namespace trevlin::tree
