#pragma once

#include <cstddef>
#include <new>

namespace engine::detail {

// Memory for coroutine frames and task states. A flow that runs again and again (a retry, a periodic job)
// makes a frame of the same size each time; the blocks are kept on a free list per size class and per
// thread, so once warm such a flow takes nothing from the heap. A block may be freed on another thread
// than the one that made it: it joins that thread's list. Sizes above the largest class go to the heap.
class FramePool {
 public:
  // Classes are multiples of this, up to kLargestClass bytes (a small header included).
  static constexpr std::size_t kGranule = 32;
  static constexpr std::size_t kLargestClass = 4096;
  // A class keeps at most this many bytes of free blocks (and at least kMinBlocksKept blocks).
  static constexpr std::size_t kBytesKeptPerClass = 32 * 1024;
  static constexpr std::size_t kMinBlocksKept = 8;

  static void* Allocate(std::size_t size);
  // A block from Allocate, on any thread.
  static void Free(void* block) noexcept;

  // The free blocks the calling thread keeps, over all classes.
  static std::size_t CachedBlocks() noexcept;
  // Gives the calling thread's free blocks back to the heap.
  static void Trim() noexcept;
};

// A standard allocator over the frame pool, for the small shared states and lists that flows make and drop
// again and again (cancellation states and their links).
template <typename T>
struct FramePoolAllocator {
  using value_type = T;
  FramePoolAllocator() noexcept = default;
  template <typename U>
  FramePoolAllocator(const FramePoolAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) {
    static_assert(alignof(T) <= alignof(std::max_align_t), "the pool aligns to max_align_t");
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(FramePool::Allocate(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t) noexcept { FramePool::Free(p); }
  template <typename U>
  bool operator==(const FramePoolAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace engine::detail
