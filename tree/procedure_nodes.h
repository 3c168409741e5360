// The fourth level of the tree: a component's declarations section and procedures, listed
// afresh whenever the component is expanded.
#pragma once

#include <string>

#include "base/m_global.h"
#include "runtime/collection.h"
#include "tree/explorer_state.h"

namespace trevlin::tree {

class ProcedureNodes {
 public:
  ProcedureNodes(base::mGlobal& global, ExplorerState& state) : g_(global), state_(state) {}

  // The texts of the component's declarations section and procedures, in the module's order;
  // complete, when given, says whether nothing failed while reading them.
  Collection<std::string> ProcsGet(const Ref<host::VBComponent>& component,
                                   bool* complete = nullptr);
  // Replaces the component node's children with its procedures. False when it could not; the
  // node is then taken away, to be added afresh.
  bool ProcsToNodes(const Ref<host::Node>& componentNode);
  // The tree's Expand handler: lists a component node's procedures afresh.
  void tvProject_Expand(const Ref<host::Node>& Node);
  // What the Expand handler does, for the tracking tick and the removal of a procedure's code:
  // a component node's procedures listed afresh; any other node is left as it is.
  void ListAfresh(const Ref<host::Node>& node);
  // Lists again when the number of procedures no longer matches the node's children.
  void NodeAndProcsCorrespondence(const Ref<host::VBComponent>& component,
                                  const Ref<host::Node>& componentNode);

 private:
  base::mGlobal& g_;
  ExplorerState& state_;
};

}  // namespace trevlin::tree
