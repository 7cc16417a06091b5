#include "engine/task/FramePool.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/Waits.h"
#include "engine/task/WhenAny.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/Harness.h"

namespace frame_pool_tests {

using engine::detail::FramePool;
using testing_support::AllocationScope;

engine::Task<int> Doubled(engine::TaskCompletionSource<int> source) {
  const int value = co_await source.Task();
  co_return value * 2;
}

// A flow awaiting another, as a retry awaits its attempt and its pause.
engine::Task<int> Round(int value) {
  engine::TaskCompletionSource<int> source;
  engine::Task<int> inner = Doubled(source);
  source.TrySetResult(value);
  co_return co_await inner + 1;
}

TEST(FramePoolTest, AFlowRunAgainTakesItsFramesAndStatesFromThePool) {
  testing_support::Harness harness;
  harness.Boot();
  FramePool::Trim();
  {
    engine::Task<int> warm = Round(1);
    ASSERT_EQ(warm.Result(), 3);
  }
  std::size_t allocations = 0;
  int sum = 0;
  {
    AllocationScope scope;
    for (int i = 0; i < 100; ++i) {
      engine::Task<int> task = Round(i);
      sum += task.IsCompleted() ? task.Result() : -1000;
    }
    allocations = scope.Count();
  }
  EXPECT_EQ(sum, 100 * 99 + 100);
  EXPECT_EQ(allocations, 0u);
}

// A pause that ends early when its trigger fires or its caller cancels, as a retry's back-off waits.
engine::Task<> Pause(engine::TimeSpan delay, engine::TaskCompletionSource<> trigger, engine::CancellationToken token) {
  engine::CancellationTokenSource linked = engine::CancellationTokenSource::CreateLinked(token);
  engine::Task<bool> timer = engine::Delay(delay, engine::TimeKind::Unscaled, linked.Token()).SuppressCancellation();
  engine::Task<std::size_t> first = engine::WhenAny(std::move(timer), trigger.Task());
  co_await first;
  linked.Cancel();
  linked.Dispose();
}

// The pause of a retry that finds no server: it runs out each time. (A pause cut short by its trigger
// cancels its timer, whose cancellation is an exception, and that allocates.)
TEST(FramePoolTest, AWarmRetryPauseThatRunsOutAllocatesNothing) {
  testing_support::Harness harness;
  harness.Boot();
  engine::CancellationTokenSource loop;
  // The rest of a running game: some wait is always pending on the frame loop.
  engine::Task<bool> background = engine::Delay(engine::TimeSpan::FromSeconds(3600)).SuppressCancellation();
  const auto pauseOnce = [&] {
    engine::TaskCompletionSource<> trigger;
    engine::Task<> pause = Pause(engine::TimeSpan::FromSeconds(0.05), trigger, loop.Token());
    harness.RunUntil([&pause] { return pause.IsCompleted(); });
    return pause.IsSucceeded();
  };
  ASSERT_TRUE(pauseOnce());
  std::size_t allocations = 0;
  int succeeded = 0;
  {
    AllocationScope scope;
    for (int i = 0; i < 20; ++i) succeeded += pauseOnce() ? 1 : 0;
    allocations = scope.Count();
  }
  EXPECT_EQ(succeeded, 20);
  EXPECT_EQ(allocations, 0u);
  EXPECT_FALSE(background.IsCompleted());
  loop.Cancel();
}

TEST(FramePoolTest, BlocksAreKeptPerSizeClassUpToTheCapAndLargeOnesGoToTheHeap) {
  FramePool::Trim();
  struct Case {
    std::size_t size;
    std::size_t kept;
  };
  // 600 blocks freed of each size; a class keeps its byte budget, and never fewer than the minimum.
  const std::size_t smallKept = FramePool::kBytesKeptPerClass / 64;  // 40 bytes and the header: the 64 class
  for (const Case c : {Case{40, smallKept}, Case{4000, FramePool::kMinBlocksKept}, Case{5000, 0}}) {
    FramePool::Trim();
    std::vector<void*> blocks;
    for (int i = 0; i < 600; ++i) {
      void* p = FramePool::Allocate(c.size);
      std::memset(p, 0xab, c.size);  // the whole size is usable
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignof(std::max_align_t), 0u) << c.size;
      blocks.push_back(p);
    }
    for (void* p : blocks) FramePool::Free(p);
    EXPECT_EQ(FramePool::CachedBlocks(), c.kept) << c.size;
    // Taken back in the reverse order they were kept: the last kept first.
    if (c.kept > 0) {
      void* again = FramePool::Allocate(c.size);
      EXPECT_EQ(again, blocks[c.kept - 1]) << c.size;
      FramePool::Free(again);
    }
  }
  FramePool::Trim();
  EXPECT_EQ(FramePool::CachedBlocks(), 0u);
}

TEST(FramePoolTest, ABlockFreedOnAnotherThreadJoinsThatThreadsListAndGoesWithIt) {
  FramePool::Trim();
  std::array<void*, 4> blocks{};
  for (void*& p : blocks) p = FramePool::Allocate(100);
  std::size_t keptThere = 0;
  std::thread worker([&] {
    for (void* p : blocks) FramePool::Free(p);
    keptThere = FramePool::CachedBlocks();
    // Taken again there and freed once more: the thread's own list gives it back at the thread's end.
    FramePool::Free(FramePool::Allocate(100));
  });
  worker.join();
  EXPECT_EQ(keptThere, blocks.size());
  EXPECT_EQ(FramePool::CachedBlocks(), 0u) << "this thread's lists are its own";
}

}  // namespace frame_pool_tests
