#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

// The endless turn of the glow behind a fight's rewards: one full turn clockwise every 4 s while enabled.
class FightEndGlowSpinAnimation : public engine::Component {
 public:
  static constexpr float TurnSeconds = 4;

  engine::Ref<engine::Transform> endGlowSpin;

  FightEndGlowSpinAnimation() = default;
  // A copy spins its own glow: the running turn stays with the original.
  FightEndGlowSpinAnimation(const FightEndGlowSpinAnimation& other)
      : engine::Component(), endGlowSpin(other.endGlowSpin) {}

  bool IsSpinning() const { return spinTween && spinTween->IsActive(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::tween::TweenPtr spinTween;
};
