// Work on many independent items at once, such as the component files of a folder.
#pragma once

#include <cstddef>
#include <functional>

namespace trevlin::vba {

// How many threads reading a folder's files takes: the processors there are, at most four (more
// add little to reading files, and each costs memory for its own heap).
size_t ReadingThreads(size_t items);

// Calls work(item, worker) for every item from 0 to count - 1, on `workers` threads (the calling
// thread one of them), each worker number from 0 to workers - 1 on one thread at a time, and
// progress(done) on the calling thread between its items and once at the end. Returns once
// every item is done; the first exception an item threw is thrown again then.
void ParallelFor(size_t count, size_t workers,
                 const std::function<void(size_t item, size_t worker)>& work,
                 const std::function<void(size_t done)>& progress = {});

}  // namespace trevlin::vba
