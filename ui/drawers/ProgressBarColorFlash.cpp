/*
 * Plays a colour fade and a scale punch on a progress bar. Awake records the fill's colour as the
 * one to fade back to, and both tweens are kept so that a new flash or OnDestroy can kill them.
 */
#include "ui/drawers/ProgressBarColorFlash.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Graphic.h"

void ProgressBarColorFlash::Awake() {
  if (fillImage) normalColor = fillImage->color();
}

void ProgressBarColorFlash::OnDestroy() {
  if (colorTween_) colorTween_->Kill();
  if (scaleTween_) scaleTween_->Kill();
}

void ProgressBarColorFlash::AnimateProgress() {
  if (!fillImage) return;
  if (colorTween_) colorTween_->Kill();
  if (scaleTween_) scaleTween_->Kill();
  // Cleared because no new punch replaces it when there is no root.
  scaleTween_.reset();
  // A punch killed midway can leave the root off scale, and the next would start from there.
  if (progressRoot) progressRoot->SetLocalScale(engine::Vector3::one());
  fillImage->SetColor(flashColor);
  colorTween_ = engine::tween::DOColor(*fillImage, normalColor, fadeDuration);
  colorTween_->SetEase(engine::tween::Ease::OutQuad);
  if (progressRoot)
    scaleTween_ = engine::tween::DOPunchScale(*progressRoot, engine::Vector3::one() * maxScale, punchDuration,
                                              PunchVibrato, PunchElasticity);
}
