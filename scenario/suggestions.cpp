// Names near a name: prefixes and edit distance over case-folded text.
#include "scenario/suggestions.h"

#include <algorithm>
#include <numeric>

#include "runtime/text.h"

namespace trevlin::scenario {

namespace {

// Levenshtein's distance over bytes, giving up (returning limit + 1) once every path is longer.
std::size_t Distance(std::string_view a, std::string_view b, std::size_t limit) {
  const std::size_t gap = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
  if (gap > limit) return limit + 1;
  std::vector<std::size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    std::size_t best = row[0];
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
      best = std::min(best, row[j]);
    }
    if (best > limit) return limit + 1;
  }
  return row[b.size()];
}

}  // namespace

std::vector<std::string> Suggestions(std::string_view word, std::span<const std::string> candidates,
                                     std::size_t limit) {
  const std::string folded = FoldCase(word);
  if (folded.empty()) return {};
  const std::size_t allowed = std::clamp<std::size_t>(folded.size() / 3, 1, 3);
  struct Near {
    std::size_t distance;
    std::size_t order;
  };
  std::vector<Near> near;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const std::string candidate = FoldCase(candidates[i]);
    if (candidate == folded) continue;
    const std::size_t distance =
        candidate.starts_with(folded) ? 0 : Distance(folded, candidate, allowed);
    if (distance <= allowed) near.push_back({distance, i});
  }
  std::stable_sort(near.begin(), near.end(),
                   [](const Near& a, const Near& b) { return a.distance < b.distance; });
  std::vector<std::string> found;
  for (const Near& entry : near) {
    if (found.size() == limit) break;
    const std::string& name = candidates[entry.order];
    if (std::find(found.begin(), found.end(), name) == found.end()) found.push_back(name);
  }
  return found;
}

std::string DidYouMean(std::span<const std::string> suggestions) {
  if (suggestions.empty()) return {};
  std::string text = "; did you mean ";
  for (std::size_t i = 0; i < suggestions.size(); ++i) {
    if (i > 0) text += i + 1 == suggestions.size() ? " or " : ", ";
    text += suggestions[i];
  }
  return text + "?";
}

}  // namespace trevlin::scenario
