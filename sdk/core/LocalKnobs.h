#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"

namespace sdk {

class SdkSettings;

// What a Local implementation's knobs are set to.
struct LocalKnobSettings {
  // Each simulated exchange waits a latency drawn uniformly from [min, max] seconds.
  double minLatencySeconds = 0.05;
  double maxLatencySeconds = 0.3;
  // The next N operations fail, whatever the rate says.
  int failNext = 0;
  // Chance in [0, 1] that an operation fails, drawn from the engine's seeded random source.
  double failureRate = 0.0;
};

// The knobs of one Local service: latency on the engine clock (real-time kind, so a virtual clock in tests
// drives it and a time scale of 0 does not stop it), fail-next-N and a failure rate. Thread-safe; the
// awaitables are main-thread only, like every engine wait.
class LocalKnobs {
 public:
  LocalKnobs() = default;
  explicit LocalKnobs(LocalKnobSettings settings) : settings_(settings) {}

  // Reads "<section>.local.{minLatencyMs,maxLatencyMs,failNext,failureRate}" (all optional) over the
  // defaults, e.g. section "cloud.storage".
  static LocalKnobSettings FromSettings(const SdkSettings& settings, std::string_view section);

  LocalKnobSettings Settings() const;
  void SetSettings(LocalKnobSettings settings);
  void SetLatency(double minSeconds, double maxSeconds);
  // No latency at all: operations still complete through the frame loop, in the next frame.
  void SetNoLatency() { SetLatency(0, 0); }
  void SetFailNext(int count);
  void SetFailureRate(double rate);

  // A latency drawn for one exchange, in seconds.
  double DrawLatency();
  // Whether this operation is to fail: consumes one of fail-next-N first, else draws against the rate
  // (no draw at a rate of 0, so the game's random sequence does not move).
  bool ShouldFail();

  // Waits one drawn latency; cancelling the token ends the wait with engine::OperationCanceled.
  engine::Task<> Latency(engine::CancellationToken token = {});

 private:
  mutable std::mutex mutex_;
  LocalKnobSettings settings_;
};

}  // namespace sdk
