#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/collections/OrderedDictionary.h"
#include "engine/serialization/Record.h"
#include "ui/IPlayerStatsStorage.h"

// One integer statistic.
struct PlayerStatIntPair {
  EPlayerStatInt Key = EPlayerStatInt::GameEntersCount;
  std::int32_t Value = 0;
  DROMAK_RECORD(PlayerStatIntPair, Key, Value)
};

// The player's statistics: one pair per integer statistic ever set (a new one is appended) and the
// date statistics by name.
struct PlayerStatsModel {
  std::string Version = "1.39.0";
  std::vector<PlayerStatIntPair> Stats;
  engine::OrderedDictionary<EPlayerStatDateTime, engine::DateTime> DateStats;
  DROMAK_RECORD(PlayerStatsModel, Version, Stats, DateStats)
};

DROMAK_TYPE(EPlayerStatInt, "UI.PlayerStats.EPlayerStatInt")
DROMAK_TYPE(EPlayerStatDateTime, "UI.PlayerStats.EPlayerStatDateTime")
DROMAK_TYPE(PlayerStatIntPair, "UI.PlayerStats.PlayerStatIntPair")
DROMAK_TYPE(PlayerStatsModel, "UI.PlayerStats.PlayerStatsModel")
