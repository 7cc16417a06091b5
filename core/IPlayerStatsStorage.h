#pragma once

#include <cstdint>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Enum.h"
#include "engine/Event.h"
#include "engine/serialization/Record.h"

DROMAK_ENUM(EPlayerStatInt, std::int32_t, GameEntersCount = 0, HomeEntersCount = 1, TotalLaps = 2,
            TotalDiceRolls = 3, Experience = 4, DicesSpendLastSession = 5, DicesEarnedLastSession = 6,
            LastSessionDices = 7, LastSessionTickets = 8, TicketsEarnedLastSession = 9, ForcedDiceValue = 10,
            ForcedRandomEventValue = 11, TotalTimeInGameSeconds = 12, RateUsShownCount = 13, DaysOffline = 14,
            CurrentDaysStreak = 15, DaysOnCurrentDistrict = 16, GrannyWindowWasShowedOnce = 17)

DROMAK_ENUM(EPlayerStatDateTime, std::int32_t, FirstTimeOpenUtc = 0, LastTimeOpen = 1, LastTimeClose = 2,
            LastFeedbackSent = 3, RateUsLastShown = 4, LastTimeTrackingSaveUtc = 5)

// One play session, in UTC: from the run's opening to its last play-time save.
struct SessionInterval {
  engine::DateTime Start;
  engine::DateTime End;
  DROMAK_RECORD(SessionInterval, Start, End)
  friend bool operator==(const SessionInterval&, const SessionInterval&) = default;
};

// The player's saved statistics and play sessions. Every write queues a save of the model; nothing is
// refused.
class IPlayerStatsStorage {
 public:
  virtual ~IPlayerStatsStorage() = default;
  // The save system replaced the whole model while the game runs (not at the first load).
  virtual engine::Event<>& OnModelUpdated() = 0;
  // (statistic, old, new); raised by every write, also of the current value.
  virtual engine::Event<EPlayerStatInt, std::int32_t, std::int32_t>& OnIntStatChanged() = 0;
  virtual engine::Event<EPlayerStatDateTime, engine::DateTime, engine::DateTime>& OnDateTimeStatChanged() = 0;
  virtual void SetStat(EPlayerStatInt stat, std::int32_t value) = 0;
  virtual void SetStat(EPlayerStatDateTime stat, engine::DateTime value) = 0;
  // 0 when never set.
  virtual std::int32_t GetStat(EPlayerStatInt stat) const = 0;
  // The minimum date when never set.
  virtual engine::DateTime GetStat(EPlayerStatDateTime stat) const = 0;
  // The saved play seconds plus the time since the last play-time save (none when it is unset).
  virtual engine::TimeSpan TotalTimeInGame() const = 0;
  // A session [startUtc, startUtc] in front of the others.
  virtual void StartNewSession(engine::DateTime startUtc) = 0;
  // Moves the newest session's end; nothing without a session.
  virtual void UpdateCurrentSessionEnd(engine::DateTime endUtc) = 0;
  // Newest first.
  virtual const std::vector<SessionInterval>& GetSessions() const = 0;
  // Drops the sessions that ended strictly before the cutoff.
  virtual void RemoveOldSessions(engine::DateTime cutoff) = 0;
};
