#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "characters/EDromakClass.h"
#include "characters/model/DromakAnimationType.h"
#include "characters/model/HitLimb.h"
#include "engine/Event.h"
#include "engine/math/Vector3.h"
#include "engine/task/TaskFwd.h"

namespace engine {
class Transform;
}

// What a fighter asks of its character model, so that fights run headless on a fake model as well.
class ICharacterModel {
 public:
  // The model's callback when an attack lands its hit: the limb and its side (0 right, else left).
  using HitCallback = std::function<void(HitLimb, std::int32_t)>;

  virtual ~ICharacterModel() = default;

  virtual void Init() = 0;
  virtual engine::Transform& Transform() = 0;
  // The anchor above the character for popups and texts; the model's own transform when it has none.
  virtual engine::Transform& InfoTransform() = 0;
  // The model's scale (a fighter divides its move animation speed by it) and its attack range.
  virtual float ScaleFactor() const = 0;
  virtual float RangeFactor() const = 0;

  virtual void SetState(std::int32_t state) = 0;
  virtual void SetInteger(std::string_view name, std::int32_t value) = 0;
  virtual void SetMoveSpeed(float speed) = 0;
  virtual void SetClass(EDromakClass dromakClass) = 0;
  virtual void SetStartAnimOffset(float value) = 0;
  virtual void SetIdleVariant() = 0;

  virtual void Animate(DromakAnimationType type) = 0;
  virtual void SetAnimSpeed(DromakAnimationType type, float speed) = 0;
  // Type 0 punch, 1 kick, 2 crit; `onHitLanded` stays the hit callback until the next attack.
  virtual void AnimateAttack(std::int32_t type, HitCallback onHitLanded) = 0;
  virtual void AnimateDodge() = 0;
  virtual void AnimateGetHit(HitLimb limb) = 0;
  virtual void AnimateDie() = 0;
  virtual void CritEffectEvent(HitLimb limb, std::int32_t side) = 0;
  virtual void SuperpunchEffectEvent(HitLimb limb, std::int32_t side) = 0;
  virtual engine::Vector3 GetEffectPosition(HitLimb limb, std::int32_t side) const = 0;

  // Raised at each footstep of the walk, with the foot.
  virtual engine::Event<std::int32_t>& OnFootStepEvent() = 0;

  // Swaps in the fight animator controller once; it is held until the model goes.
  virtual engine::Task<> EnsureFightAnimatorAsync() = 0;
};
