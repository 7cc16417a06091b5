#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// The thread that runs the frames, and the queue other threads use to reach it.
class MainThread {
 public:
  static bool IsMainThread();
  // Thread-safe. Runs `fn` at the start of the next frame's update task pass, in posting order; posts
  // made during that pass wait for the next frame. A throwing callback is logged and the rest go on.
  static void Post(std::function<void()> fn);
  // Runs `fn` now when called on the main thread, else posts it.
  static void RunOrPost(std::function<void()> fn);
  static std::size_t PendingCount();

  // Frame-loop side: which thread is the main one, running what was posted, dropping it at quit.
  static void CaptureCurrentThread();
  static void RunPosted();
  static void DropPosted();
};

}  // namespace engine

// Main-thread-only entry points check their caller in debug builds.
#ifdef DROMAK_DEBUG
#include <cassert>
#define DROMAK_ASSERT_MAIN_THREAD() assert(::engine::MainThread::IsMainThread() && "main thread only")
#else
#define DROMAK_ASSERT_MAIN_THREAD() ((void)0)
#endif
