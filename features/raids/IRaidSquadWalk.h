#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "characters/DromakCard.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// One ally fighter of the raid scene's fight as the squad's walk to the next stage moves it. Positions on the
// fight ground are x and z of the world; `CurrentPosition` is relative to the fight area root.
class IRaidWalker {
 public:
  virtual ~IRaidWalker() = default;
  virtual std::int32_t DromakId() const = 0;
  // The fighter's card, the key of its squad slot.
  virtual const DromakCard* Card() const = 0;
  // The fighter has a character model.
  virtual bool HasModel() const = 0;
  virtual engine::Vector3 WorldPosition() const = 0;
  virtual void SetWorldPosition(engine::Vector3 position) = 0;
  virtual engine::Vector2 CurrentPosition() const = 0;
  virtual void SetCurrentPosition(engine::Vector2 position) = 0;
  virtual float RotationOffset() const = 0;
  // Degrees about the vertical axis the model turns toward.
  virtual void SetCurrentRotation(float degrees) = 0;
  // The model's walking animation; nothing without a model.
  virtual void SetMovingState() = 0;
  virtual void SetModelState(std::int32_t state) = 0;
  virtual void SetModelMoveSpeed(float speed) = 0;
  virtual void SetModelInteger(std::string_view name, std::int32_t value) = 0;
  // Eases the fighter toward root + CurrentPosition and feeds its walk animation.
  virtual void MoveInWorldSpace() = 0;
};

// What the squad's walk uses of the raid scene's fight manager.
class IRaidSquadWalk {
 public:
  virtual ~IRaidSquadWalk() = default;
  // The fighters that are not enemies and are not dying, in the manager's order; empty without a manager.
  // The list stays valid until the next call.
  virtual std::vector<IRaidWalker*> GetAllyFighters() = 0;
  virtual float MaxCameraSize() const = 0;
  virtual void SetMaxCameraSize(float size) = 0;
  // Fits the fight camera to the live fighters for this frame.
  virtual void AdjustCamera() = 0;
};
