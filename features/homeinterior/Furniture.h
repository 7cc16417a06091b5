#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/IResourceLogName.h"
#include "economy/currency/ModifierStackInfoData.h"
#include "engine/Enum.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "features/homeinterior/FurnitureInfo.h"

class InteriorRoom;
class Modifier;
namespace engine {
class Animator;
class GameObject;
class Sprite;
class SpriteMask;
class SpriteRenderer;
class Transform;
}  // namespace engine

DROMAK_ENUM(FurnitureAnimationEvent, int, None = 0, Middle = 1, End = 2)

// The local position and scale of an item's picture at one level.
struct TranformData {
  engine::Vector3 offset;
  engine::Vector3 scale{1, 1, 1};
};

// The per-level placement of one item's picture, from level 1 on; it must not be empty.
class FurnitureSO {
 public:
  std::vector<TranformData> spriteDataList;

  // Places `frame` as the entry of `level`, clamped into the list.
  void SetSpriteData(engine::Transform& frame, std::int32_t level) const;
};

// One furniture object of the home. Its level lives only in the home save, addressed by its room's position
// and its own position in the room; the step from level k to k + 1 costs `info.prices[k]` and needs
// `info.ConditionIds[k]`. Its bonus enters the modifier stacks as one modifier per key for the run.
class Furniture : public engine::Component, public IResourceLogName {
 public:
  static constexpr int SpriteAttempts = 3;
  static constexpr float SpriteRetryDelaySeconds = 0.5f;

  // Scene data.
  std::int32_t furnitureID = 0;
  // The level a new save gives the item.
  std::int32_t minLevel = 0;
  std::shared_ptr<const FurnitureSO> furnitureSO;
  // Carries the item's sprite renderer and sprite mask.
  engine::Ref<engine::GameObject> rend;
  engine::Ref<engine::Animator> animator;
  // From the item's world position to its level badge's anchor.
  engine::Vector3 drawerOffset;

  // Runtime state, set by the room.
  const FurnitureInfo* info = nullptr;
  InteriorRoom* room = nullptr;
  std::function<void(FurnitureAnimationEvent)> OnAnimationEvent;

  void Init(const FurnitureInfo* info, InteriorRoom* room);
  // In the resource log: the localized name of its furniture data; "" before Init gave it one.
  std::string ResourceLogName() const override { return info ? info->localizedName() : std::string(); }

  // -1 while the save has no entry for the item.
  std::int32_t Level() const;
  void SetLevel(std::int32_t level);
  std::int32_t GetMaxLevel() const;
  bool IsMaxLevel() const;
  engine::Vector3 drawerPosition() const;
  // The next step's condition holds; false, with the configuration error, when the item has no next step.
  bool IsUnlocked() const;
  bool CanBeUpgraded() const;
  std::shared_ptr<const ModifierStackInfoData> GetModifierInfo() const;
  // The bonus percent of the current level; 0 at level 0.
  std::int32_t GetModifierValue() const;
  // The bonus percent of `level`: the value list's entry level - 1; 0 at level 0 or past the list.
  std::int32_t PercentAtLevel(std::int32_t level) const;
  EModifierStackType GetModifierType() const;
  std::string GetStatText() const;
  // One level up, then the level-change sequence.
  void Upgrade();
  // The level-change sequence; runs on its own.
  void RefreshVisual();
  // Loads and places the current level's picture; runs on its own.
  void HydrateSprite();
  void InvalidateSprite() { _spriteHydrated = false; }
  bool spriteHydrated() const { return _spriteHydrated; }
  // A tap on the item, from the interior manager: opens the furniture window, unless the pointer is over
  // the UI or the interior takes no taps.
  void OnClick();
  void EnableMask(bool enable);
  void AnimationEvent(FurnitureAnimationEvent e);
  // Puts the item's bonus of the current level into the modifier stacks; nothing at level 0.
  void UpdateModifiers();

  // The multiplier of a bonus percent, rounded to two decimals in single precision: 15 gives 1.15.
  static float Multiplier(std::int32_t percent);

  void UpdateSprite(std::shared_ptr<engine::Sprite> sprite);

 private:
  static engine::Task<> RefreshVisualAsync(engine::Ref<Furniture> self);
  static engine::Task<> HydrateSpriteAsync(engine::Ref<Furniture> self);
  std::string Describe(std::int32_t level) const;

  std::vector<std::shared_ptr<Modifier>> modifiers_;
  engine::Ref<engine::SpriteRenderer> spriteRenderer_;
  engine::Ref<engine::SpriteMask> spriteMask_;
  engine::Vector3 initialPosition_;
  bool _spriteHydrated = false;
};

// What the furniture window opens with.
struct FurnitureWindowData {
  engine::Ref<Furniture> furniture;
};
