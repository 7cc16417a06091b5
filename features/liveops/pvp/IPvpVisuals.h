#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/task/TaskFwd.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine
struct DromakProfileData;
struct FightData;
struct FightEncounterData;

// Opponents' portraits by avatar skin id, cached for the life of the PvP services.
class IPvpAvatarProvider {
 public:
  virtual ~IPvpAvatarProvider() = default;
  // Null for an empty id, a skin without icon or a failed load.
  virtual engine::Task<std::shared_ptr<engine::Sprite>> GetAsync(const std::string& skinId) = 0;
};

// The faces of a PvP fight: its intro with the player's profile card and its end animation.
class IPvpFightVisualProvider {
 public:
  // The template of the PvP end panel, which the fight end window carries hidden while PvP is installed.
  static constexpr const char* EndAnimationTemplate = "PvpFightEndAnimationView";

  virtual ~IPvpFightVisualProvider() = default;
  // The intro record with both profile cards and portraits.
  virtual engine::Task<std::shared_ptr<const FightEncounterData>> BuildBeginAsync(
      std::shared_ptr<const DromakProfileData> enemyProfile, std::shared_ptr<engine::Sprite> enemySprite,
      std::int32_t playerPowerSum, std::int32_t enemyPower) = 0;
  // True when the animation was drawn into the PvP end animation view on `stateUi`.
  virtual engine::Task<bool> ShowEndAnimationAsync(engine::GameObject* stateUi, const FightData& fightData) = 0;
};
