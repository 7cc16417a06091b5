#pragma once

#include <cstdint>
#include <memory>

#include "ui/DromakProfileData.h"

namespace engine {
class Sprite;
}

// What the encounter popup shows as a fight opens: the enemy leader's profile and both sides' power sums; in
// PvP also the player's profile and both players' portraits.
struct FightEncounterData {
  std::shared_ptr<const DromakProfileData> EnemyLeader;
  std::int32_t PlayerPowerSum = 0;
  std::int32_t EnemyPowerSum = 0;
  // PvP only; none for every other fight.
  std::shared_ptr<const DromakProfileData> PlayerProfile;
  std::shared_ptr<engine::Sprite> EnemyPortrait;
  std::shared_ptr<engine::Sprite> PlayerPortrait;
  bool FlipPlayerPortrait = false;
};
