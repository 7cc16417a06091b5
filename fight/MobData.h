#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "characters/DromakCard.h"
#include "engine/serialization/Record.h"
#include "core/playevents/EFightType.h"

// An enemy gang: its cards in the order they take the enemy slots, the fight it was made for and how its
// leader is named. A kiosk's tile record holds the gang standing on it.
struct MobData {
  std::vector<DromakCard> mobsters;
  EFightType type = EFightType::None;
  // Shown as it stands when enemyNameKey is empty.
  std::string enemyName;
  // The character name key shown in place of enemyName.
  std::string enemyNameKey;
  // The opponent avatar's skin id (PvP opponents); empty for other gangs.
  std::string enemyAvatarSkinId;

  // The sum of the cards' power.
  std::int32_t power() const {
    std::int64_t sum = 0;
    for (const DromakCard& card : mobsters) sum += card.power();
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
  }
  // The sum of the cards' eDPS.
  std::int32_t eDPS() const {
    std::int64_t sum = 0;
    for (const DromakCard& card : mobsters) sum += card.eDPS();
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
  }
  // The mean of the cards' levels in double precision, truncated toward zero; 0 for a gang without cards.
  std::int32_t avgLevel() const {
    if (mobsters.empty()) return 0;
    double sum = 0;
    for (const DromakCard& card : mobsters) sum += card.level;
    return static_cast<std::int32_t>(sum / static_cast<double>(mobsters.size()));
  }

  DROMAK_RECORD(MobData, mobsters, type, enemyName, enemyNameKey, enemyAvatarSkinId)
};
