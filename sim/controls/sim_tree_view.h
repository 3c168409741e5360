// The simulated tree view control: its nodes with a key index beside them, its events, the
// user's clicks and key presses on it, and its rendering.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "host/tree_view.h"
#include "runtime/text.h"
#include "sim/controls/node_order.h"
#include "sim/controls/sim_node.h"
#include "sim/faults/fault_injector.h"

namespace trevlin::sim {

class SimTreeView;

// The error of a member of a removed node or of the Nodes of a destroyed tree.
inline constexpr int32_t kControlDeleted = 35605;

// The tree's Nodes collection. Index is the position in the order of adding, closed up when
// nodes are removed.
class SimNodes : public host::Nodes {
 public:
  SimNodes(FaultInjector& faults, SimTreeView* tree) : faults_(faults), tree_(tree) {}

  int32_t Count() override;
  // On a sorted level the node goes to its place by text (after equal texts) whatever the
  // relationship. A relative that is not a node of this tree raises 35601, a relationship
  // outside 0 to 4 raises 5, an image key not in the tree's image list 35601.
  Ref<host::Node> Add(const Ref<host::Node>& relative, int32_t relationship, std::string_view key,
                      std::string_view text, std::string_view image) override;
  Ref<host::Node> Item(std::string_view key) override;
  void Remove(int32_t index) override;
  void Clear() override;

 private:
  friend class SimTreeView;
  SimTreeView& Enter(std::string_view member) const;

  FaultInjector& faults_;
  SimTreeView* tree_;  // nullptr once the tree is gone
};

class SimTreeView : public host::TreeView {
 public:
  // The document's tree view is placed at left 30, top 390, 3495 wide and 3555 high (twips).
  SimTreeView(FaultInjector& faults, host::WindowHandle hwnd);
  ~SimTreeView() override;
  SimTreeView(const SimTreeView&) = delete;
  SimTreeView& operator=(const SimTreeView&) = delete;

  Ref<host::Nodes> Nodes() override;
  Ref<host::Node> SelectedItem() override;
  bool Sorted() override;
  // True sorts the root level now and keeps nodes added there later in place by text.
  void SetSorted(bool sorted) override;
  float Indentation() override;
  // Below zero raises 380.
  void SetIndentation(float indentation) override;
  void SetImageList(const Ref<host::ImageList>& imageList) override;
  host::WindowHandle hWnd() override;
  float Left() override;
  float Top() override;
  void SetWidth(float width) override;
  void SetHeight(float height) override;
  void SetEvents(host::TreeViewEvents events) override;

  // The user, raising the events in the order written in sim/README.md. A key that is not in the
  // tree raises 35601 and a node that is not shown (inside a collapsed node) raises 5: the user
  // cannot click what is not on the screen. A handler's RuntimeError goes to the caller.
  void UserClick(std::string_view key);
  void UserRightClick(std::string_view key);
  void UserDoubleClick(std::string_view key);
  void UserKeyUp(int32_t keyCode, int32_t shift = 0);
  // A click on the node's expand mark: nothing for a node without children or already so.
  void UserExpand(std::string_view key);
  void UserCollapse(std::string_view key);
  void UserClickEmpty();

  // The shown nodes, one a line: ">" for the selected node or a blank, two blanks per depth,
  // "-" for an expanded node with children, "+" for a collapsed one, a blank for a node without,
  // a blank, the text.
  std::string Render() const;
  // The whole tree as JSON: an array of the root nodes, each with key, text, tag, image,
  // expandedImage, bold, expanded, sorted, selected and children.
  std::string ToJson() const;
  // Everything, hidden nodes included, for a failing test.
  std::string dump() const;

  // The state, without faults.
  SimNode* Find(std::string_view key) const;
  SimNode* selected() const { return selected_; }
  int32_t count() const { return order_.Count(); }
  const std::vector<std::shared_ptr<SimNode>>& roots() const { return root_->children(); }
  bool sorted() const { return root_->sorted(); }
  float width() const { return width_; }
  float height() const { return height_; }
  FaultInjector& faults() const { return faults_; }

 private:
  friend class SimNode;
  friend class SimNodes;

  void Enter(std::string_view member) const { faults_.Check("TreeView", member); }

  // The model, shared by the nodes and the Nodes collection.
  Ref<host::Node> AddNode(const Ref<host::Node>& relative, int32_t relationship,
                          std::string_view key, std::string_view text, std::string_view image);
  void RemoveNode(SimNode& node);
  void ClearNodes();
  void Insert(SimNode& parent, std::size_t position, std::shared_ptr<SimNode> node);
  void SortChildren(SimNode& parent);
  void Select(SimNode* node);
  // Expanding raises Expand first; an Expand handler that expands the same node raises no
  // second event.
  void ExpandNode(SimNode& node);
  void CollapseNode(SimNode& node);
  // Expands the collapsed ancestors, the outermost first.
  void Reveal(SimNode& node);
  void CheckImage(std::string_view image) const;
  bool Shown(const SimNode& node) const;
  SimNode& ShownNode(std::string_view key) const;
  void ClickSequence(SimNode& node);

  FaultInjector& faults_;
  host::WindowHandle hwnd_;
  std::shared_ptr<SimNodes> nodes_;
  std::shared_ptr<SimNode> root_;  // hidden: its children are the root level
  std::unordered_map<std::string, SimNode*, IgnoreCaseHash, IgnoreCaseEqual> keys_;
  NodeOrder order_;
  SimNode* selected_ = nullptr;
  host::TreeViewEvents events_;
  Ref<host::ImageList> imageList_;
  float indentation_ = 566.93f;
  float left_ = 30, top_ = 390, width_ = 3495, height_ = 3555;
};

}  // namespace trevlin::sim
