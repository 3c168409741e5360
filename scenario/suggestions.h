// "Did you mean": the names closest to one that was not found, for the messages of the scenario
// language and of the trevlin program.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace trevlin::scenario {

// The candidates that start with word, or that are a few edits from it (a third of its length,
// at least one and at most three insertions, deletions or changes), letter case ignored; the
// nearest first, candidates equally near in their order, each once, at most limit of them.
std::vector<std::string> Suggestions(std::string_view word, std::span<const std::string> candidates,
                                     std::size_t limit = 3);

// "; did you mean X?", "; did you mean X or Y?", "; did you mean X, Y or Z?"; "" for none.
std::string DidYouMean(std::span<const std::string> suggestions);

}  // namespace trevlin::scenario
