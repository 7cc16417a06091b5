#include "engine/task/FramePool.h"

#include <array>
#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace engine::detail {

namespace {

constexpr std::size_t kClasses = FramePool::kLargestClass / FramePool::kGranule;

constexpr std::size_t ClassOf(std::size_t size) noexcept {
  return size == 0 ? 0 : (size - 1) / FramePool::kGranule;
}
constexpr std::size_t BlockSize(std::size_t cls) noexcept { return (cls + 1) * FramePool::kGranule; }
constexpr std::size_t MaxKept(std::size_t cls) noexcept {
  const std::size_t byBytes = FramePool::kBytesKeptPerClass / BlockSize(cls);
  return byBytes < FramePool::kMinBlocksKept ? FramePool::kMinBlocksKept : byBytes;
}

// A free block holds the link to the next one in its first bytes. Under AddressSanitizer a kept block is
// poisoned until it is handed out again, so a use of a freed frame is still reported.
struct FreeBlock {
  FreeBlock* next;
};

#if defined(__SANITIZE_ADDRESS__)
void Poison(void* p, std::size_t size) noexcept { __asan_poison_memory_region(p, size); }
void Unpoison(void* p, std::size_t size) noexcept { __asan_unpoison_memory_region(p, size); }
#else
void Poison(void*, std::size_t) noexcept {}
void Unpoison(void*, std::size_t) noexcept {}
#endif

class ThreadLists {
 public:
  ThreadLists() noexcept = default;
  ThreadLists(const ThreadLists&) = delete;
  ThreadLists& operator=(const ThreadLists&) = delete;
  ~ThreadLists() {
    Trim();
    gone = true;
  }

  void* Take(std::size_t cls) noexcept {
    FreeBlock* block = heads_[cls];
    if (!block) return nullptr;
    Unpoison(block, BlockSize(cls));
    heads_[cls] = block->next;
    --counts_[cls];
    return block;
  }
  bool Keep(void* p, std::size_t cls) noexcept {
    if (counts_[cls] >= MaxKept(cls)) return false;
    auto* block = static_cast<FreeBlock*>(p);
    block->next = heads_[cls];
    heads_[cls] = block;
    ++counts_[cls];
    Poison(block, BlockSize(cls));
    return true;
  }
  std::size_t Cached() const noexcept {
    std::size_t total = 0;
    for (std::size_t n : counts_) total += n;
    return total;
  }
  void Trim() noexcept {
    for (std::size_t cls = 0; cls < kClasses; ++cls)
      while (void* p = Take(cls)) ::operator delete(p);
  }

  // Set once this thread's lists are destroyed (its thread-locals going at exit): what is freed after
  // goes straight back to the heap. Trivially destructible, so it stays readable until the thread ends.
  static thread_local bool gone;

 private:
  std::array<FreeBlock*, kClasses> heads_{};
  std::array<std::size_t, kClasses> counts_{};
};

thread_local bool ThreadLists::gone = false;

ThreadLists* Lists() noexcept {
  if (ThreadLists::gone) return nullptr;
  thread_local ThreadLists lists;
  return &lists;
}

}  // namespace

// Each block starts with a header naming its class, so that a block goes back to the list it came from
// whatever size its owner gives when freeing it. It keeps the payload at the strictest fundamental
// alignment.
struct alignas(alignof(std::max_align_t)) Header {
  std::size_t cls;
};
constexpr std::size_t kFromHeap = kClasses;

void* FramePool::Allocate(std::size_t size) {
  const std::size_t total = size + sizeof(Header);
  void* block = nullptr;
  std::size_t cls = kFromHeap;
  if (total > kLargestClass) {
    block = ::operator new(total);
  } else {
    cls = ClassOf(total);
    if (ThreadLists* lists = Lists()) block = lists->Take(cls);
    // Always the whole class, so that any thread may keep the block once it is freed.
    if (!block) block = ::operator new(BlockSize(cls));
  }
  auto* header = ::new (block) Header{cls};
  return header + 1;
}

void FramePool::Free(void* p) noexcept {
  if (!p) return;
  auto* header = static_cast<Header*>(p) - 1;
  const std::size_t cls = header->cls;
  if (cls == kFromHeap) {
    ::operator delete(header);
    return;
  }
  if (ThreadLists* lists = Lists())
    if (lists->Keep(header, cls)) return;
  ::operator delete(header);
}

std::size_t FramePool::CachedBlocks() noexcept {
  const ThreadLists* lists = Lists();
  return lists ? lists->Cached() : 0;
}

void FramePool::Trim() noexcept {
  if (ThreadLists* lists = Lists()) lists->Trim();
}

}  // namespace engine::detail
