// The fourth level of the tree: a component's declarations section and procedures, listed
// afresh whenever the component is expanded.
#include "tree/procedure_nodes.h"

#include "base/error_handling.h"
#include "tree/node_lookup.h"
#include "tree/node_model.h"
#include "tree/procedure_list.h"

namespace trevlin::tree {

using base::SilentLeave;
using base::Try;

// Silent leave: a component without a code module gives an empty list.
Collection<std::string> ProcedureNodes::ProcsGet(const Ref<host::VBComponent>& component) {
  Ref<host::CodeModule> module;
  if (!Try([&] { module = component->CodeModule(); })) return {};
  return ProcedureListByStep(module);
}

// Silent continue: a failing step is skipped. A component that cannot be found leaves its node
// without children.
bool ProcedureNodes::ProcsToNodes(const Ref<host::Node>& componentNode) {
  // The project whose key is element 0 of the node's key, as for every node.
  Ref<host::VBProject> project;
  Try([&] { project = VBProjectGet(g_.gVBE, componentNode->Key()); });
  Ref<host::VBComponent> component;
  Try([&] { component = project->VBComponents()->Item(componentNode->Text()); });
  std::string key;
  Try([&] {
    key = componentNode->Key();
    componentNode->SetSorted(false);
  });
  // A removal that fails would leave the child in place: stop rather than loop on it.
  Try([&] {
    Ref<host::Nodes> nodes = state_.tvProject->Nodes();
    while (componentNode->Children() > 0) nodes->Remove(componentNode->Child()->Index());
  });
  const Collection<std::string> procedures = ProcsGet(component);
  for (const std::string& text : procedures) {
    Try([&] {
      Ref<host::Node> node = state_.tvProject->Nodes()->Add(
          componentNode, host::tvwChild, JoinKey(key, text), text, kImageCodeItem);
      node->SetTag(kTagProcedure);
    });
  }
  Try([&] { componentNode->SetSorted(true); });
  return true;
}

// Silent continue: only component nodes are listed.
void ProcedureNodes::tvProject_Expand(const Ref<host::Node>& Node) {
  bool isComponent = false;
  Try([&] { isComponent = Node->Tag() == kTagComponent; });
  if (isComponent) ProcsToNodes(Node);
}

// Silent leave: lists the procedures again when their number no longer matches the node's.
void ProcedureNodes::NodeAndProcsCorrespondence(const Ref<host::VBComponent>& component,
                                                const Ref<host::Node>& componentNode) {
  SilentLeave([&] {
    if (ProcsGet(component).Count() != componentNode->Children()) tvProject_Expand(componentNode);
  });
}

}  // namespace trevlin::tree
