#pragma once

#include <cstdint>

#include "engine/Enum.h"

DROMAK_ENUM(EPlayerStatInt, std::int32_t, GameEntersCount = 0, TotalLaps = 2, TotalDiceRolls = 3,
            Experience = 4, DicesSpendLastSession = 5, DicesEarnedLastSession = 6, LastSessionDices = 7,
            TicketsEarnedLastSession = 9, ForcedDiceValue = 10)

// The player's integer statistics; the part the boot reads until the storage itself lands.
class IPlayerStatsStorage {
 public:
  virtual ~IPlayerStatsStorage() = default;
  // 0 when never set.
  virtual std::int32_t GetStat(EPlayerStatInt stat) const = 0;
  virtual void SetStat(EPlayerStatInt stat, std::int32_t value) = 0;
};
