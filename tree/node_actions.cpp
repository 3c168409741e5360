// The table of what each kind of node allows.
#include "tree/node_actions.h"

#include <string>

#include "tree/node_model.h"

namespace trevlin::tree {

namespace {

using Remove = NodeActions::Remove;
using Go = NodeActions::Go;

// In the order of NodeKind. A placeholder is never selected for long: the listing replaces it.
constexpr NodeActions kActions[] = {
    // project
    {false, 0, false, Remove::kNone, true, Go::kProject, false, false},
    // folder
    {false, 0, false, Remove::kNone, true, Go::kProject, false, false},
    // component
    {true, 1, true, Remove::kEditorRemove, false, Go::kComponent, true, true},
    // procedure
    {true, 2, true, Remove::kCodeRemove, false, Go::kProcedure, true, false},
    // placeholder
    {false, 0, false, Remove::kNone, false, Go::kNothing, false, false},
};

}  // namespace

const NodeActions& ActionsOf(NodeKind kind) {
  return kActions[static_cast<int>(kind)];
}

bool AllowsViewObject(const NodeActions& actions, const Ref<host::Node>& node) {
  if (!actions.code) return false;
  Ref<host::Node> folder = node;
  for (int32_t up = 0; up < actions.folderUp; ++up) folder = folder->Parent();
  const std::string text = folder->Text();
  return text != kFolderModules && text != kFolderClassModules;
}

}  // namespace trevlin::tree
