// What runs before every member of a tree view control's objects (TreeView, Nodes, Node): the
// simulated control checks its injected faults there, and counts the host calls.
#pragma once

#include <string_view>

namespace trevlin::treeview {

class MemberHook {
 public:
  // object is "TreeView", "Nodes" or "Node", member the member's name ("Text" for its reading
  // and its setting alike). May raise: the member then does nothing.
  virtual void Entering(std::string_view object, std::string_view member) = 0;

 protected:
  ~MemberHook() = default;
};

}  // namespace trevlin::treeview
