#pragma once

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

  // Least form until IDromakPowerCalculator exists. A gang's power is not computed; 0 has the next gang's
  // power computed again.
  std::int32_t power() const { return 0; }
  // Least form until IDromakPowerCalculator exists. A gang's eDPS is not computed, so it is 0.
  std::int32_t eDPS() const { return 0; }
  // The mean of the cards' levels in double precision, truncated toward zero; 0 for a gang without cards.
  std::int32_t avgLevel() const {
    if (mobsters.empty()) return 0;
    double sum = 0;
    for (const DromakCard& card : mobsters) sum += card.level;
    return static_cast<std::int32_t>(sum / static_cast<double>(mobsters.size()));
  }

  DROMAK_RECORD(MobData, mobsters, type, enemyName, enemyNameKey, enemyAvatarSkinId)
};
