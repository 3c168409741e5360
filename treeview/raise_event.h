// Raising a control's event: the handler is copied first, since it may install another.
#pragma once

#include <utility>

namespace trevlin::treeview {

template <class Handler, class... Args>
void RaiseEvent(const Handler& handler, Args&&... args) {
  const Handler copy = handler;
  if (copy) copy(std::forward<Args>(args)...);
}

}  // namespace trevlin::treeview
