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

namespace {

// Closes the objects of the nodes from depth `from` up to depth `to`, each with its children.
void Close(std::string& out, int32_t from, int32_t to) {
  for (int32_t depth = from; depth >= to; --depth) out += "]}";
}

}  // namespace

// Rows come parents first, so a node's object stays open, its children array last, until a row
// at its own depth or above comes.
void TreeJsonWriter::Add(const TreeRowView& row) {
  if (open_ >= row.depth) {
    Close(out_, open_, row.depth);
    out_ += ',';
  }
  out_ += '{';
  AppendJsonField(out_, "key", row.key);
  AppendJsonField(out_, "text", row.text);
  AppendJsonField(out_, "tag", row.tag);
  AppendJsonField(out_, "image", row.image);
  AppendJsonField(out_, "expandedImage", row.expandedImage);
  AppendJsonField(out_, "bold", row.bold);
  AppendJsonField(out_, "expanded", row.expanded);
  AppendJsonField(out_, "sorted", row.sorted);
  AppendJsonField(out_, "selected", row.selected);
  out_ += "\"children\":[";
  open_ = row.depth;
}

std::string TreeJsonWriter::Finish() {
  Close(out_, open_, 0);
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
