// The median of runs timed with QueryPerformanceCounter. The Windows headers stay in this file:
// their macros (CreateWindow) would rename members of the simulated editor's headers.
#include "bench/win/median_time.h"

#include <algorithm>
#include <vector>

#include "win/windows_api.h"

namespace trevlin::bench {

double MicrosecondsPerRepetition(int repetitions, const std::function<void()>& repetition) {
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  std::vector<double> runs;
  for (int run = 0; run < kRuns; ++run) {
    QueryPerformanceCounter(&start);
    for (int i = 0; i < repetitions; ++i) repetition();
    QueryPerformanceCounter(&end);
    runs.push_back(1e6 * static_cast<double>(end.QuadPart - start.QuadPart) /
                   static_cast<double>(frequency.QuadPart) / repetitions);
  }
  std::sort(runs.begin(), runs.end());
  return runs[runs.size() / 2];
}

}  // namespace trevlin::bench
