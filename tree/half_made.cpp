// Removing half-made nodes now or later.
#include "tree/half_made.h"

#include <vector>

#include "base/error_handling.h"
#include "tree/node_identity.h"
#include "tree/node_model.h"

namespace trevlin::tree {

namespace {

// True when the node is gone: removed now, or not there (its key not found).
bool Remove(ExplorerState& state, const std::string& key) {
  try {
    Ref<host::Nodes> nodes = state.tvProject->Nodes();
    Ref<host::Node> node;
    try {
      node = nodes->Item(key);
    } catch (const RuntimeError& e) {
      if (e.error().number == err::kElementNotFound) return true;
      throw;
    }
    nodes->Remove(node->Index());
    return true;
  } catch (const RuntimeError&) {
    return false;
  }
}

// What the snapshot says of a node that is gone: its project may miss components now, and a
// component is no longer shown.
void Forget(ExplorerState& state, const std::string& key) {
  const NodeIdentity node = NodeIdentity::OfKey(key);
  // A folder's text names no component of the record; a placeholder's component keeps its node.
  const std::string& component = node.kind == NodeKind::kFolder ? node.folder : node.component;
  base::Try([&] {
    clsProject& record = *state.Snapshot().Item(node.project);
    record.Incomplete = true;
    if (node.kind != NodeKind::kProject && node.kind != NodeKind::kPlaceholder &&
        record.VBComponents.Contains(component)) {
      record.VBComponents.Remove(component);
    }
  });
}

}  // namespace

void RemoveHalfMade(ExplorerState& state, const std::string& key) {
  if (Remove(state, key)) {
    Forget(state, key);
    return;
  }
  base::Try([&] { state.halfMade.push_back(key); });
}

bool RemoveOneHalfMade(ExplorerState& state) {
  if (state.halfMade.empty()) return false;
  const std::string key = state.halfMade.front();
  if (Remove(state, key)) {
    state.halfMade.erase(state.halfMade.begin());
    Forget(state, key);
  }
  return true;
}

}  // namespace trevlin::tree
