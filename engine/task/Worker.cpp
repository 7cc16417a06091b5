#include "engine/task/Worker.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Log.h"

namespace engine {

namespace {

// One running pool. Threads hold the core, so a thread left running at shutdown stays safe.
struct PoolCore {
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable exited;
  std::deque<detail::WorkerJob> jobs;
  bool stopping = false;
  std::vector<bool> ended;
};

void WorkerLoop(std::shared_ptr<PoolCore> core, std::size_t index) {
  for (;;) {
    detail::WorkerJob job;
    {
      std::unique_lock lock(core->mutex);
      core->wake.wait(lock, [&] { return core->stopping || !core->jobs.empty(); });
      if (core->stopping) break;
      job = std::move(core->jobs.front());
      core->jobs.pop_front();
    }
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
  std::deque<detail::WorkerJob> dropped;
  bool allEnded;
  {
    std::unique_lock lock(core->mutex);
    core->stopping = true;
    dropped.swap(core->jobs);
    core->wake.notify_all();
    allEnded = core->exited.wait_for(
        lock, std::chrono::nanoseconds(std::max<std::int64_t>(0, deadline.Ticks()) * 100),
        [&] { return std::all_of(core->ended.begin(), core->ended.end(), [](bool e) { return e; }); });
  }
  for (std::size_t i = 0; i < threads.size(); ++i) {
    bool ended;
    {
      std::lock_guard lock(core->mutex);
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
