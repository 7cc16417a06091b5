#pragma once

#include <cstdint>

#include "engine/DateTime.h"
#include "engine/Enum.h"

DROMAK_ENUM(EPlayerStatInt, std::int32_t, GameEntersCount = 0, HomeEntersCount = 1, TotalLaps = 2,
            TotalDiceRolls = 3, Experience = 4, DicesSpendLastSession = 5, DicesEarnedLastSession = 6,
            LastSessionDices = 7, LastSessionTickets = 8, TicketsEarnedLastSession = 9, ForcedDiceValue = 10,
            ForcedRandomEventValue = 11, TotalTimeInGameSeconds = 12, RateUsShownCount = 13, DaysOffline = 14,
            CurrentDaysStreak = 15, DaysOnCurrentDistrict = 16, GrannyWindowWasShowedOnce = 17)

DROMAK_ENUM(EPlayerStatDateTime, std::int32_t, FirstTimeOpenUtc = 0, LastTimeOpen = 1, LastTimeClose = 2,
            LastFeedbackSent = 3, RateUsLastShown = 4, LastTimeTrackingSaveUtc = 5)

// The player's saved statistics.
class IPlayerStatsStorage {
 public:
  virtual ~IPlayerStatsStorage() = default;
  // 0 when never set.
  virtual std::int32_t GetStat(EPlayerStatInt stat) const = 0;
  virtual void SetStat(EPlayerStatInt stat, std::int32_t value) = 0;
  // The minimum date when never set.
  virtual engine::DateTime GetStat(EPlayerStatDateTime stat) const = 0;
  virtual void SetStat(EPlayerStatDateTime stat, engine::DateTime value) = 0;
  // The saved play seconds plus the time since the last play-time save (none when it is unset).
  virtual engine::TimeSpan TotalTimeInGame() const = 0;
};
