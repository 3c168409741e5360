// The explorer's tree as an outline: its projects, folders, components and procedures, in the
// tool window's order or the source's, with what the editor knows of each (kinds, scopes, files
// and lines), handed to a writer one entry at a time.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/controls/sim_tree_view.h"
#include "sim/editor/editor.h"
#include "tools/open_folders.h"
#include "tools/tree_options.h"

namespace trevlin::tools {

enum class OutlineLevel { kProject = 1, kFolder, kComponent, kProcedure };

// How the drawn tree marks a node: "-" open with children shown, "+" with children not shown,
// nothing without children.
enum class OutlineMark { kNone, kOpen, kClosed };

// The strings stay valid while the entry is open (until its Close).
struct OutlineEntry {
  OutlineLevel level = OutlineLevel::kProject;
  std::string_view text;  // the node's text
  bool selected = false;
  OutlineMark mark = OutlineMark::kNone;
  // A project.
  const sim::SimProject* project = nullptr;
  std::string_view folder;  // the folder it was read from
  // A component.
  const sim::SimComponent* component = nullptr;
  std::string_view explorerFolder;  // the text of its folder node; empty when it has none
  // A procedure, or the declarations section.
  std::string_view name;
  std::string_view kind;   // Sub, Function, Property Get/Let/Set, Declarations
  std::string_view scope;  // Public, Private, Friend; empty for the declarations
  size_t first = 0;        // lines in the component's file
  size_t last = 0;
};

class OutlineWriter {
 public:
  virtual ~OutlineWriter() = default;
  // Entries come depth first: each Open is closed before its next sibling opens.
  virtual void Open(const OutlineEntry& entry) = 0;
  virtual void Close(OutlineLevel level) = 0;
  // After the last entry.
  virtual void Finish() = 0;
};

struct OutlineSettings {
  TreeOrder order = TreeOrder::kTree;
  int depth = kDepthProcedures;
  std::optional<std::string> filter;
};

// Walks the tool window's tree: each component is expanded as the user would, so that the
// add-in lists its procedures, and once they are written its procedure nodes are removed again,
// so that the tree never holds more than one component's procedures at a time. onComponent
// hears each component listed. A filter keeps the entries whose name matches it and the entries
// above them. Returns the number of entries that matched the filter (every entry without one).
size_t WriteOutline(sim::SimTreeView& tree, const std::vector<OpenedFolder>& projects,
                    const OutlineSettings& settings, OutlineWriter& writer,
                    const std::function<void()>& onComponent = {});

// The number of component nodes, for progress.
size_t CountComponents(const sim::SimTreeView& tree);

}  // namespace trevlin::tools
