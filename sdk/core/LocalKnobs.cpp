#include "sdk/core/LocalKnobs.h"

#include <algorithm>

#include "engine/random/Random.h"
#include "engine/task/Waits.h"
#include "sdk/core/SdkSettings.h"

namespace sdk {

LocalKnobSettings LocalKnobs::FromSettings(const SdkSettings& settings, std::string_view section) {
  LocalKnobSettings out;
  const std::string base = std::string(section) + ".local.";
  out.minLatencySeconds = settings.GetDouble(base + "minLatencyMs", out.minLatencySeconds * 1000.0) / 1000.0;
  out.maxLatencySeconds = settings.GetDouble(base + "maxLatencyMs", out.maxLatencySeconds * 1000.0) / 1000.0;
  out.failNext = static_cast<int>(settings.GetInt(base + "failNext", out.failNext));
  out.failureRate = settings.GetDouble(base + "failureRate", out.failureRate);
  return out;
}

LocalKnobSettings LocalKnobs::Settings() const {
  std::lock_guard lock(mutex_);
  return settings_;
}

void LocalKnobs::SetSettings(LocalKnobSettings settings) {
  std::lock_guard lock(mutex_);
  settings_ = settings;
}

void LocalKnobs::SetLatency(double minSeconds, double maxSeconds) {
  std::lock_guard lock(mutex_);
  settings_.minLatencySeconds = std::max(0.0, minSeconds);
  settings_.maxLatencySeconds = std::max(settings_.minLatencySeconds, maxSeconds);
}

void LocalKnobs::SetFailNext(int count) {
  std::lock_guard lock(mutex_);
  settings_.failNext = std::max(0, count);
}

void LocalKnobs::SetFailureRate(double rate) {
  std::lock_guard lock(mutex_);
  settings_.failureRate = std::clamp(rate, 0.0, 1.0);
}

double LocalKnobs::DrawLatency() {
  double lo, hi;
  {
    std::lock_guard lock(mutex_);
    lo = settings_.minLatencySeconds;
    hi = settings_.maxLatencySeconds;
  }
  if (hi <= lo) return lo;
  return static_cast<double>(engine::Random::Range(static_cast<float>(lo), static_cast<float>(hi)));
}

bool LocalKnobs::ShouldFail() {
  double rate;
  {
    std::lock_guard lock(mutex_);
    if (settings_.failNext > 0) {
      --settings_.failNext;
      return true;
    }
    rate = settings_.failureRate;
  }
  if (rate <= 0) return false;
  if (rate >= 1) return true;
  return engine::Random::value() < rate;
}

engine::Task<> LocalKnobs::Latency(engine::CancellationToken token) {
  const double seconds = DrawLatency();
  // No latency answers within the same frame, as a service on the device itself would.
  if (seconds <= 0) {
    token.ThrowIfCancellationRequested();
    co_return;
  }
  co_await engine::Delay(seconds, engine::TimeKind::Realtime, token);
}

}  // namespace sdk
