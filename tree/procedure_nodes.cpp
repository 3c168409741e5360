// The fourth level of the tree: a component's declarations section and procedures, listed
// afresh whenever the component is expanded.
#include "addin/error_handling.h"
#include "tree/doc_trevlin.h"
#include "tree/node_model.h"
#include "tree/procedure_list.h"

namespace trevlin::tree {

using addin::SilentLeave;
using addin::Try;

// Silent leave: a component without a code module gives an empty list.
Collection<std::string> docTrevlin::ProcsGet(const Ref<host::VBComponent>& component) {
  Ref<host::CodeModule> module;
  if (!Try([&] { module = component->CodeModule(); })) return {};
  return ProcedureListByStep(module);
}

// Silent continue: a failing step is skipped. A component that cannot be found leaves its node
// without children.
bool docTrevlin::ProcsToNodes(const Ref<host::Node>& componentNode) {
  // The project whose key is element 0 of the node's key, as for every node.
  Ref<host::VBProject> project;
  Try([&] { project = VBProjectGet(componentNode->Key()); });
  Ref<host::VBComponent> component;
  Try([&] { component = project->VBComponents()->Item(componentNode->Text()); });
  std::string key;
  Try([&] {
    key = componentNode->Key();
    componentNode->SetSorted(false);
  });
  // A removal that fails would leave the child in place: stop rather than loop on it.
  Try([&] {
    Ref<host::Nodes> nodes = tvProject->Nodes();
    while (componentNode->Children() > 0) nodes->Remove(componentNode->Child()->Index());
  });
  const Collection<std::string> procedures = ProcsGet(component);
  for (const std::string& text : procedures) {
    Try([&] {
      Ref<host::Node> node = tvProject->Nodes()->Add(componentNode, host::tvwChild,
                                                     JoinKey(key, text), text, kImageCodeItem);
      node->SetTag(kTagProcedure);
    });
  }
  Try([&] { componentNode->SetSorted(true); });
  return true;
}

// Silent continue: only component nodes are listed.
void docTrevlin::tvProject_Expand(const Ref<host::Node>& Node) {
  bool isComponent = false;
  Try([&] { isComponent = Node->Tag() == kTagComponent; });
  if (isComponent) ProcsToNodes(Node);
}

// Silent leave: lists the procedures again when their number no longer matches the node's.
void docTrevlin::NodeAndProcsCorrespondence(const Ref<host::VBComponent>& component,
                                            const Ref<host::Node>& componentNode) {
  SilentLeave([&] {
    if (ProcsGet(component).Count() != componentNode->Children()) tvProject_Expand(componentNode);
  });
}

}  // namespace trevlin::tree
