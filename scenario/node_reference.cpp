// Resolving short references to tree nodes, and the shortest reference to each node.
#include "scenario/node_reference.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "runtime/text.h"
#include "scenario/scenario_failed.h"
#include "scenario/suggestions.h"

namespace trevlin::scenario {

namespace {

constexpr std::size_t kNoParent = static_cast<std::size_t>(-1);

// The row of each row's parent, from the depths of rows walked from the top.
std::vector<std::size_t> Parents(std::span<const TreeRow> rows) {
  std::vector<std::size_t> parents(rows.size(), kNoParent);
  std::vector<std::size_t> open;  // the last row at each depth above the current one
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto depth = static_cast<std::size_t>(std::max(rows[i].depth, 0));
    open.resize(std::min(open.size(), depth));
    if (!open.empty()) parents[i] = open.back();
    open.push_back(i);
  }
  return parents;
}

std::optional<std::size_t> Number(std::string_view text) {
  std::size_t number = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, number);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return number;
}

bool HasName(const TreeRow& row, const std::string& folded) {
  for (const std::string& name : NodeNames(row)) {
    if (FoldCase(name) == folded) return true;
  }
  return false;
}

std::vector<std::string> Segments(std::string_view reference) {
  std::vector<std::string> segments;
  std::size_t start = 0;
  for (;;) {
    const std::size_t dot = reference.find('.', start);
    segments.push_back(FoldCase(reference.substr(start, dot - start)));
    if (dot == std::string_view::npos) return segments;
    start = dot + 1;
  }
}

// The rows the reference names, by text, else by name, else by a path of names.
std::vector<std::size_t> Matches(std::span<const TreeRow> rows,
                                 const std::vector<std::size_t>& parents,
                                 std::string_view reference) {
  std::vector<std::size_t> found;
  const std::string folded = FoldCase(reference);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (FoldCase(rows[i].text) == folded) found.push_back(i);
  }
  if (!found.empty()) return found;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (HasName(rows[i], folded)) found.push_back(i);
  }
  if (!found.empty() || reference.find('.') == std::string_view::npos) return found;

  const std::vector<std::string> segments = Segments(reference);
  if (std::any_of(segments.begin(), segments.end(),
                  [](const std::string& segment) { return segment.empty(); })) {
    return found;
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!HasName(rows[i], segments.back())) continue;
    std::size_t above = parents[i];
    std::size_t next = segments.size() - 1;  // the segments before it, from the last
    while (next > 0 && above != kNoParent) {
      if (HasName(rows[above], segments[next - 1])) --next;
      above = parents[above];
    }
    if (next == 0) found.push_back(i);
  }
  return found;
}

std::string Quoted(std::string_view reference) {
  if (!reference.empty() && reference.find_first_of(" \t\"") == std::string_view::npos) {
    return std::string(reference);
  }
  std::string quoted = "\"";
  for (const char c : reference) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted + "\"";
}

std::string Listed(const std::vector<std::string>& references, std::string_view last) {
  std::string text;
  for (std::size_t i = 0; i < references.size(); ++i) {
    if (i > 0) text += i + 1 == references.size() ? std::string(last) : ", ";
    text += Quoted(references[i]);
  }
  return text;
}

}  // namespace

std::vector<std::string> NodeNames(const TreeRow& row) {
  std::vector<std::string> names{row.text};
  const std::size_t paren = row.text.find(" (");
  if (paren != std::string::npos && paren > 0) names.push_back(row.text.substr(0, paren));
  return names;
}

std::vector<std::size_t> ShownNumbers(std::span<const TreeRow> rows) {
  std::vector<std::size_t> numbers(rows.size(), 0);
  std::size_t next = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].shown) numbers[i] = ++next;
  }
  return numbers;
}

std::vector<std::string> ShortReferences(std::span<const TreeRow> rows) {
  const std::vector<std::size_t> parents = Parents(rows);
  const std::vector<std::size_t> numbers = ShownNumbers(rows);
  std::unordered_map<std::string, std::size_t> texts, names, paths;
  std::vector<std::vector<std::string>> folded(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (const std::string& name : NodeNames(rows[i])) folded[i].push_back(FoldCase(name));
    ++texts[folded[i].front()];
    for (const std::string& name : folded[i]) ++names[name];
  }
  // Each row counts once for each pair of one of its names and a name of any of its ancestors.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::unordered_set<std::string> pairs;
    for (std::size_t above = parents[i]; above != kNoParent; above = parents[above]) {
      for (const std::string& outer : folded[above]) {
        for (const std::string& name : folded[i]) pairs.insert(outer + "." + name);
      }
    }
    for (const std::string& pair : pairs) ++paths[pair];
  }
  const auto count = [](const std::unordered_map<std::string, std::size_t>& counts,
                        const std::string& name) {
    const auto it = counts.find(name);
    return it == counts.end() ? std::size_t{0} : it->second;
  };

  std::vector<std::string> references(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::vector<std::string> own = NodeNames(rows[i]);
    // A name that no text takes and no other node has, else a text no other node has.
    if (own.size() > 1 && count(texts, folded[i][1]) == 0 && count(names, folded[i][1]) == 1) {
      references[i] = own[1];
    } else if (count(texts, folded[i][0]) == 1) {
      references[i] = own[0];
    }
    if (!references[i].empty()) continue;
    if (parents[i] != kNoParent) {
      const std::vector<std::string> outer = NodeNames(rows[parents[i]]);
      for (std::size_t o = outer.size(); o-- > 0 && references[i].empty();) {
        for (std::size_t n = own.size(); n-- > 0;) {
          const std::string path = FoldCase(outer[o]) + "." + folded[i][n];
          if (count(texts, path) == 0 && count(names, path) == 0 && count(paths, path) == 1) {
            references[i] = outer[o] + "." + own[n];
            break;
          }
        }
      }
    }
    if (references[i].empty()) {
      references[i] = numbers[i] > 0 ? std::to_string(numbers[i]) : rows[i].key;
    }
  }
  return references;
}

