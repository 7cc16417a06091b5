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

  DROMAK_RECORD(MobData, mobsters, type, enemyName, enemyNameKey, enemyAvatarSkinId)
};
