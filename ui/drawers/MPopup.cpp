/*
 * Runs a pooled popup from Show to its return to the pool. Show fills the label and image and
 * starts one routine, which scales, moves and tints the popup each frame and ends by pushing it
 * back. OnPop caches the transform before use, and OnPush drops the routine so that a pooled popup
 * is no longer animated.
 */
#include "ui/drawers/MPopup.h"

#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Waits.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

void MPopup::Init() {
  if (!_transform) _transform = &transform();
}

void MPopup::OnPop() {
  Init();
  PoolObject::OnPop();
}

void MPopup::OnPush() {
  if (animation_.IsRunning()) StopRoutine(animation_);
  animation_ = {};
  PoolObject::OnPush();
}

void MPopup::Show(const PopupData& data) {
  gameObject().SetActive(true);
  if (text) {
    // Must come before the routine starts: Animate reads this colour back as the base of its tint.
    text->SetColor(data.color);
    if (data.text) {
      text->gameObject().SetActive(true);
      text->SetText(*data.text);
    } else {
      text->gameObject().SetActive(false);
    }
  }
  if (image) {
    if (data.sprite) {
      image->gameObject().SetActive(true);
      image->SetSprite(data.sprite);
    } else {
      image->gameObject().SetActive(false);
    }
  }
  // A second Show during the animation restarts it, so two routines never move the same transform.
  if (animation_.IsRunning()) StopRoutine(animation_);
  animation_ = StartRoutine(Animate(data.position));
}

engine::Routine MPopup::Animate(engine::Vector3 start) {
  Init();
  const engine::Vector3 endScale = engine::Vector3::one() * scaleTo;
  const engine::Vector3 end = start + engine::Vector3{0, 1, 0} * moveTo;
  // Base colours are read once and multiplied afresh each frame; tinting the current colour
  // instead would compound.
  const engine::Color textColor = text ? text->color() : engine::Color::white();
  const engine::Color imageColor = image ? image->color() : engine::Color::white();
  _transform->SetLocalPosition(start);
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += engine::Time::deltaTime();
    const float p = elapsed / duration;
    _transform->SetLocalScale(
        engine::Vector3::Lerp(engine::Vector3::zero(), endScale, engine::Mathf::Clamp01(scaleCurve.Evaluate(p))));
    // With the default curve and moveTo 100, p = 0.25 puts the popup 25 units above its start. The
    // last frame can take p past 1, and the clamp then holds it at the end point.
    _transform->SetLocalPosition(engine::Vector3::Lerp(start, end, engine::Mathf::Clamp01(positionCurve.Evaluate(p))));
    const engine::Color tint = gradient.Evaluate(p);
    if (text) text->SetColor(textColor * tint);
    if (image) image->SetColor(imageColor * tint);
    co_await engine::NextFrame();
  }
  Push();
}
