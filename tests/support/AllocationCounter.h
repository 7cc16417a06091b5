#pragma once

#include <cstddef>

namespace testing_support {

// Counts the heap allocations the current thread makes while it lives, so a test can show that a hot path
// allocates nothing. Linking it replaces the global allocation functions of the test executable.
class AllocationScope {
 public:
  AllocationScope();
  ~AllocationScope();
  AllocationScope(const AllocationScope&) = delete;
  AllocationScope& operator=(const AllocationScope&) = delete;
  std::size_t Count() const;
};

// Records the size of the largest single heap allocation any thread makes while it lives, so a test can
// show that a buffer filled on another thread stays within its bound. One scope at a time.
class LargestAllocationScope {
 public:
  LargestAllocationScope();
  ~LargestAllocationScope();
  LargestAllocationScope(const LargestAllocationScope&) = delete;
  LargestAllocationScope& operator=(const LargestAllocationScope&) = delete;
  std::size_t Largest() const;
};

}  // namespace testing_support
