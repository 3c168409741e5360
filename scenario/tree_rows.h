// The tool window's tree as rows, and the two pictures of it made from them: the drawn tree and
// its JSON. Every backend gives rows; the pictures are made here alone.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "scenario/json_writer.h"

namespace trevlin::scenario {

// A node of the tree as a row of the whole tree walked from the top, hidden nodes included.
struct TreeRow {
  std::string key;
  std::string text;
  int32_t depth = 0;   // 0 at the root level
  bool shown = false;  // every ancestor expanded: the user sees it
  bool expanded = false;
  bool hasChildren = false;
  std::string tag{};
  std::string image{};
  std::string expandedImage{};
  bool bold = false;
  bool sorted = false;  // its children are kept sorted
  bool selected = false;
};

// A row as the writers read it: the same fields, borrowed from whatever holds them.
struct TreeRowView {
  std::string_view key;
  std::string_view text;
  int32_t depth = 0;
  bool expanded = false;
  std::string_view tag;
  std::string_view image;
  std::string_view expandedImage;
  bool bold = false;
  bool sorted = false;
  bool selected = false;
};

// The JSON of rows given one by one, parents before their children: a backend that holds its
// tree writes it without copying a row.
class TreeJsonWriter {
 public:
  // Inline: it runs once a node for every writing of a tree.
  void Add(const TreeRowView& row) {
    if (open_ >= row.depth) {
      Close(row.depth);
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
  // The whole array; the writer is then empty again.
  std::string Finish();

 private:
  // Closes the objects of the open nodes down to depth, each with its children: rows come
  // parents first, so a node's object stays open until a row at its own depth or above comes.
  void Close(int32_t depth) {
    for (; open_ >= depth; --open_) out_ += "]}";
  }

  std::string out_ = "[";
  int32_t open_ = -1;  // the depth of the last node written; its object is open
};

// One shown node drawn, without its line end: ">" before the selected node or a blank, two blanks
// a level, "-" for a node whose children show, "+" for one whose children do not, a blank for a
// node without children, a blank, the text.
// Inline: it runs once a node for every drawing of a tree.
inline void AppendDrawnRow(std::string& out, bool selected, std::size_t depth, bool hasChildren,
                           bool expanded, std::string_view text) {
  out += selected ? '>' : ' ';
  out.append(depth * 2, ' ');
  out += !hasChildren ? ' ' : expanded ? '-' : '+';
  out += ' ';
  out += text;
}

// The shown rows drawn, one a line, each ending with "\n".
std::string DrawTree(std::span<const TreeRow> rows);

// The rows as compact JSON (TreeJsonWriter), each node an object with key, text, tag, image,
// expandedImage, bold, expanded, sorted, selected and its children, the roots an array.
std::string TreeJson(std::span<const TreeRow> rows);

}  // namespace trevlin::scenario
