#include "engine/MainThread.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Log.h"

namespace engine {

namespace {

struct PostQueue {
  std::mutex mutex;
  std::vector<std::function<void()>> items;
  // The storage of the last batch run, main thread only: swapped in for the next, so a frame with or
  // without posts allocates nothing once warm.
  std::vector<std::function<void()>> spare;
};

// Never destroyed: a worker job still running while the process exits may post its completion after
// static destruction has begun.
PostQueue& Queue() {
  static auto* queue = new PostQueue;
  return *queue;
}

std::atomic<std::thread::id>& MainId() {
  static std::atomic<std::thread::id> id{std::this_thread::get_id()};
  return id;
}

}  // namespace

bool MainThread::IsMainThread() {
  return std::this_thread::get_id() == MainId().load(std::memory_order_acquire);
}

void MainThread::CaptureCurrentThread() {
  MainId().store(std::this_thread::get_id(), std::memory_order_release);
}

void MainThread::Post(std::function<void()> fn) {
  if (!fn) return;
  auto& q = Queue();
  std::lock_guard lock(q.mutex);
  q.items.push_back(std::move(fn));
}

void MainThread::RunOrPost(std::function<void()> fn) {
  if (IsMainThread()) {
    if (fn) fn();
  } else {
    Post(std::move(fn));
  }
}

std::size_t MainThread::PendingCount() {
  auto& q = Queue();
  std::lock_guard lock(q.mutex);
  return q.items.size();
}

void MainThread::RunPosted() {
  auto& q = Queue();
  // Taken out of the queue, so a callback that runs the posts itself finds a batch of its own.
  std::vector<std::function<void()>> batch = std::move(q.spare);
  batch.clear();
  {
    std::lock_guard lock(q.mutex);
    batch.swap(q.items);
  }
  for (auto& fn : batch) {
    try {
      fn();
    } catch (const std::exception& e) {
      Log::Exception(e);
    } catch (...) {
      Log::Error("[MainThread] A posted callback threw an unknown error.");
    }
  }
  batch.clear();
  if (batch.capacity() > q.spare.capacity()) q.spare = std::move(batch);
}

void MainThread::DropPosted() {
  std::vector<std::function<void()>> dropped;
  auto& q = Queue();
  {
    std::lock_guard lock(q.mutex);
    dropped.swap(q.items);
  }
  // Destroyed outside the lock: a captured object's destructor may post.
}

}  // namespace engine
