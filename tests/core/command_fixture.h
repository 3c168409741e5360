// The add-in with example projects open and the tree built, and the user's way to the context
// menu and its items.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "sim/editor/code_module.h"
#include "sim/editor/command_bar_events.h"
#include "sim/editor/command_bars.h"
#include "sim/editor/component.h"
#include "sim/editor/editor_model.h"
#include "tests/core/addin_fixture.h"

namespace trevlin::testing {

// Project keys of the example projects.
inline constexpr std::string_view kBudget =
    "BudgetTool(C:\\Users\\Ann\\Documents\\Budget 2026.xlsm)";
inline constexpr std::string_view kLetters =
    "LetterMacros(C:\\Users\\Ann\\Documents\\Letters.docm)";

// A node key: the project key and the further elements, joined with "..".
inline std::string NodeKey(std::string_view project, std::initializer_list<std::string_view> rest) {
  std::string key(project);
  for (std::string_view part : rest) key += std::string("..") + std::string(part);
  return key;
}

class CommandTest : public AddinTest {
 protected:
  // Opens the example folders in order, starts the editor and lets the watcher build the tree.
  void Open(std::initializer_list<std::string_view> examples) {
    for (std::string_view example : examples) editor.OpenProjectFolder(ExamplesDir() / example);
    Start();
    WatcherTick();
  }

  // The user expands the collapsed nodes above the node, the outermost first, so it shows.
  void Reveal(std::string_view key) {
    sim::SimNode* node = Tree().Find(key);
    ASSERT_NE(node, nullptr) << "no node " << key << "\n" << Render();
    std::vector<std::string> above;
    for (sim::SimNode* parent = node->parent(); parent != nullptr; parent = parent->parent()) {
      if (!parent->expanded()) above.push_back(parent->key());
    }
    for (auto it = above.rbegin(); it != above.rend(); ++it) Tree().UserExpand(*it);
  }
  // The user expands the node where it shows: a component lists its procedures.
  void Expand(std::string_view key) {
    Reveal(key);
    Tree().UserExpand(key);
  }
  // The user selects the node with a left click.
  void Click(std::string_view key) {
    Reveal(key);
    Tree().UserClick(key);
  }
  // The user selects the node and right-clicks it: the menu opens for it.
  void RightClick(std::string_view key) {
    Click(key);
    Tree().UserRightClick(key);
  }
  // The same, then the user picks the item of the menu that the captions lead to.
  void Pick(std::string_view key, std::initializer_list<std::string_view> captions) {
    RightClick(key);
    ASSERT_TRUE(editor.OpenPopup()) << "no menu opened for " << key;
    editor.ClickPopupItem(captions);
  }

  // The bar "TrevlinPopUp".
  sim::SimCommandBar& Popup() const {
    sim::SimCommandBar* bar = editor.model().commandBars().Find("TrevlinPopUp");
    EXPECT_NE(bar, nullptr) << editor.dump();
    return *bar;
  }
  // An item of the menu by its captions, the submenu's first.
  sim::SimCommandBarControl& Item(std::initializer_list<std::string_view> captions) const {
    const sim::SimCommandBar* bar = &Popup();
    sim::SimCommandBarControl* item = nullptr;
    for (std::string_view caption : captions) {
      item = bar != nullptr ? bar->controls().Find(caption) : nullptr;
      if (item == nullptr) break;
      bar = item->menu();
    }
    EXPECT_NE(item, nullptr) << editor.dump();
    return *item;
  }
  // The captions of a bar's controls, in order.
  static std::vector<std::string> Captions(const sim::SimCommandBar& bar) {
    std::vector<std::string> captions;
    for (const auto& control : bar.controls().list()) captions.push_back(control->caption());
    return captions;
  }

  Ref<sim::SimComponent> Component(std::string_view project, std::string_view name) const {
    return editor.Component(project, name);
  }
  // The code of a component, one string a line.
  std::vector<std::string> Code(std::string_view project, std::string_view name) const {
    return Component(project, name)->codeModule()->lines().ToVector();
  }
  // The texts of a node's children, in order.
  std::vector<std::string> Children(std::string_view key) const {
    std::vector<std::string> texts;
    for (const auto& child : Tree().Find(key)->children()) texts.push_back(child->text());
    return texts;
  }
  std::string SelectedKey() const {
    return Tree().selected() != nullptr ? Tree().selected()->key() : std::string("(none)");
  }
};

}  // namespace trevlin::testing
