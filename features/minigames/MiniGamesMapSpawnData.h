#pragma once

#include <cstdint>

#include "core/playevents/EMinigameType.h"
#include "engine/serialization/Record.h"

// A row of the MiniGamesMapSpawn table: the weight of one mini-game among the mini-game tiles; a weight of
// 0 or less takes no part.
struct MiniGamesMapSpawnData {
  std::int32_t SpawnOnMapWeight = 0;
  EMinigameType MinigameType = EMinigameType::Lottery;
  // Kept with the row; nothing reads it.
  bool IsAvailableOnSelector = false;

  MiniGamesMapSpawnData() = default;
  MiniGamesMapSpawnData(std::int32_t spawnOnMapWeight, EMinigameType minigameType, bool isAvailableOnSelector)
      : SpawnOnMapWeight(spawnOnMapWeight), MinigameType(minigameType), IsAvailableOnSelector(isAvailableOnSelector) {}

  DROMAK_RECORD(MiniGamesMapSpawnData, SpawnOnMapWeight, MinigameType, IsAvailableOnSelector)

  friend bool operator==(const MiniGamesMapSpawnData&, const MiniGamesMapSpawnData&) = default;
};
