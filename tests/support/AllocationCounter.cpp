#include "tests/support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

// The replaced allocation functions below take their memory from malloc and give it back with free. GCC 12,
// once it inlines them into a caller, pairs that free with the caller's `new` and warns of a mismatch that is
// not there.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {
thread_local bool t_counting = false;
thread_local std::size_t t_allocations = 0;

std::atomic<bool> g_trackingLargest{false};
std::atomic<std::size_t> g_largest{0};

void* Allocate(std::size_t size) noexcept {
  if (t_counting) ++t_allocations;
  if (g_trackingLargest.load(std::memory_order_relaxed)) {
    std::size_t seen = g_largest.load(std::memory_order_relaxed);
    while (size > seen && !g_largest.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
    }
  }
  return std::malloc(size ? size : 1);
}
}  // namespace

namespace testing_support {

AllocationScope::AllocationScope() {
  t_allocations = 0;
  t_counting = true;
}
AllocationScope::~AllocationScope() {
  t_counting = false;
}
std::size_t AllocationScope::Count() const {
  return t_allocations;
}

LargestAllocationScope::LargestAllocationScope() {
  g_largest.store(0);
  g_trackingLargest.store(true);
}
LargestAllocationScope::~LargestAllocationScope() {
  g_trackingLargest.store(false);
}
std::size_t LargestAllocationScope::Largest() const {
  return g_largest.load();
}

}  // namespace testing_support

// Every form is replaced, so that what one form allocates another may free (sanitizers check the pairs).
void* operator new(std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return ::operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size);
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
