// The median of runs timed with QueryPerformanceCounter. The Windows headers stay in this file:
// their macros (CreateWindow) would rename members of the simulated editor's headers.
#include "bench/win/median_time.h"

#include <algorithm>

#include "win/windows_api.h"

namespace trevlin::bench {

namespace {

double Median(std::vector<double> runs) {
  std::sort(runs.begin(), runs.end());
  return runs[runs.size() / 2];
}

}  // namespace

std::vector<double> MicrosecondsPerRepetition(int repetitions,
                                              const std::vector<std::function<void()>>& paths) {
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  std::vector<std::vector<double>> runs(paths.size());
  for (int run = 0; run < kRuns; ++run) {
    for (size_t path = 0; path < paths.size(); ++path) {
      QueryPerformanceCounter(&start);
      for (int i = 0; i < repetitions; ++i) paths[path]();
      QueryPerformanceCounter(&end);
      runs[path].push_back(1e6 * static_cast<double>(end.QuadPart - start.QuadPart) /
                           static_cast<double>(frequency.QuadPart) / repetitions);
    }
  }
  std::vector<double> medians;
  for (std::vector<double>& path : runs) medians.push_back(Median(std::move(path)));
  return medians;
}

}  // namespace trevlin::bench
