// A line-by-line diff of two texts, for the failures of scenario expectations.
#pragma once

#include <string>
#include <string_view>

namespace trevlin::scenario {

// The lines of both texts in order along a longest common subsequence: "  " before a line both
// have, "- " before a line only expected has, "+ " before one only actual has; each line ends
// with "\n". Texts are split at "\n"; one trailing "\n" ends the last line rather than adding an
// empty one. Equal texts give "".
std::string LineDiff(std::string_view expected, std::string_view actual);

}  // namespace trevlin::scenario
