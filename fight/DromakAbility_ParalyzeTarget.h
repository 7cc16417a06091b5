/*
 * Declares an ability that keeps its tuning values, two timers and the slowed fighter between
 * Activate and Deactivate.
 */
#pragma once

#include "characters/DromakAbilitySO.h"
#include "engine/scene/Object.h"

class Fighter;

// After a cooldown, slows the attacks of the owner's opponent for a while, then waits again.
class DromakAbility_ParalyzeTarget final : public DromakAbilitySO {
 public:
  DromakAbility_ParalyzeTarget() : DromakAbilitySO(EDromakAbilityType::ParalyzeTarget) {}
  std::shared_ptr<DromakAbilitySO> Clone() const override {
    return std::shared_ptr<DromakAbilitySO>(new DromakAbility_ParalyzeTarget(*this));
  }

  void OnInit() override;
  bool IsAvailable() override;
  void Activate() override;
  void Deactivate() override;
  void Tick() override;

  float cooldown = 0;
  float cooldownTimer = 0;
  float slowdownFactor = 1;
  float slowdownDuration = 0;
  float slowdownTimer = 0;
  engine::Ref<Fighter> target;

 private:
  // Copies only the base part, so a clone starts with zero timers, no target and _hasValues false;
  // it needs its own OnInit before IsAvailable can be true.
  DromakAbility_ParalyzeTarget(const DromakAbility_ParalyzeTarget& other) : DromakAbilitySO(other) {}
  bool _hasValues = false;
};
