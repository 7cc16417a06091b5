#pragma once

#include <cstdint>

// The saved fight results.
class IFightStorage {
 public:
  virtual ~IFightStorage() = default;
  // Fights lost in a row.
  virtual std::int32_t LostFightsStreak() const = 0;
  virtual void SetLostFightsStreak(std::int32_t count) = 0;
  // The power of the next attacking enemy gang; 0 has it computed again.
  virtual std::int32_t NextMobPower() const = 0;
  virtual void SetNextMobPower(std::int32_t power) = 0;
  // The total lap count at which the next enemy attack comes; 0 while none is scheduled.
  virtual std::int32_t NextLapCount() const = 0;
  virtual void SetNextLapCount(std::int32_t lap) = 0;
};
