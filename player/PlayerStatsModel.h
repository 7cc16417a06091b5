#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/collections/OrderedDictionary.h"
#include "engine/serialization/Record.h"
#include "core/IPlayerStatsStorage.h"

// One integer statistic.
struct PlayerStatIntPair {
  EPlayerStatInt Key = EPlayerStatInt::GameEntersCount;
  std::int32_t Value = 0;
  DROMAK_RECORD(PlayerStatIntPair, Key, Value)
};

// The player's statistics: one pair per integer statistic ever set (a new one is appended), the date
// statistics by name and the play sessions, newest first.
struct PlayerStatsModel {
  std::string Version = "1.39.0";
  std::vector<PlayerStatIntPair> Stats;
  engine::OrderedDictionary<EPlayerStatDateTime, engine::DateTime> DateStats;
  std::vector<SessionInterval> Sessions;
  DROMAK_RECORD(PlayerStatsModel, Version, Stats, DateStats, Sessions)
};

DROMAK_TYPE(EPlayerStatInt, "UI.PlayerStats.EPlayerStatInt")
DROMAK_TYPE(EPlayerStatDateTime, "UI.PlayerStats.EPlayerStatDateTime")
DROMAK_TYPE(PlayerStatIntPair, "UI.PlayerStats.PlayerStatIntPair")
DROMAK_TYPE(SessionInterval, "UI.PlayerStats.SessionInterval")
DROMAK_TYPE(PlayerStatsModel, "UI.PlayerStats.PlayerStatsModel")
