/*
 * Fills a pooled popup with its content and animates it until it returns itself to the pool. Show
 * starts the Animate routine, stopping one still running; ForcePush and OnPush stop it early.
 */
#include "ui/UIPopup.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/camera/Screen.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Tasks.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

engine::Color Times(engine::Color a, engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

// Keeps the starting colours, because Animate overwrites them and tints from these each frame.
void UIPopup::Awake() {
  if (text) startTextColor = text->color();
  if (image) startImageColor = image->color();
}

void UIPopup::OnPop() {
  PoolObject::OnPop();
  if (!_transform) _transform = &transform();
}

void UIPopup::OnPush() {
  if (animation_.IsRunning()) StopRoutine(animation_);
  animation_ = {};
  PoolObject::OnPush();
}

void UIPopup::ForcePush() {
  if (animation_.IsRunning()) StopRoutine(animation_);
  animation_ = {};
  Push();
}

void UIPopup::Show(const PopupData& data) {
  gameObject().SetActive(true);
  if (text) {
    if (data.text) {
      text->SetText(*data.text);
    } else {
      text->gameObject().SetActive(false);
    }
  }
  if (image) {
    if (data.sprite) {
      image->SetSprite(data.sprite);
    } else {
      image->gameObject().SetActive(false);
    }
  }
  if (animation_.IsRunning()) StopRoutine(animation_);
  animation_ = StartRoutine(Animate(data.position));
}

engine::Routine UIPopup::Animate(engine::Vector3 start) {
  const engine::Vector2 from{start.x, start.y};
  const engine::Vector2 endScale{scaleTo, scaleTo};
  // With moveTo 0.1 and a screen height of 1920 the popup rises by 192.
  const engine::Vector2 to = from + engine::Vector2{0, moveTo * static_cast<float>(engine::Screen::height())};
  float t = 0;
  while (true) {
    // A duration of zero ends here, before the division below.
    if (!(t < duration)) {
      // The last pose stays until the end of this frame.
      co_await engine::EndOfFrame();
      Push();
      co_return;
    }
    t += engine::Time::unscaledDeltaTime();
    // The last step can pass 1, for example 1.01 / 1, so the curve values are clamped.
    const float p = t / duration;
    const engine::Vector2 scale = engine::Vector2::Lerp({0, 0}, endScale, Clamp01(scaleCurve.Evaluate(p)));
    transform().SetLocalScale({scale.x, scale.y, 0});
    const engine::Vector2 at = engine::Vector2::Lerp(from, to, Clamp01(positionCurve.Evaluate(p)));
    transform().SetPosition({at.x, at.y, 0});
    const engine::Color tint = gradient.Evaluate(p);
    if (text) text->SetColor(Times(startTextColor, tint));
    if (image) image->SetColor(Times(startImageColor, tint));
    co_await engine::NextFrame();
  }
}
