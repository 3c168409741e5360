// The simulated tree view's own part of the control: its nodes, its window handle and its kind
// of image list; the members are treeview's.
#include "sim/controls/sim_tree_view.h"

#include "sim/controls/sim_image_list.h"

namespace trevlin::sim {

SimTreeView::SimTreeView(FaultInjector& faults, host::WindowHandle hwnd)
    : ControlTreeView(&faults), faults_(faults), hwnd_(hwnd) {}

std::shared_ptr<treeview::TreeNode> SimTreeView::NewNode() {
  return std::make_shared<SimNode>(faults_);
}

// Images are checked only against a simulated list, which the check keeps alive.
std::function<bool(std::string_view image)> SimTreeView::TakeImageList(
    const Ref<host::ImageList>& imageList) {
  const Ref<SimImageList> list = RefCast<SimImageList>(imageList);
  if (!list) return nullptr;
  return [list](std::string_view image) { return list->Contains(image); };
}

}  // namespace trevlin::sim
