/*
 * Hands out frame time, stopwatches and wall time. Frame values come from one static state, which
 * Player can write as a friend and the setters here change after a check. Real time, Stopwatch and
 * Clock bypass that state and ask TimeSource::Get() at each call, so installing another source
 * affects them all.
 */
#include "engine/Time.h"

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/TimeSource.h"

namespace engine {

Time::State Time::state_{};

float Time::deltaTime() {
  if (state_.inFixedStep) return state_.fixedDelta;
  return static_cast<float>(state_.scaledDelta);
}

double Time::realtimeSinceStartupAsDouble() {
  return static_cast<double>(TimeSource::Get().MonotonicTicks()) / TicksPerSecond;
}

void Time::SetTimeScale(float scale) {
  // Zero passes and stops scaled time. NaN needs the finite test, since it compares false with 0.
  if (!std::isfinite(scale) || scale < 0.0f) {
    Log::Error("[Time] Time scale can't be set to " + std::to_string(scale) +
               ": it must be finite and not negative.");
    return;
  }
  state_.pendingScale = scale;
}

void Time::SetFixedDeltaTime(float seconds) {
  if (!std::isfinite(seconds) || seconds <= 0.0f) {
    Log::Error("[Time] Fixed delta time must be positive.");
    return;
  }
  state_.fixedDelta = seconds;
}

void Time::SetMaximumDeltaTime(float seconds) {
  if (!std::isfinite(seconds) || seconds <= 0.0f) {
    Log::Error("[Time] Maximum delta time must be positive.");
    return;
  }
  state_.maximumDelta = seconds;
}

Stopwatch Stopwatch::StartNew() {
  Stopwatch sw;
  sw.Start();
  return sw;
}

std::int64_t Stopwatch::GetTimestamp() {
  return TimeSource::Get().MonotonicTicks();
}

void Stopwatch::Start() {
  // Starting twice keeps the first start time, so no running time is lost.
  if (running_.load(std::memory_order_acquire)) return;
  // Stored before running_, so a reader that sees the watch running also sees its start.
  startedAt_.store(GetTimestamp(), std::memory_order_release);
  running_.store(true, std::memory_order_release);
}

void Stopwatch::Stop() {
  if (!running_.load(std::memory_order_acquire)) return;
  // Runs add up: 300 ticks, a stop, then 200 more give 500.
  accumulated_.fetch_add(GetTimestamp() - startedAt_.load(std::memory_order_acquire),
                         std::memory_order_acq_rel);
  running_.store(false, std::memory_order_release);
}

void Stopwatch::Reset() {
  running_.store(false, std::memory_order_release);
  accumulated_.store(0, std::memory_order_release);
  startedAt_.store(0, std::memory_order_release);
}

void Stopwatch::Restart() {
  accumulated_.store(0, std::memory_order_release);
  startedAt_.store(GetTimestamp(), std::memory_order_release);
  running_.store(true, std::memory_order_release);
}

std::int64_t Stopwatch::ElapsedTicks() const {
  std::int64_t ticks = accumulated_.load(std::memory_order_acquire);
  // The live run is added to the result but not stored, so reading leaves the watch unchanged.
  if (running_.load(std::memory_order_acquire))
    ticks += GetTimestamp() - startedAt_.load(std::memory_order_acquire);
  return ticks;
}

DateTime Clock::UtcNow() {
  return DateTime(TimeSource::Get().UtcTicks(), DateTimeKind::Utc);
}

std::int64_t Clock::UnixMilliseconds() {
  return UtcNow().ToUnixMilliseconds();
}

DateTime Clock::ToLocal(DateTime utc) {
  return utc.ToLocalTime();
}

}  // namespace engine
