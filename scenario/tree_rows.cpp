// Drawing the tree's rows as text and writing them as JSON.
#include "scenario/tree_rows.h"

#include <utility>

#include "scenario/json_writer.h"

namespace trevlin::scenario {

std::string DrawTree(std::span<const TreeRow> rows) {
  std::string out;
  for (const TreeRow& row : rows) {
    if (!row.shown) continue;
    AppendDrawnRow(out, row.selected, static_cast<std::size_t>(row.depth), row.hasChildren,
                   row.expanded, row.text);
    out += '\n';
  }
  return out;
}

std::string TreeJsonWriter::Finish() {
  Close(0);
  out_ += ']';
  std::string out = std::move(out_);
  out_ = "[";
  open_ = -1;
  return out;
}

std::string TreeJson(std::span<const TreeRow> rows) {
  TreeJsonWriter writer;
  for (const TreeRow& row : rows) {
    writer.Add({row.key, row.text, row.depth, row.expanded, row.tag, row.image, row.expandedImage,
                row.bold, row.sorted, row.selected});
  }
  return writer.Finish();
}

}  // namespace trevlin::scenario
