// A simulated editor with the add-in registered, and short ways to reach its tool window.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "addin/doc_trevlin.h"
#include "sim/controls/sim_document_site.h"
#include "sim/controls/sim_tree_view.h"
#include "sim/editor/editor.h"
#include "sim/editor/project.h"
#include "sim/editor/window.h"
#include "tools/register_trevlin.h"

namespace trevlin::testing {

// The bundled example projects.
inline std::filesystem::path ExamplesDir() {
  const char* root = std::getenv("TREVLIN_SOURCE_DIR");
  return std::filesystem::path(root ? root : TREVLIN_SOURCE_DIR_DEFAULT) / "examples";
}

class AddinTest : public ::testing::Test {
 protected:
  AddinTest() : server(tools::RegisterTrevlin(editor)) {}

  // Starts the editor, which connects the add-in.
  void Start() { editor.Start(); }
  // Lets the watcher tick once (500 ms), building the tree when projects are open.
  void WatcherTick() { editor.clock().Advance(500); }
  void Wait(int64_t ms) { editor.clock().Advance(ms); }

  const base::mGlobal& Global() const { return server->global(); }
  addin::docTrevlin& Doc() const { return *RefCast<addin::docTrevlin>(Global().gExplorer); }
  Ref<sim::SimWindow> ToolWindow() const { return editor.ToolWindow("Qel Trevlin"); }
  sim::SimDocumentSite& Site() const {
    return *RefCast<sim::SimDocumentSite>(ToolWindow()->tool().site);
  }
  sim::SimTreeView& Tree() const { return *Site().tree_view(); }
  std::string Render() const { return Tree().Render(); }
  // The text of every box shown so far, in order.
  std::vector<std::string> Boxes() {
    std::vector<std::string> texts;
    for (const auto& box : editor.user().boxes()) texts.push_back(box.prompt);
    return texts;
  }

  sim::Editor editor;
  Ref<addin::TrevlinServer> server;
};

}  // namespace trevlin::testing
