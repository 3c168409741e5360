// The largest single allocation made through operator new since a probe began: a bound on what
// reading an input costs in memory, which a test can assert.
#pragma once

#include <cstddef>

namespace trevlin::test {

class LargestAllocation {
 public:
  LargestAllocation();  // starts counting from nothing
  std::size_t bytes() const;
};

}  // namespace trevlin::test
