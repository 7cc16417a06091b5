#include "engine/task/Worker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <latch>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/MainThread.h"
#include "engine/Player.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/Harness.h"

namespace worker_tests {

using engine::CancellationTokenSource;
using engine::MainThread;
using engine::OperationCanceled;
using engine::RunOnWorker;
using engine::Task;
using engine::TaskStatus;
using engine::WorkerPool;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::Harness;

struct GameError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Spins until `pred` holds or a generous limit passes.
bool Eventually(const std::function<bool()>& pred) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!pred()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Runs frames until `pred` holds: workers deliver in real time, frames on the virtual clock take none.
bool RunUntilDelivered(Harness& h, const std::function<bool()>& pred) {
  return Eventually([&] {
    h.RunFrames(1);
    return pred();
  });
}

// Keeps `count` pool threads busy until released.
class BusyWorkers {
 public:
  explicit BusyWorkers(int count)
      : started_(std::make_shared<std::latch>(count)), release_(std::make_shared<std::latch>(1)) {
    for (int i = 0; i < count; ++i) {
      WorkerPool::Enqueue(engine::detail::WorkerJob([started = started_, release = release_] {
        started->count_down();
        release->wait();
      }));
    }
    started_->wait();
  }
  ~BusyWorkers() { Release(); }
  void Release() {
    if (!released_) release_->count_down();
    released_ = true;
  }

