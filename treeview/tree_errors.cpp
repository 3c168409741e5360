// Raising the tree view's own errors.
#include "treeview/tree_errors.h"

#include "runtime/error.h"

namespace trevlin::treeview {

void RaiseControlDeleted(std::string_view source) {
  Raise(kControlDeleted, source, "Control has been deleted");
}

}  // namespace trevlin::treeview
