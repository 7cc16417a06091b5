#pragma once

#include <cstdint>

#include "core/ERarity.h"
#include "engine/serialization/Record.h"

// A character card of the roster or of an enemy gang. Only the eight saved members are written; the
// rest of a card follows from its template by ID.
struct DromakCard {
  // The template's id; -1 is the hero's own card.
  std::int32_t ID = 0;
  std::int32_t level = 0;
  // Gathered toward the next level.
  std::int32_t experience = 0;
  std::int32_t rank = 0;
  // Filled segments of the current rank (shards mode).
  std::int32_t rankSegment = 0;
  // Copies owned (count mode); 0 in district snapshots.
  std::int32_t count = 0;
  // Cards of enemy gangs.
  bool isEnemy = false;
  // Not yet shown to the player.
  bool isNew = false;
  // The template's rarity; not saved.
  ERarity Rarity = ERarity::Common;

  DROMAK_RECORD(DromakCard, ID, level, experience, rank, rankSegment, count, isEnemy, isNew)
};