 private:
  std::shared_ptr<std::latch> started_;
  std::shared_ptr<std::latch> release_;
  bool released_ = false;
};

Task<> AwaitValue(Task<int> task, std::vector<std::string>& log) {
  const int value = co_await task;
  log.push_back(
      std::to_string(value) + (MainThread::IsMainThread() ? " on main" : " on a worker") +
      (engine::Player::CurrentStage() == engine::FrameStage::TaskUpdate ? " in the update pass" : ""));
}

TEST(WorkerPool, TheResultReachesAwaitersOnTheMainThreadThroughAPost) {
  Harness h;
  h.RunFrames(1);
  std::atomic<bool> ranOnWorker{false};
  std::vector<std::string> log;
  auto task = RunOnWorker([&] {
    ranOnWorker = !MainThread::IsMainThread();
    return 42;
  });
  auto awaiter = AwaitValue(task, log);
  ASSERT_TRUE(Eventually([] { return MainThread::PendingCount() > 0; }));
  EXPECT_TRUE(ranOnWorker);
  EXPECT_EQ(task.Status(), TaskStatus::Running);
  EXPECT_THAT(log, IsEmpty());

  h.RunFrames(1);
  EXPECT_THAT(log, ElementsAre("42 on main in the update pass"));
}

TEST(WorkerPool, FailuresKeepTheirTypeAndMoveOnlyResultsCrossBack) {
  Harness h;
  auto failing = RunOnWorker([]() -> int { throw GameError("disk full"); });
  auto boxed = RunOnWorker([] { return std::make_unique<int>(7); });
  ASSERT_TRUE(RunUntilDelivered(h, [&] { return failing.IsCompleted() && boxed.IsCompleted(); }));
  EXPECT_THROW(failing.Result(), GameError);
  EXPECT_EQ(*boxed.Result(), 7);
}

TEST(WorkerPool, ATokenCancelledBeforeTheJobStartsSkipsItButARunningJobFinishes) {
  Harness h;
  std::atomic<int> runs{0};
  CancellationTokenSource cancelledFirst;
  cancelledFirst.Cancel();
  auto atOnce = RunOnWorker([&] { ++runs; }, cancelledFirst.Token());
  EXPECT_EQ(atOnce.Status(), TaskStatus::Cancelled);

  CancellationTokenSource whileQueued;
  Task<> skipped;
  {
    BusyWorkers busy(WorkerPool::ThreadCount());
    skipped = RunOnWorker([&] { ++runs; }, whileQueued.Token());
    whileQueued.Cancel();
  }
  ASSERT_TRUE(RunUntilDelivered(h, [&] { return skipped.IsCompleted(); }));
  EXPECT_EQ(skipped.Status(), TaskStatus::Cancelled);
  EXPECT_EQ(runs, 0);

  CancellationTokenSource whileRunning;
  std::latch started(1), release(1);
  auto finished = RunOnWorker(
      [&] {
        started.count_down();
        release.wait();
        return 5;
      },
      whileRunning.Token());
  started.wait();
  whileRunning.Cancel();
  release.count_down();
  ASSERT_TRUE(RunUntilDelivered(h, [&] { return finished.IsCompleted(); }));
  EXPECT_EQ(finished.Result(), 5);
}

TEST(WorkerPool, JobsStartFirstInFirstOut) {
  Harness h;
  std::mutex mutex;
  std::vector<int> order;
  std::vector<Task<>> jobs;
  {
    // One free thread: the queue shows its order.
    BusyWorkers busy(WorkerPool::ThreadCount() - 1);
    for (int i = 0; i < 6; ++i) {
      jobs.push_back(RunOnWorker([&, i] {
        std::lock_guard lock(mutex);
        order.push_back(i);
      }));
    }
    ASSERT_TRUE(Eventually([&] {
      std::lock_guard lock(mutex);
      return order.size() == 6;
    }));
  }
  EXPECT_THAT(order, ElementsAre(0, 1, 2, 3, 4, 5));
  RunUntilDelivered(h, [&] {
    return std::all_of(jobs.begin(), jobs.end(), [](const auto& j) { return j.IsCompleted(); });
  });
}

// The queue keeps its jobs in a ring that grows to the longest queue seen and wraps around: the order
// holds past its growth, and once it has grown, queueing small jobs takes nothing from the queueing
// thread's heap.
TEST(WorkerPool, TheQueueKeepsItsOrderAsItGrowsAndQueuesSmallJobsWithoutTheHeap) {
  std::mutex mutex;
  std::vector<int> order;
  const auto queueNumbers = [&](int from, int count) {
    for (int n = from; n < from + count; ++n)
      WorkerPool::Enqueue(engine::detail::WorkerJob([&mutex, &order, n] {
        std::lock_guard lock(mutex);
        order.push_back(n);
      }));
  };
  const auto ran = [&](std::size_t count) {
    return Eventually([&] {
      std::lock_guard lock(mutex);
      return order.size() == count;
    });
  };
  {
    // One free thread: the queue shows its order.
    BusyWorkers busy(WorkerPool::ThreadCount() - 1);
    queueNumbers(0, 40);
    ASSERT_TRUE(ran(40));
  }
  std::vector<int> expected(40);
  for (int n = 0; n < 40; ++n) expected[static_cast<std::size_t>(n)] = n;
  EXPECT_EQ(order, expected);

  order.clear();
  std::size_t allocations = 0;
  {
    // Every thread busy: the jobs wait in the ring grown above.
    BusyWorkers busy(WorkerPool::ThreadCount());
    testing_support::AllocationScope scope;
    queueNumbers(100, 30);
    allocations = scope.Count();
  }
  EXPECT_EQ(allocations, 0u);
  EXPECT_TRUE(ran(30));
}

const char* Where() {
  return MainThread::IsMainThread() ? "main" : "worker";
}

Task<> Hop(std::vector<std::string>& log) {
  log.push_back(Where());
  co_await engine::SwitchToWorker();
  log.push_back(Where());
  co_await engine::SwitchToMainThread();
  log.push_back(Where());
}

TEST(WorkerPool, ACoroutineHopsToAWorkerAndBackToTheMainThread) {
  Harness h;
  std::vector<std::string> log;
  auto task = Hop(log);
  ASSERT_TRUE(RunUntilDelivered(h, [&] { return task.IsCompleted(); }));
  EXPECT_TRUE(task.IsSucceeded());
  EXPECT_THAT(log, ElementsAre("main", "worker", "main"));
}

Task<int> EndsOnAWorker() {
  co_await engine::SwitchToWorker();
  co_return 5;
}

TEST(WorkerPool, ATaskThatEndsOnAWorkerResumesItsAwaitersOnTheMainThread) {
  Harness h;
  std::vector<std::string> log;
  auto awaiter = AwaitValue(EndsOnAWorker(), log);
  ASSERT_TRUE(RunUntilDelivered(h, [&] { return awaiter.IsCompleted(); }));
  // Inline when the worker was already done at the await, else in the update pass: on main either way.
  EXPECT_THAT(log, ElementsAre(::testing::StartsWith("5 on main")));
}

TEST(WorkerPool, ShutdownDropsQueuedJobsAndGivesUpOnBusyThreadsAtTheDeadline) {
  std::atomic<int> queuedRuns{0};
  auto busy = std::make_unique<BusyWorkers>(WorkerPool::ThreadCount());
  WorkerPool::Enqueue(engine::detail::WorkerJob([&] { ++queuedRuns; }));
  const auto started = std::chrono::steady_clock::now();
  EXPECT_FALSE(WorkerPool::Shutdown(engine::TimeSpan::FromMilliseconds(50)));
  const auto waited = std::chrono::steady_clock::now() - started;
  EXPECT_GE(waited, std::chrono::milliseconds(50));
  EXPECT_LT(waited, std::chrono::seconds(1));
  EXPECT_FALSE(WorkerPool::IsRunning());
  busy.reset();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(queuedRuns, 0);

  // The next job starts a fresh pool; an idle pool shuts down in time.
  Harness h;
  auto again = RunOnWorker([] { return 1; });
  ASSERT_TRUE(RunUntilDelivered(h, [&] { return again.IsCompleted(); }));
  EXPECT_EQ(again.Result(), 1);
  EXPECT_TRUE(WorkerPool::Shutdown());
}

// The app gives busy workers a deadline at quit, then exits: a job that ends during the exit still posts
// its completion, which must find the post queue alive (a sanitized run reports the use otherwise).
struct PostsDuringStaticDestruction {
  std::atomic<bool> exiting{false};
  std::latch posted{1};
  // Destroyed after every static made later, the post queue among them: the job posts now.
  ~PostsDuringStaticDestruction() {
    exiting = true;
    posted.wait();
  }
};

TEST(WorkerPoolDeathTest, AJobThatPostsWhileTheProcessExitsLeavesItCleanly) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        static PostsDuringStaticDestruction exit;
        WorkerPool::Enqueue(engine::detail::WorkerJob([] {
          while (!exit.exiting) std::this_thread::yield();
          for (int i = 0; i < 100; ++i) MainThread::Post([] {});
          exit.posted.count_down();
        }));
        MainThread::Post([] {});
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}
}  // namespace worker_tests
