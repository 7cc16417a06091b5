/*
 * Runs jobs on threads that the first Enqueue creates. A process-wide holder, guarded by its own
 * mutex, points at the core of the current run, and a second mutex inside that core guards the job
 * queue, the stop flag and the end flags. Enqueue picks up the core under the first lock and
 * queues under the second, never holding both. Shutdown unhooks the core from the holder before
 * stopping it, so a later Enqueue builds a fresh core with new threads.
 */
#include "engine/task/Worker.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace engine {

namespace {

// The queued jobs, first in first out, in a ring whose storage is kept: once it has grown to the longest
// queue seen, queueing and taking jobs takes nothing from the heap.
class JobRing {
 public:
  bool empty() const { return count_ == 0; }
  void push_back(detail::WorkerJob job) {
    // Also true for a ring that has no storage yet, so Grow runs before the modulo below could
    // divide by zero.
    if (count_ == slots_.size()) Grow();
    // With 16 slots, head_ 14 and count_ 3, the job lands in slot 1.
    slots_[(head_ + count_) % slots_.size()] = std::move(job);
    ++count_;
  }
  // The ring must not be empty; WorkerLoop checks that under the same lock. Moving the job out
  // empties its slot, so the ring keeps nothing the job owned alive.
  detail::WorkerJob take_front() {
    detail::WorkerJob job = std::move(slots_[head_]);
    head_ = (head_ + 1) % slots_.size();
    --count_;
    return job;
  }
  void swap(JobRing& other) noexcept {
    slots_.swap(other.slots_);
    std::swap(head_, other.head_);
    std::swap(count_, other.count_);
  }
  void clear() {
    slots_.clear();
    head_ = 0;
    count_ = 0;
  }

 private:
  void Grow() {
    std::vector<detail::WorkerJob> grown(std::max<std::size_t>(16, slots_.size() * 2));
    // Unrolls the ring so the oldest job lands at index 0, which is why head_ restarts there.
    for (std::size_t i = 0; i < count_; ++i) grown[i] = std::move(slots_[(head_ + i) % slots_.size()]);
    slots_.swap(grown);
    head_ = 0;
  }

  std::vector<detail::WorkerJob> slots_;
  std::size_t head_ = 0;
  std::size_t count_ = 0;
};

// One running pool. Threads hold the core, so a thread left running at shutdown stays safe.
struct PoolCore {
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable exited;
  JobRing jobs;
  bool stopping = false;
  std::vector<bool> ended;
};

void WorkerLoop(std::shared_ptr<PoolCore> core, std::size_t index) {
  for (;;) {
    detail::WorkerJob job;
    {
      std::unique_lock lock(core->mutex);
      core->wake.wait(lock, [&] { return core->stopping || !core->jobs.empty(); });
      // Tested before the queue, so a stopping worker takes no further job.
      if (core->stopping) break;
      job = core->jobs.take_front();
    }
    // An exception leaving a thread function would terminate the process.
    try {
      job();
    } catch (...) {
      Log::Error("[WorkerPool] A job threw: " + ExceptionFullText(std::current_exception()));
    }
  }
  std::lock_guard lock(core->mutex);
  core->ended[index] = true;
  core->exited.notify_all();
}

struct Pool {
  std::mutex mutex;
  std::shared_ptr<PoolCore> core;
  std::vector<std::thread> threads;
};

// Never destroyed: joinable threads must not meet static destruction.
Pool& ThePool() {
  static auto* pool = new Pool;
  return *pool;
}

}  // namespace

int WorkerPool::ThreadCount() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  // hardware_concurrency may answer 0, which still gives 2 threads; 4 cores give 3 and 16 give 8.
  return std::max(2, std::min(8, cores - 1));
}

void WorkerPool::Enqueue(detail::WorkerJob job) {
  auto& pool = ThePool();
  std::shared_ptr<PoolCore> core;
  {
    std::lock_guard lock(pool.mutex);
    if (!pool.core) {
      pool.core = std::make_shared<PoolCore>();
      const int count = ThreadCount();
      // Sized before any thread starts, because each thread writes its own entry when it ends.
      pool.core->ended.assign(static_cast<std::size_t>(count), false);
      for (int i = 0; i < count; ++i)
        pool.threads.emplace_back(WorkerLoop, pool.core, static_cast<std::size_t>(i));
    }
    core = pool.core;
  }
  {
    std::lock_guard lock(core->mutex);
    core->jobs.push_back(std::move(job));
  }
  core->wake.notify_one();
}

bool WorkerPool::Shutdown(TimeSpan deadline) {
  auto& pool = ThePool();
  std::shared_ptr<PoolCore> core;
  std::vector<std::thread> threads;
  {
    std::lock_guard lock(pool.mutex);
    core = std::move(pool.core);
    threads.swap(pool.threads);
  }
  if (!core) return true;
  JobRing dropped;
  bool allEnded;
  {
    std::unique_lock lock(core->mutex);
    core->stopping = true;
    // Swapped out rather than cleared, since destroying a job can run arbitrary destructors.
    dropped.swap(core->jobs);
    core->wake.notify_all();
    // The wait releases the lock, which workers need to see the stop flag and record their end.
    // One tick counts as 100 ns, and a negative deadline becomes zero.
    allEnded = core->exited.wait_for(
        lock, std::chrono::nanoseconds(std::max<std::int64_t>(0, deadline.Ticks()) * 100),
        [&] { return std::all_of(core->ended.begin(), core->ended.end(), [](bool e) { return e; }); });
  }
  for (std::size_t i = 0; i < threads.size(); ++i) {
    bool ended;
    {
      std::lock_guard lock(core->mutex);
      // Read again because a worker may have ended after the wait timed out. It is then joined,
      // although the answer stays false. A thread still busy must be detached, as destroying a
      // joinable std::thread terminates the process.
      ended = core->ended[i];
    }
    if (ended)
      threads[i].join();
    else
      threads[i].detach();
  }
  if (!allEnded)
    Log::Warning("[WorkerPool] Some workers were still busy at shutdown; they were left to finish.");
  // Dropped jobs are destroyed here, on the calling thread, outside the locks.
  dropped.clear();
  return allEnded;
}

bool WorkerPool::IsRunning() {
  auto& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  return pool.core != nullptr;
}

}  // namespace engine
