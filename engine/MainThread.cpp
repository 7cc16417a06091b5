#include "engine/MainThread.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/Log.h"

namespace engine {

namespace {

struct PostQueue {
  std::mutex mutex;
  std::deque<std::function<void()>> items;
};

PostQueue& Queue() {
  static PostQueue queue;
  return queue;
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
  std::deque<std::function<void()>> batch;
  {
    auto& q = Queue();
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
}

void MainThread::DropPosted() {
  std::deque<std::function<void()>> dropped;
  auto& q = Queue();
  {
    std::lock_guard lock(q.mutex);
    dropped.swap(q.items);
  }
  // Destroyed outside the lock: a captured object's destructor may post.
}

}  // namespace engine
