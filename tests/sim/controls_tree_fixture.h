// Test fixture of the simulated tree view: a tree, helpers that add nodes and find them, and the
// tree's dump printed beside a failing assertion.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "host/tree_view.h"
#include "runtime/error.h"
#include "sim/controls/sim_tree_view.h"
#include "sim/faults/fault_injector.h"
#include "sim/vba_names.h"
#include "tests/vba/files_fixture.h"

namespace trevlin::sim {

class TreeTest : public ::testing::Test {
 protected:
  static constexpr host::WindowHandle kHandle = 0x4010;

  // A node keyed and titled key, last at the root or placed by relationship to relative.
  Ref<host::Node> Add(std::string_view key, const Ref<host::Node>& relative = nullptr,
                      int32_t relationship = host::tvwLast) {
    return nodes->Add(relative, relationship, key, key, "");
  }
  Ref<host::Node> AddChild(const Ref<host::Node>& parent, std::string_view key,
                           std::string_view text = {}) {
    return nodes->Add(parent, host::tvwChild, key, text.empty() ? key : text, "");
  }
  SimNode& Sim(std::string_view key) const {
    SimNode* node = tree.Find(key);
    EXPECT_NE(node, nullptr) << key << " is not in the tree\n" << tree.dump();
    return *node;
  }

  FaultInjector faults;
  SimTreeView tree{faults, kHandle};
  Ref<host::Nodes> nodes = tree.Nodes();
};

}  // namespace trevlin::sim
