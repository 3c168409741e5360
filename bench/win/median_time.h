// Timing by hand under Wine, where Google Benchmark is not built for the cross compilers: the
// median of a few runs of a fixed number of repetitions, timed with QueryPerformanceCounter.
#pragma once

#include <functional>

namespace trevlin::bench {

inline constexpr int kRuns = 7;

// Microseconds per repetition: the median of kRuns runs of repetitions each.
double MicrosecondsPerRepetition(int repetitions, const std::function<void()>& repetition);

}  // namespace trevlin::bench
