/*
 * Declares a pool of enemy markers under one root object, refilled by Rebuild, switched off by
 * HideAll and destroyed by Clear or Dispose.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "fight/IFightSlots.h"

namespace engine {
class GameObject;
}
class FightSlotSettings;

// The markers under the enemy column, each with the class icon of the enemy standing there; made as needed
// and reused. Main thread only.
class EnemySlotsController final : public IEnemySlotsController, public engine::IDisposable {
 public:
  // Rebuild finds the icon renderer by this object name, so the enemy template must use the same
  // name or its icon is never changed.
  static constexpr const char* ClassSpriteObjectName = "Sprite_DromakClass";
  static constexpr const char* RootName = "EnemySlots";

  using Inject = engine::di::Deps<engine::di::Optional<FightSlotSettings>>;
  using Interfaces = engine::di::Implements<IEnemySlotsController, engine::IDisposable>;

  explicit EnemySlotsController(engine::di::Optional<FightSlotSettings> settings);

  void Rebuild(const std::vector<DromakCard>& enemyCards, std::int32_t teamSize, engine::Transform& parent,
               engine::Vector2 localOrigin, float spacing) override;
  void HideAll() override;
  void Clear() override;
  void Dispose() override;

  // Includes markers that are switched off, so the size can exceed the number of enemies shown.
  const std::vector<engine::Ref<engine::GameObject>>& Markers() const { return _slots; }
  engine::GameObject* Root() const { return _root.get(); }

 private:
  std::shared_ptr<FightSlotSettings> _settings;
  std::vector<engine::Ref<engine::GameObject>> _slots;
  engine::Ref<engine::GameObject> _root;
};
