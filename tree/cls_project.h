// One entry of the snapshot of what the tree shows: a project key and its component names.
#pragma once

#include <string>

#include "runtime/collection.h"
#include "runtime/object.h"

namespace trevlin::tree {

class clsProject : public Object {
 public:
  // The project key.
  std::string Name;
  // The names of the components the tree shows, each its own key; lookups ignore case.
  Collection<std::string> VBComponents;
  // Some component of the project may be missing from the tree (adding its node failed): change
  // detection compares the project's components until none is.
  bool Incomplete = false;
};

// The snapshot: one entry per project with a node, keyed by project key, in the order added.
using ProjectCollection = Collection<Ref<clsProject>>;

}  // namespace trevlin::tree
