/*
 * Starts the glow's looping turn on enable and kills it on disable, so no tween is left running on
 * a disabled object.
 */
#include "economy/presentation/FightEndGlowSpinAnimation.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"

void FightEndGlowSpinAnimation::OnEnable() {
  if (!endGlowSpin) return;
  endGlowSpin->SetLocalRotation(engine::Quaternion::identity());
  // FastBeyond360 keeps -360 as a full turn; the shortest way to that angle would be no movement
  // at all.
  auto turn = engine::tween::DOLocalRotate(*endGlowSpin, {0, 0, -360}, TurnSeconds,
                                           engine::tween::RotateMode::FastBeyond360);
  turn->SetEase(engine::tween::Ease::Linear);
  turn->SetLoops(-1, engine::tween::LoopType::Restart);
  spinTween = turn;
}

void FightEndGlowSpinAnimation::OnDisable() {
  if (spinTween) spinTween->Kill();
  spinTween.reset();
}