std::string ResolveNodeReference(std::span<const TreeRow> rows, std::string_view reference) {
  for (const TreeRow& row : rows) {
    if (EqualsIgnoreCase(row.key, reference) && !row.key.empty()) return row.key;
  }
  if (const std::optional<std::size_t> number = Number(reference)) {
    const std::vector<std::size_t> numbers = ShownNumbers(rows);
    const auto it = std::find(numbers.begin(), numbers.end(), *number);
    if (*number == 0 || it == numbers.end()) {
      const std::size_t shown = static_cast<std::size_t>(
          std::count_if(rows.begin(), rows.end(), [](const TreeRow& row) { return row.shown; }));
      Fail("no node is number " + std::string(reference) + ": the tree shows " +
           std::to_string(shown) + " (print tree numbers them)");
    }
    return rows[static_cast<std::size_t>(it - numbers.begin())].key;
  }

  const std::vector<std::size_t> parents = Parents(rows);
  const std::vector<std::size_t> found = Matches(rows, parents, reference);
  if (found.size() == 1) return rows[found.front()].key;
  const std::vector<std::string> references = ShortReferences(rows);
  if (found.empty()) {
    std::vector<std::string> candidates;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      for (const std::string& name : NodeNames(rows[i])) candidates.push_back(name);
    }
    std::vector<std::string> near;
    for (const std::string& name : Suggestions(reference, candidates)) {
      for (const std::size_t i : Matches(rows, parents, name)) {
        if (std::find(near.begin(), near.end(), references[i]) == near.end() && near.size() < 3) {
          near.push_back(references[i]);
        }
      }
    }
    Fail("no node " + Quoted(reference) + " in the tree" +
         (near.empty() ? std::string() : "; did you mean " + Listed(near, " or ") + "?"));
  }
  std::vector<std::string> each;
  for (const std::size_t i : found) each.push_back(references[i]);
  Fail(Quoted(reference) + " names " + std::to_string(found.size()) +
       " nodes: " + Listed(each, " and "));
}

std::string ResolveNodeReference(ToolWindowProbe& probe, std::string_view reference) {
  // A key as the add-in makes it is found without walking the tree.
  if (!reference.empty() && probe.NodeImage(reference)) return std::string(reference);
  return ResolveNodeReference(probe.TreeRows(), reference);
}

namespace {

// Expands the collapsed nodes above the node, from the top, so that it shows.
void Show(ToolWindowProbe& probe, const std::string& key) {
  const std::vector<TreeRow> rows = probe.TreeRows();
  const std::vector<std::size_t> parents = Parents(rows);
  const auto found =
      std::find_if(rows.begin(), rows.end(), [&](const TreeRow& row) { return row.key == key; });
  if (found == rows.end() || found->shown) return;
  std::vector<std::string> above;
  for (std::size_t i = parents[static_cast<std::size_t>(found - rows.begin())]; i != kNoParent;
       i = parents[i]) {
    if (!rows[i].expanded) above.push_back(rows[i].key);
  }
  for (auto it = above.rbegin(); it != above.rend(); ++it) probe.Expand(*it);
}

}  // namespace

std::string RevealNodeReference(ToolWindowProbe& probe, std::string_view reference) {
  std::string key;
  try {
    key = ResolveNodeReference(probe, reference);
  } catch (const ScenarioFailed&) {
    const std::size_t dot = reference.rfind('.');
    if (dot == std::string_view::npos || dot == 0) throw;
    std::string outer;
    try {
      outer = RevealNodeReference(probe, reference.substr(0, dot));
    } catch (const ScenarioFailed&) {
      // The path's other names name nothing either: the reference's own failure says more.
      ResolveNodeReference(probe, reference);
      throw;
    }
    const std::vector<TreeRow> rows = probe.TreeRows();
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [&](const TreeRow& each) { return each.key == outer; });
    if (row == rows.end() || row->expanded || !row->hasChildren) throw;
    probe.Expand(outer);
    key = ResolveNodeReference(probe, reference);
  }
  Show(probe, key);
  return key;
}

}  // namespace trevlin::scenario
