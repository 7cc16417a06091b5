#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "characters/DromakCard.h"
#include "core/playevents/EFightResult.h"
#include "engine/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "features/raids/RaidFighterStats.h"

struct FightData;
namespace engine {
class Transform;
}

// The raid's driver of the fight scene's fight manager: prepares each stage's fight with the raid's perks,
// starts and ends battles, marks a running battle in the raid save and reports starts and ends.
class IRaidFightManager {
 public:
  virtual ~IRaidFightManager() = default;
  virtual engine::Event<>& OnBattleStarted() = 0;
  virtual engine::Event<EFightResult>& OnBattleFinished() = 0;
  // The manager's request; null without a manager.
  virtual FightData* GetFightData() = 0;
  // A manager exists, its fighters are placed and its fight has not finished.
  virtual bool IsBattleActive() const = 0;
  virtual engine::Ref<engine::Transform> FightManagerTransform() const = 0;
  virtual std::map<const DromakCard*, engine::Transform*> AlliesStartPositions() = 0;
  virtual engine::Ref<engine::Transform> CameraParent() const = 0;
  virtual engine::Vector2 FightAreaMin() const = 0;
  virtual engine::Vector2 FightAreaMax() const = 0;
  // Spawns the cards as enemy fighters; completes at once.
  virtual engine::Task<> GenerateEnemy(const std::vector<DromakCard>& cards) = 0;
  // Puts the fight area to its raid place and listens for the end of fights.
  virtual void Initialize() = 0;
  virtual void InitFight(const FightData& fightData) = 0;
  virtual void AddAlly(const DromakCard& card) = 0;
  virtual void RemoveAlly(const DromakCard& card) = 0;
  virtual void EndFight() = 0;
  virtual void StartBattle() = 0;
  virtual void HideAllHpBars() = 0;
  // Tears the current fight down: live and dead fighters, perks and slots.
  virtual void RemoveCorpses() = 0;
  // The stats of the character's ally fighter in the current fight set-up; none without a manager or while the
  // character is not placed.
  virtual std::optional<RaidFighterStats> GetAllyFighterStats(std::int32_t dromakId) const = 0;
};
