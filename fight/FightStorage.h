#pragma once

#include "fight/IFightStorage.h"

// Least form until FightManager exists. The values live for the run and are not saved.
class FightStorage final : public IFightStorage {
 public:
  std::int32_t LostFightsStreak() const override { return _lostFightsStreak; }
  void SetLostFightsStreak(std::int32_t count) override { _lostFightsStreak = count; }
  std::int32_t NextMobPower() const override { return _nextMobPower; }
  void SetNextMobPower(std::int32_t power) override { _nextMobPower = power; }
  std::int32_t NextLapCount() const override { return _nextLapCount; }
  void SetNextLapCount(std::int32_t lap) override { _nextLapCount = lap; }

 private:
  std::int32_t _lostFightsStreak = 0;
  std::int32_t _nextMobPower = 0;
  std::int32_t _nextLapCount = 0;
};
