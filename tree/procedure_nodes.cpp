// The fourth level of the tree: a component's declarations section and procedures, listed
// afresh whenever the component is expanded.
#include "tree/procedure_nodes.h"

#include "base/error_handling.h"
#include "tree/half_made.h"
#include "tree/node_identity.h"
#include "tree/node_lookup.h"
#include "tree/node_model.h"
#include "tree/procedure_list.h"

namespace trevlin::tree {

using base::SilentLeave;
using base::Try;

// Silent leave: a component without a code module gives an empty list. complete, when given,
// says whether the list is the whole of what the module holds.
Collection<std::string> ProcedureNodes::ProcsGet(const Ref<host::VBComponent>& component,
                                                 bool* complete) {
  Ref<host::CodeModule> module;
  const bool found = Try([&] { module = component->CodeModule(); });
  if (complete != nullptr) *complete = found;
  if (!found || !module) return {};
  return ProcedureListByStep(module, complete);
}

// Silent continue: a failing step is skipped. A listing that could not be made whole (the
// component not found, a child that would not go, the module not read to its end, a node not
// added) is not left beside the old one: the component's node goes, and change detection adds it
// afresh, as a full build makes it.
bool ProcedureNodes::ProcsToNodes(const Ref<host::Node>& componentNode) {
  // The project whose key is element 0 of the node's key, as for every node.
  Ref<host::VBProject> project;
  Try([&] { project = VBProjectGet(g_.gVBE, componentNode->Key(), &state_); });
  Ref<host::VBComponent> component;
  bool whole = Try([&] { component = project->VBComponents()->Item(componentNode->Text()); });
  std::string key;
  whole = Try([&] {
            key = componentNode->Key();
            componentNode->SetSorted(false);
          }) &&
          whole;
  // A removal that fails would leave the child in place: stop rather than loop on it.
  whole = whole && Try([&] {
            Ref<host::Nodes> nodes = state_.tvProject->Nodes();
            while (componentNode->Children() > 0) nodes->Remove(componentNode->Child()->Index());
          });
  if (whole) {
    bool complete = false;
    const Collection<std::string> procedures = ProcsGet(component, &complete);
    whole = complete;
    for (const std::string& text : procedures) {
      whole = Try([&] {
                Ref<host::Node> node = state_.tvProject->Nodes()->Add(
                    componentNode, host::tvwChild, NodeIdentity::ProcedureKeyOfText(key, text),
                    text, kImageCodeItem);
                node->SetTag(kTagProcedure);
              }) &&
              whole;
    }
  }
  whole = Try([&] { componentNode->SetSorted(true); }) && whole;
  if (!whole && !key.empty()) RemoveHalfMade(state_, key);
  return whole;
}

void ProcedureNodes::tvProject_Expand(const Ref<host::Node>& Node) {
  ListAfresh(Node);
}

// Silent continue: only component nodes are listed.
void ProcedureNodes::ListAfresh(const Ref<host::Node>& node) {
  bool isComponent = false;
  Try([&] { isComponent = node->Tag() == kTagComponent; });
  if (isComponent) ProcsToNodes(node);
}

// Silent leave: lists the procedures again when their number no longer matches the node's.
void ProcedureNodes::NodeAndProcsCorrespondence(const Ref<host::VBComponent>& component,
                                                const Ref<host::Node>& componentNode) {
  SilentLeave([&] {
    if (ProcsGet(component).Count() != componentNode->Children()) ListAfresh(componentNode);
  });
}

}  // namespace trevlin::tree
