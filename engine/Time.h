#pragma once

#include <atomic>
#include <cstdint>

#include "engine/DateTime.h"

namespace engine {

// How a wait counts time: game time (stops at time scale 0), frame time without the scale, or live
// real time read from the monotonic clock.
enum class TimeKind { Scaled, Unscaled, Realtime };

// Frame time of the running Player. Values are constant during a frame unless said otherwise; read on
// the main thread, except the real-time reads.
class Time {
 public:
  static int frameCount() { return state_.frameCount; }
  static float deltaTime();
  static float unscaledDeltaTime() { return static_cast<float>(state_.unscaledDelta); }
  static float smoothDeltaTime() { return static_cast<float>(state_.smoothDelta); }
  static float time() { return static_cast<float>(state_.time); }
  static double timeAsDouble() { return state_.time; }
  static float unscaledTime() { return static_cast<float>(unscaledTimeAsDouble()); }
  static double unscaledTimeAsDouble() { return static_cast<double>(state_.unscaledTicks) / TicksPerSecond; }
  // Exact sum of the frames' unscaled deltas, in ticks.
  static std::int64_t unscaledTimeTicks() { return state_.unscaledTicks; }
  // Live reads of the monotonic clock: they move within a frame. Safe from any thread.
  static float realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }
  static double realtimeSinceStartupAsDouble();

  static float timeScale() { return state_.pendingScale; }
  // A negative or non-finite scale is refused with an error line; a new scale applies from the next frame.
  static void SetTimeScale(float scale);
  static float fixedDeltaTime() { return state_.fixedDelta; }
  static void SetFixedDeltaTime(float seconds);
  static float maximumDeltaTime() { return state_.maximumDelta; }
  static void SetMaximumDeltaTime(float seconds);
  // True while the fixed steps of a frame run; `deltaTime` then reads `fixedDeltaTime`.
  static bool inFixedTimeStep() { return state_.inFixedStep; }

 private:
  friend class Player;

  struct State {
    int frameCount = 0;
    double unscaledDelta = 0;
    double scaledDelta = 0;
    double smoothDelta = 0;
    double time = 0;
    std::int64_t unscaledTicks = 0;
    float appliedScale = 1.0f;
    float pendingScale = 1.0f;
    float fixedDelta = 0.02f;
    float maximumDelta = 1.0f / 3.0f;
    bool inFixedStep = false;
  };
  static void Reset() { state_ = State{}; }
  static State state_;
};

// A monotonic stopwatch over the time source. Reads are safe from any thread.
class Stopwatch {
 public:
  Stopwatch() = default;
  Stopwatch(const Stopwatch& other) { *this = other; }
  Stopwatch& operator=(const Stopwatch& other) {
    startedAt_.store(other.startedAt_.load());
    accumulated_.store(other.accumulated_.load());
    running_.store(other.running_.load());
    return *this;
  }
  static Stopwatch StartNew();
  // Ticks (100 ns) of the monotonic source.
  static std::int64_t GetTimestamp();

  void Start();
  void Stop();
  void Reset();
  void Restart();
  bool IsRunning() const { return running_.load(std::memory_order_acquire); }
  TimeSpan Elapsed() const { return TimeSpan(ElapsedTicks()); }
  std::int64_t ElapsedTicks() const;
  std::int64_t ElapsedMilliseconds() const { return ElapsedTicks() / TicksPerMillisecond; }

 private:
  std::atomic<std::int64_t> startedAt_{0};
  std::atomic<std::int64_t> accumulated_{0};
  std::atomic<bool> running_{false};
};

// The device's wall clock, independent of the game clock.
class Clock {
 public:
  static DateTime UtcNow();
  static std::int64_t UnixMilliseconds();
  // Converts a UTC time into the device's zone, its daylight rules included.
  static DateTime ToLocal(DateTime utc);
  static DateTime LocalNow() { return ToLocal(UtcNow()); }
};

}  // namespace engine
