// Makes the engine's own non-throwing array allocations fail from a given size on, as they do
// when the memory runs out.
#pragma once
#include <cstddef>

// Allocations of at least `bytes` bytes fail until the object goes.
class AllocationFailure {
 public:
  explicit AllocationFailure(size_t bytes);
  ~AllocationFailure();
  AllocationFailure(const AllocationFailure&) = delete;
  AllocationFailure& operator=(const AllocationFailure&) = delete;
};
