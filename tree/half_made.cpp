// Removing half-made nodes now or later.
#include "tree/half_made.h"

#include <vector>

#include "base/error_handling.h"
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
  const std::vector<std::string> parts = SplitKey(key);
  base::Try([&] {
    clsProject& record = *state.Snapshot().Item(parts.front());
    record.Incomplete = true;
    if (parts.size() > 1 && record.VBComponents.Contains(parts[1])) {
      record.VBComponents.Remove(parts[1]);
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
