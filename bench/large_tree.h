// The large tree of the tree-view benchmarks: projects of 4 folders, 25 components a folder and 20
// procedures a component, keyed as the add-in keys its nodes, in any implementation of the control.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "host/tree_view.h"

namespace trevlin::bench {

inline constexpr int64_t kLargeTree = 200'000;

// Adds nodes until the tree holds count of them, each expanded when asked. Their keys go to keys,
// in the order they were added, unless it is null.
inline void FillLargeTree(host::TreeView& tree, int64_t count, bool expanded,
                          std::vector<std::string>* keys) {
  Ref<host::Nodes> nodes = tree.Nodes();
  int64_t added = 0;
  const auto full = [&] { return added >= count; };
  const auto add = [&](const Ref<host::Node>& parent, std::string key, const std::string& text) {
    Ref<host::Node> node = nodes->Add(parent, host::tvwChild, key, text, "");
    if (expanded) node->SetExpanded(true);
    ++added;
    if (keys) keys->push_back(std::move(key));
    return node;
  };
  for (int p = 0; !full(); ++p) {
    const std::string project =
        "VBAProject" + std::to_string(p) + "|C:\\Work\\Book" + std::to_string(p) + ".xlsm";
    const Ref<host::Node> projectNode = add(nullptr, project, project);
    for (int f = 0; f < 4 && !full(); ++f) {
      const std::string folder = project + "|Folder" + std::to_string(f);
      const Ref<host::Node> folderNode = add(projectNode, folder, "Folder" + std::to_string(f));
      for (int c = 0; c < 25 && !full(); ++c) {
        const std::string component = project + "|Module" + std::to_string(f * 25 + c);
        const Ref<host::Node> componentNode =
            add(folderNode, component, "Module" + std::to_string(f * 25 + c));
        for (int s = 0; s < 20 && !full(); ++s) {
          add(componentNode, component + "|Procedure" + std::to_string(s),
              "Procedure" + std::to_string(s));
        }
      }
    }
  }
}

}  // namespace trevlin::bench
