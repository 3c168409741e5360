// The tree view control of the tool window: its nodes and its events.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "host/fwd.h"
#include "host/window_handle.h"

namespace trevlin::host {

// Relationship of a new node to its relative node.
inline constexpr int32_t tvwFirst = 0;
inline constexpr int32_t tvwLast = 1;
inline constexpr int32_t tvwNext = 2;
inline constexpr int32_t tvwPrevious = 3;
inline constexpr int32_t tvwChild = 4;

// Mouse button bits and key codes of the control events.
inline constexpr int32_t vbLeftButton = 1;
inline constexpr int32_t vbRightButton = 2;
inline constexpr int32_t vbKeyReturn = 13;
inline constexpr int32_t vbKeyPageUp = 33;
inline constexpr int32_t vbKeyPageDown = 34;
inline constexpr int32_t vbKeyEnd = 35;
inline constexpr int32_t vbKeyHome = 36;
inline constexpr int32_t vbKeyLeft = 37;
inline constexpr int32_t vbKeyUp = 38;
inline constexpr int32_t vbKeyRight = 39;
inline constexpr int32_t vbKeyDown = 40;

// Handlers the owner installs; an empty handler ignores its event. A control may outlive its
// owner: an owner whose handlers refer to it installs empty ones before it goes.
struct TreeViewEvents {
  std::function<void(const Ref<Node>& node)> NodeClick;
  std::function<void()> Click;
  std::function<void()> DblClick;
  std::function<void(const Ref<Node>& node)> Expand;
  std::function<void(int32_t keyCode, int32_t shift)> KeyUp;
  std::function<void(int32_t button, int32_t shift, float x, float y)> MouseDown;
  std::function<void(int32_t button, int32_t shift, float x, float y)> MouseUp;
};

class TreeView : public Object {
 public:
  virtual Ref<host::Nodes> Nodes() = 0;
  // Nothing when no node is selected.
  virtual Ref<Node> SelectedItem() = 0;
  // True sorts the root level by text, without regard to case.
  virtual bool Sorted() = 0;
  virtual void SetSorted(bool sorted) = 0;
  virtual float Indentation() = 0;
  virtual void SetIndentation(float indentation) = 0;
  virtual void SetImageList(const Ref<host::ImageList>& imageList) = 0;
  // The control's window, for suspending and resuming its repainting.
  virtual WindowHandle hWnd() = 0;
  // Placement in twips; a size below zero raises 380.
  virtual float Left() = 0;
  virtual float Top() = 0;
  virtual void SetWidth(float width) = 0;
  virtual void SetHeight(float height) = 0;
  virtual void SetEvents(TreeViewEvents events) = 0;
};

// Keys are unique across the whole tree and compared without regard to case.
class Nodes : public Object {
 public:
  virtual int32_t Count() = 0;
  // A node placed by relationship to relative; with relative nothing it goes last at the root.
  // A key already in the tree raises 35602.
  virtual Ref<Node> Add(const Ref<Node>& relative, int32_t relationship, std::string_view key,
                        std::string_view text, std::string_view image) = 0;
  // A key not in the tree raises 35601.
  virtual Ref<Node> Item(std::string_view key) = 0;
  // Removes the node with that Index and its whole subtree; out of range raises 35600.
  virtual void Remove(int32_t index) = 0;
  virtual void Clear() = 0;
};

class Node : public Object {
 public:
  virtual std::string Key() = 0;
  virtual std::string Text() = 0;
  virtual void SetText(std::string_view text) = 0;
  virtual std::string Tag() = 0;
  virtual void SetTag(std::string_view tag) = 0;
  // The node's position in the Nodes collection, from 1.
  virtual int32_t Index() = 0;
  // Parent, first Child and Next sibling; nothing where there is none.
  virtual Ref<Node> Parent() = 0;
  virtual Ref<Node> Child() = 0;
  virtual Ref<Node> Next() = 0;
  // The number of direct children.
  virtual int32_t Children() = 0;
  // True sorts the children by text, without regard to case.
  virtual bool Sorted() = 0;
  virtual void SetSorted(bool sorted) = 0;
  virtual bool Expanded() = 0;
  virtual void SetExpanded(bool expanded) = 0;
  virtual std::string Image() = 0;
  virtual std::string ExpandedImage() = 0;
  virtual void SetExpandedImage(std::string_view image) = 0;
  virtual bool Bold() = 0;
  virtual void SetBold(bool bold) = 0;
  virtual bool Selected() = 0;
  // True selects the node; false leaves nothing selected when it was the selected one.
  virtual void SetSelected(bool selected) = 0;
  // Expands the node's ancestors and scrolls it into view.
  virtual void EnsureVisible() = 0;
};

}  // namespace trevlin::host
