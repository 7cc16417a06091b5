#pragma once

#include <array>

#include "config/EMiscType.h"

// One fight speed option: the game's time scale during the fight, the Misc entry naming the universal
// condition that unlocks it, and whether it is a premium subscription perk.
class SpeedInfo {
 public:
  constexpr SpeedInfo(float speed, EMiscType unlockKey, bool requiresSubscription)
      : speed_(speed), unlockKey_(unlockKey), requiresSubscription_(requiresSubscription) {}

  constexpr float Speed() const { return speed_; }
  constexpr EMiscType UnlockKey() const { return unlockKey_; }
  constexpr bool RequiresSubscription() const { return requiresSubscription_; }

  // The fight screen's options in order; speed 1 is always available, so its key is never read.
  static constexpr std::array<SpeedInfo, 4> Options() {
    return {SpeedInfo(1.0f, static_cast<EMiscType>(0), false),
            SpeedInfo(1.3f, EMiscType::UnlockFightSpeed15, true),
            SpeedInfo(1.75f, EMiscType::UnlockFightSpeed20, true),
            SpeedInfo(2.0f, EMiscType::UnlockFightSpeed30, true)};
  }

 private:
  float speed_;
  EMiscType unlockKey_;
  bool requiresSubscription_;
};
