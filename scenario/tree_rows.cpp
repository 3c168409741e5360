// Drawing the tree's rows as text and writing them as JSON.
#include "scenario/tree_rows.h"

#include "scenario/json_writer.h"

namespace trevlin::scenario {

void AppendDrawnRow(std::string& out, bool selected, std::size_t depth, bool hasChildren,
                    bool expanded, std::string_view text) {
  out += selected ? '>' : ' ';
  out.append(depth * 2, ' ');
  out += !hasChildren ? ' ' : expanded ? '-' : '+';
  out += ' ';
  out += text;
}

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
std::string TreeJson(std::span<const TreeRow> rows) {
  std::string out = "[";
  int32_t open = -1;  // the depth of the last node written; its object is open
  for (const TreeRow& row : rows) {
    if (open >= row.depth) {
      Close(out, open, row.depth);
      out += ',';
    }
    out += '{';
    AppendJsonField(out, "key", row.key);
    AppendJsonField(out, "text", row.text);
    AppendJsonField(out, "tag", row.tag);
    AppendJsonField(out, "image", row.image);
    AppendJsonField(out, "expandedImage", row.expandedImage);
    AppendJsonField(out, "bold", row.bold);
    AppendJsonField(out, "expanded", row.expanded);
    AppendJsonField(out, "sorted", row.sorted);
    AppendJsonField(out, "selected", row.selected);
    out += "\"children\":[";
    open = row.depth;
  }
  Close(out, open, 0);
  out += ']';
  return out;
}

}  // namespace trevlin::scenario
