// A small tree in a tree view whose every event is logged, for the tests of events: the controls'
// contract and the simulated user's own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/tree_view.h"

namespace trevlin::testing::contract {

// project > folder > module > two procedures, and a second project, in a tree view whose every
// event is logged as a line; the selection seen by NodeClick and MouseDown in brackets.
class TreeWithEventLog {
 public:
  explicit TreeWithEventLog(host::TreeView& tree) : tree_(tree) {
    const Ref<host::Nodes> nodes = tree.Nodes();
    project = nodes->Add(nullptr, host::tvwLast, "project", "project", "");
    folder = nodes->Add(project, host::tvwChild, "folder", "folder", "");
    module = nodes->Add(folder, host::tvwChild, "module", "module", "");
    nodes->Add(module, host::tvwChild, "proc1", "proc1", "");
    nodes->Add(module, host::tvwChild, "proc2", "proc2", "");
    nodes->Add(nullptr, host::tvwLast, "other", "other", "");

    host::TreeViewEvents events;
    events.NodeClick = [this](const Ref<host::Node>& node) {
      log.push_back("NodeClick " + node->Key() + Selection());
    };
    events.Click = [this] { log.push_back("Click"); };
    events.DblClick = [this] { log.push_back("DblClick"); };
    events.Expand = [this](const Ref<host::Node>& node) {
      log.push_back("Expand " + node->Key() + (node->Expanded() ? " (already open)" : ""));
      if (onExpand) onExpand(node);
    };
    events.KeyUp = [this](int32_t key, int32_t shift) {
      log.push_back("KeyUp " + std::to_string(key) + " " + std::to_string(shift));
    };
    events.MouseDown = [this](int32_t button, int32_t, float, float) {
      log.push_back("MouseDown " + std::to_string(button) + Selection());
    };
    events.MouseUp = [this](int32_t button, int32_t, float, float) {
      log.push_back("MouseUp " + std::to_string(button));
    };
    tree.SetEvents(events);
  }
  TreeWithEventLog(const TreeWithEventLog&) = delete;
  TreeWithEventLog& operator=(const TreeWithEventLog&) = delete;

  std::string Selection() {
    const Ref<host::Node> selected = tree_.SelectedItem();
    return selected ? " [" + selected->Key() + "]" : " []";
  }
  // Expands project, folder and module, then forgets their events.
  void OpenAll() {
    project->SetExpanded(true);
    folder->SetExpanded(true);
    module->SetExpanded(true);
    log.clear();
  }

  Ref<host::Node> project, folder, module;
  std::vector<std::string> log;
  std::function<void(const Ref<host::Node>&)> onExpand;

 private:
  host::TreeView& tree_;
};

}  // namespace trevlin::testing::contract
