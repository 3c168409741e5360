// What the test program has allocated through operator new since a probe began: how many
// allocations, and the largest single request, bounds that a test can assert. The program that
// links allocation_probe.cpp has its operator new replaced by the counting one.
#pragma once

#include <cstddef>

namespace trevlin::test {

class AllocationProbe {
 public:
  AllocationProbe();  // counts from now, the largest request from nothing
  long count() const;
  std::size_t largest() const;

 private:
  long start_;
};

}  // namespace trevlin::test
