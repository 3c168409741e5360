// The longest-common-subsequence line diff.
#include "scenario/text_diff.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace trevlin::scenario {

namespace {

std::vector<std::string_view> SplitAtNewlines(std::string_view text) {
  std::vector<std::string_view> lines;
  if (text.ends_with('\n')) text.remove_suffix(1);
  if (text.empty()) return lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

void Emit(std::string& out, std::string_view mark, std::string_view line) {
  out += mark;
  out += line;
  out += '\n';
}

}  // namespace

std::string LineDiff(std::string_view expected, std::string_view actual) {
  const std::vector<std::string_view> a = SplitAtNewlines(expected);
  const std::vector<std::string_view> b = SplitAtNewlines(actual);
  if (a == b) return "";

  // The common head and tail need no table, which keeps the table small for long texts that
  // differ in a few lines.
  std::size_t head = 0;
  while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
  std::size_t tail = 0;
  while (tail < a.size() - head && tail < b.size() - head &&
         a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) {
    ++tail;
  }
  const std::size_t n = a.size() - head - tail;
  const std::size_t m = b.size() - head - tail;

  // lcs[i][j]: the length of a longest common subsequence of the middles from i and j on.
  std::vector<std::vector<std::size_t>> lcs(n + 1, std::vector<std::size_t>(m + 1, 0));
  for (std::size_t i = n; i-- > 0;) {
    for (std::size_t j = m; j-- > 0;) {
      lcs[i][j] = a[head + i] == b[head + j] ? lcs[i + 1][j + 1] + 1
                                             : std::max(lcs[i + 1][j], lcs[i][j + 1]);
    }
  }

  std::string out;
  for (std::size_t k = 0; k < head; ++k) Emit(out, "  ", a[k]);
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < n || j < m) {
    if (i < n && j < m && a[head + i] == b[head + j]) {
      Emit(out, "  ", a[head + i]);
      ++i;
      ++j;
    } else if (i < n && (j == m || lcs[i + 1][j] >= lcs[i][j + 1])) {
      // On a tie the expected line goes first, so a changed line reads "- old" then "+ new".
      Emit(out, "- ", a[head + i]);
      ++i;
    } else {
      Emit(out, "+ ", b[head + j]);
      ++j;
    }
  }
  for (std::size_t k = a.size() - tail; k < a.size(); ++k) Emit(out, "  ", a[k]);
  return out;
}

}  // namespace trevlin::scenario
