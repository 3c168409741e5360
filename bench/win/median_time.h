// Timing by hand under Wine, where Google Benchmark is not built for the cross compilers: the
// median of a few runs of a fixed number of repetitions, timed with QueryPerformanceCounter.
#pragma once

#include <functional>
#include <vector>

namespace trevlin::bench {

inline constexpr int kRuns = 7;

// Microseconds per repetition of each path: the median of kRuns runs of repetitions each, the
// runs of the paths taken in turn so that a change in the machine's load falls on all of them
// alike. In the order of the paths.
std::vector<double> MicrosecondsPerRepetition(int repetitions,
                                              const std::vector<std::function<void()>>& paths);

}  // namespace trevlin::bench
