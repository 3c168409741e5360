// Items handed out one at a time from a shared counter to a few threads.
#include "vba/files/parallel_for.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace trevlin::vba {

namespace {

constexpr size_t kMostThreads = 4;
constexpr size_t kItemsPerThread = 32;  // fewer items are not worth a thread

}  // namespace

size_t ReadingThreads(size_t items) {
  const size_t processors = std::max<size_t>(1, std::thread::hardware_concurrency());
  return std::clamp<size_t>(items / kItemsPerThread, 1, std::min(processors, kMostThreads));
}

void ParallelFor(size_t count, size_t workers,
                 const std::function<void(size_t item, size_t worker)>& work,
                 const std::function<void(size_t done)>& progress) {
  std::atomic<size_t> next{0};
  std::atomic<size_t> done{0};
  std::exception_ptr failure;
  std::mutex failureLock;
  const auto run = [&](size_t worker, bool reporting) {
    for (size_t item; (item = next.fetch_add(1)) < count;) {
      try {
        work(item, worker);
      } catch (...) {
        const std::lock_guard lock(failureLock);
        if (!failure) failure = std::current_exception();
      }
      const size_t finished = done.fetch_add(1) + 1;
      if (reporting && progress) progress(finished);
    }
  };
  std::vector<std::thread> threads;
  for (size_t worker = 1; worker < workers; ++worker) threads.emplace_back(run, worker, false);
  run(0, true);
  for (std::thread& thread : threads) thread.join();
  // The other threads may have taken every item: the end is told all the same.
  if (progress) progress(count);
  if (failure) std::rethrow_exception(failure);
}

}  // namespace trevlin::vba
