#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/MainThread.h"
#include "engine/json/JsonLibrary.h"

namespace sdk {

// One call a Fake received: the operation's name and its arguments as JSON (an object with the
// parameters' names, or whatever the Fake chooses).
struct FakeCall {
  std::string name;
  nlohmann::json args;
};

// The call log and counters of a Fake. Thread-safe, since some callbacks arrive on other threads.
class FakeRecorder {
 public:
  void Record(std::string name, nlohmann::json args = nlohmann::json::object());
  std::vector<FakeCall> Calls() const;
  // The calls of one operation, in order.
  std::vector<FakeCall> Calls(std::string_view name) const;
  // Operation names in call order.
  std::vector<std::string> Names() const;
  std::size_t Count(std::string_view name) const;
  std::size_t Size() const;

  // Named counters beyond the calls (token refreshes, pulses, activations...).
  void Bump(std::string_view counter, std::int64_t by = 1);
  std::int64_t Counter(std::string_view counter) const;

  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<FakeCall> calls_;
  std::map<std::string, std::int64_t, std::less<>> counters_;
};

// Where a test fires a callback.
enum class CallbackThread {
  // Right here, inside the call.
  Inline,
  // Posted to the main loop (engine::MainThread::Post).
  Main,
  // On a new thread; the call returns once the callback has run there.
  Worker,
};

// Runs `fn` on the chosen thread.
inline void FireOn(CallbackThread thread, std::function<void()> fn) {
  switch (thread) {
    case CallbackThread::Inline:
      fn();
      break;
    case CallbackThread::Main:
      engine::MainThread::Post(std::move(fn));
      break;
    case CallbackThread::Worker:
      std::thread(std::move(fn)).join();
      break;
  }
}

}  // namespace sdk
