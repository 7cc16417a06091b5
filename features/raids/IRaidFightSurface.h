#pragma once

#include <map>
#include <optional>
#include <vector>

#include "characters/DromakCard.h"
#include "engine/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "features/raids/RaidFighterStats.h"
#include "fight/EPerkType.h"
#include "fight/FightData.h"

namespace Analytics::Data {
struct FightDetails;
}
namespace engine {
class Transform;
}

// What the raid's fight driver uses of the raid scene's fight manager.
class IRaidFightSurface {
 public:
  virtual ~IRaidFightSurface() = default;
  virtual engine::Event<const FightData&, const Analytics::Data::FightDetails&>& OnFightEnding() = 0;
  // The current request; null when the manager holds none.
  virtual FightData* CurrentFightData() = 0;
  virtual bool HasInitFighters() const = 0;
  virtual bool HasFinished() const = 0;
  virtual engine::Vector2 FightAreaMin() const = 0;
  virtual engine::Vector2 FightAreaMax() const = 0;
  virtual void SetSkipDefaultEndHandler(bool skip) = 0;
  virtual engine::Ref<engine::Transform> Transform() const = 0;
  virtual engine::Ref<engine::Transform> CameraParent() const = 0;
  virtual engine::Vector3 WorldPosition() const = 0;
  virtual void SetWorldPosition(engine::Vector3 position) = 0;
  virtual void SetCameraParentLocalPosition(engine::Vector3 position) = 0;
  // Sets the fight camera's orthographic size to the manager's minimum camera size.
  virtual void ResetCameraSizeToMinimum() = 0;
  virtual void SetPerks(const std::map<EPerkType, float>& perks) = 0;
  // Builds the fight of the request; the request must carry a gang.
  virtual void Init(const FightData& data) = 0;
  // Keeps the request without building a fight (a request without a gang).
  virtual void KeepFightData(const FightData& data) = 0;
  virtual engine::Task<> StartFight() = 0;
  virtual void EndFight() = 0;
  virtual void Clear() = 0;
  virtual void CreateEnemies(const std::vector<DromakCard>& cards) = 0;
  virtual std::map<const DromakCard*, engine::Transform*> GetSlotsPositions() = 0;
  virtual void ShowAllHpBars() = 0;
  virtual void HideAllHpBars() = 0;
  // The current stats of the ally fighter that fights as the character `dromakId`; none while no ally does.
  virtual std::optional<RaidFighterStats> AllyFighterStats(std::int32_t dromakId) const = 0;
};

// The raid scene's fight manager while one exists.
class IRaidFightSurfaceProvider {
 public:
  virtual ~IRaidFightSurfaceProvider() = default;
  // Null while no fight or raid scene is loaded.
  virtual IRaidFightSurface* Current() = 0;
};
