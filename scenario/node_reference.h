// Naming a tree node the short way: by its key as the add-in makes it, by its text or its name
// without the kind in parentheses, by a dotted path of names (Module.Procedure,
// Project.Folder), or by the number of its row among the shown nodes.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "scenario/tool_window_probe.h"

namespace trevlin::scenario {

// The node's names: its text, and its text before " (" (a project's name without its file, a
// procedure's without its kind), letter case ignored when compared.
std::vector<std::string> NodeNames(const TreeRow& row);

// The key of the node the reference names. A node's key is taken as it is, so that a reference
// that is a key means that node whatever else it might name. Otherwise, in this order: a number
// is the shown row of that number, from 1; a text names the nodes of that text, else those of
// that name; a path of names apart by dots names the node of the last name below nodes of the
// others, in order. A reference that names no node fails with the nearest names ("did you mean");
// one that names several fails with a reference to each.
std::string ResolveNodeReference(ToolWindowProbe& probe, std::string_view reference);
// The same over rows of the tree; nothing to ask for keys.
std::string ResolveNodeReference(std::span<const TreeRow> rows, std::string_view reference);

// The same for a person, who sees the node found: a node inside collapsed ones is shown by
// expanding them, from the top; a path of names whose last name is not in the tree yet (a
// procedure of a component not expanded) expands the node the path's other names name, which
// lists what is below it, and looks again.
std::string RevealNodeReference(ToolWindowProbe& probe, std::string_view reference);

// A reference to each row that names it alone: its name when no other node has it, else its
// parent's name and its own, else its number when shown, else its key. Blanks keep it one
// argument: such a reference is given in double quotes.
std::vector<std::string> ShortReferences(std::span<const TreeRow> rows);

// The number of each row among the shown ones, from 1; 0 for a hidden row.
std::vector<std::size_t> ShownNumbers(std::span<const TreeRow> rows);

}  // namespace trevlin::scenario
