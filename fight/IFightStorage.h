#pragma once

#include <cstdint>
#include <memory>

#include "engine/Event.h"
#include "fight/MobInfo.h"

// The saved fight values that outlive a fight: the last attack gang's power, the losing streak, the lap of
// the next board defence and the district boss's lineup. Reads answer the model as it stands; nothing is
// clamped or checked.
class IFightStorage {
 public:
  virtual ~IFightStorage() = default;
  // The model was replaced (load or cloud restore).
  virtual engine::Event<>& OnModelUpdated() = 0;
  virtual engine::Event<std::int32_t>& OnNextMobPowerChanged() = 0;
  virtual engine::Event<std::int32_t>& OnLostFightsStreakChanged() = 0;
  // The power of the attack gang generated last; -1 before the first.
  virtual std::int32_t NextMobPower() const = 0;
  // Fights lost in a row.
  virtual std::int32_t LostFightsStreak() const = 0;
  // The total lap count at which the next enemy attack comes; 0 while none is scheduled.
  virtual std::int32_t NextLapCount() const = 0;
  virtual void SetNextLapCount(std::int32_t lap) = 0;
  // The saved boss lineup, or none.
  virtual std::shared_ptr<const MobInfo> GeneratedBossFightData() const = 0;
  virtual void SetBossFightData(std::shared_ptr<const MobInfo> data) = 0;
  virtual void SetNextMobPower(std::int32_t value) = 0;
  virtual void SetLostFightsStreak(std::int32_t value) = 0;
};
