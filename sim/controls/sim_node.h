// A node of the simulated tree view: owned by its parent, with a raw pointer back to it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/tree_view.h"
#include "sim/faults/fault_injector.h"

namespace trevlin::sim {

class SimTreeView;

// A node removed from its tree keeps answering its holders, every member with 35605.
class SimNode : public host::Node, public std::enable_shared_from_this<SimNode> {
 public:
  SimNode(FaultInjector& faults, SimTreeView* tree, std::string key, std::string text,
          std::string image);

  std::string Key() override;
  std::string Text() override;
  // The node keeps its place: a sorted level is not sorted again.
  void SetText(std::string_view text) override;
  std::string Tag() override;
  void SetTag(std::string_view tag) override;
  int32_t Index() override;
  Ref<host::Node> Parent() override;
  Ref<host::Node> Child() override;
  Ref<host::Node> Next() override;
  int32_t Children() override;
  bool Sorted() override;
  void SetSorted(bool sorted) override;
  bool Expanded() override;
  // Expanding raises Expand before the children show; collapsing moves a selection inside to
  // the node.
  void SetExpanded(bool expanded) override;
  std::string Image() override;
  std::string ExpandedImage() override;
  // An image key that the tree's image list does not hold raises 35601.
  void SetExpandedImage(std::string_view image) override;
  bool Bold() override;
  void SetBold(bool bold) override;
  bool Selected() override;
  // Selecting a node inside collapsed nodes expands them, each raising Expand.
  void SetSelected(bool selected) override;
  void EnsureVisible() override;

  // The state, for the simulation and its tests; no faults, and no error once removed.
  const std::string& key() const { return key_; }
  const std::string& text() const { return text_; }
  const std::string& tag() const { return tag_; }
  const std::string& image() const { return image_; }
  const std::string& expandedImage() const { return expandedImage_; }
  bool bold() const { return bold_; }
  bool expanded() const { return expanded_; }
  bool sorted() const { return sorted_; }
  bool selected() const;
  bool attached() const { return tree_ != nullptr; }
  // Nothing at the root level and once removed.
  SimNode* parent() const;
  const std::vector<std::shared_ptr<SimNode>>& children() const { return children_; }
  // 0 at the root level.
  int depth() const;

 private:
  friend class SimTreeView;
  friend class NodeOrder;

  // The injected fault first, then the check that the node is still in its tree.
  SimTreeView& Enter(std::string_view member) const;

  FaultInjector& faults_;
  SimTreeView* tree_;          // nullptr once removed
  SimNode* parent_ = nullptr;  // the tree's hidden root for a node at the root level
  std::vector<std::shared_ptr<SimNode>> children_;
  std::size_t position_ = 0;  // in parent_->children_
  std::size_t slot_ = 0;      // in the tree's NodeOrder
  std::string key_, text_, tag_, image_, expandedImage_;
  bool bold_ = false;
  bool expanded_ = false;
  bool sorted_ = false;
  bool expanding_ = false;  // inside its own Expand event
};

}  // namespace trevlin::sim
