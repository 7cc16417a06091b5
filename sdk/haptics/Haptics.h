#pragma once

#include <atomic>

#include "sdk/core/SdkLog.h"

namespace sdk::haptics {

enum class Pulse { Light, Medium, Heavy };

// One pulse per call; whether vibration is on is the caller's business.
class IHaptics {
 public:
  virtual ~IHaptics() = default;
  virtual void Light() = 0;
  virtual void Medium() = 0;
  virtual void Heavy() = 0;
};

// Counts pulses per kind; thread-safe.
class CountingHaptics : public IHaptics {
 public:
  void Light() override { Pulse(Pulse::Light); }
  void Medium() override { Pulse(Pulse::Medium); }
  void Heavy() override { Pulse(Pulse::Heavy); }
  int Count(Pulse kind) const { return counts_[static_cast<int>(kind)].load(); }
  int Total() const { return Count(Pulse::Light) + Count(Pulse::Medium) + Count(Pulse::Heavy); }

 protected:
  virtual void Pulse(Pulse kind) { ++counts_[static_cast<int>(kind)]; }

 private:
  std::atomic<int> counts_[3] = {0, 0, 0};
};

// No vibration motor on desktop: each pulse is a debug line "[sdk.Haptics] Light|Medium|Heavy".
class LocalHaptics final : public CountingHaptics {
 protected:
  void Pulse(haptics::Pulse kind) override;

 private:
  SdkLog log_{"Haptics"};
};

class FakeHaptics final : public CountingHaptics {};

const char* PulseName(Pulse kind);

}  // namespace sdk::haptics
