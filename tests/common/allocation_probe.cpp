// The test program's operator new, which counts the allocations and keeps the largest request.
#include "tests/common/allocation_probe.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> allocations{0};
std::atomic<std::size_t> largest_request{0};

void* Allocate(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  std::size_t seen = largest_request.load(std::memory_order_relaxed);
  while (size > seen &&
         !largest_request.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
  }
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

}  // namespace

// Every form that is not over-aligned, so that no block crosses between this allocator and the
// library's (which a sanitizer would report).
void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}

namespace trevlin::test {

AllocationProbe::AllocationProbe() : start_(allocations.load(std::memory_order_relaxed)) {
  largest_request.store(0, std::memory_order_relaxed);
}

long AllocationProbe::count() const {
  return allocations.load(std::memory_order_relaxed) - start_;
}

std::size_t AllocationProbe::largest() const {
  return largest_request.load(std::memory_order_relaxed);
}

}  // namespace trevlin::test
