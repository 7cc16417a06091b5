/*
 * Runs two scene hints on tweens: one rises and brightens in an endless loop after a delay, the
 * other fades in once after its own delay. Both begin a show fully transparent, and hiding ends
 * with the object inactive. The tween handles a view keeps are also its record of whether it is
 * showing, so a tween is killed and its handle cleared together.
 */
#include "features/minigames/lottery/LotteryTooltipViews.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"

namespace {

void SetHintAlpha(engine::SpriteRenderer* sprite, float alpha) {
  if (!sprite) return;
  engine::Color color = sprite->color;
  color.a = alpha;
  sprite->color = color;
}

void KillHintTween(engine::tween::TweenPtr& tween) {
  if (tween) tween->Kill();
  tween = nullptr;
}

}  // namespace

// --- The drag hint.

void VerticalDragTooltipView::Awake() {
  _startLocalPosition = transform().localPosition();
}

void VerticalDragTooltipView::Show() {
  if (IsRunning()) return;
  gameObject().SetActive(true);
  if (_spriteRenderer) _spriteRenderer->color = {1, 1, 1, 0};
  transform().SetLocalPosition(_startLocalPosition);
  _delay = engine::tween::DelayedCall(_startDelay, [this] { StartLoop(); });
  _delay->SetTarget(*this);
}

void VerticalDragTooltipView::StartLoop() {
  // The delay has fired, so from here on _loop alone stands for the running hint.
  _delay = nullptr;
  const float startZ = _startLocalPosition.z;
  const float height = _moveHeight;
  auto move = engine::tween::To(
      [this] { return transform().localPosition().z; },
      [this, startZ, height](float z) {
        engine::Vector3 position = transform().localPosition();
        position.z = z;
        transform().SetLocalPosition(position);
        // Brightness follows the rise: with a height of 0.4, a rise of 0.1 gives alpha 0.25. A
        // zero height would divide by zero, so it gives alpha 0 instead.
        SetHintAlpha(_spriteRenderer.get(), height == 0 ? 0.0f : std::clamp((z - startZ) / height, 0.0f, 1.0f));
      },
      startZ + height, _moveDuration);
  move->SetEase(engine::tween::Ease::InQuad);
  auto loop = engine::tween::MakeSequence();
  loop->Append(move);
  loop->AppendInterval(_loopDelay);
  // -1 repeats without end, and Restart begins each round at the start height again instead of
  // moving back down.
  loop->SetLoops(-1, engine::tween::LoopType::Restart);
  loop->SetTarget(*this);
  _loop = loop;
}

void VerticalDragTooltipView::Stop() {
  KillHintTween(_loop);
  KillHintTween(_delay);
}

void VerticalDragTooltipView::Hide() {
  gameObject().SetActive(false);
  // Stopping twice is harmless because the handles are cleared. This call also covers an object
  // that was already inactive and so is not disabled again.
  Stop();
}

void VerticalDragTooltipView::OnDisable() {
  Stop();
}

// --- The fading hint.

void HorizontalTooltipView::StopSequence() {
  KillHintTween(_showSequence);
}

void HorizontalTooltipView::Show() {
  if (_spriteRenderer) _spriteRenderer->color = {1, 1, 1, 0};
  StopSequence();
  auto sequence = engine::tween::MakeSequence();
  // _startDelay is in milliseconds, so 500 waits 0.5 seconds; the object is activated only after
  // that wait.
  sequence->AppendInterval(static_cast<float>(_startDelay) / 1000.0f);
  sequence->AppendCallback([this] { gameObject().SetActive(true); });
  auto fade = engine::tween::To(
      [this] { return _spriteRenderer ? _spriteRenderer->color.a : 0.0f; },
      [this](float alpha) { SetHintAlpha(_spriteRenderer.get(), alpha); }, 1.0f, _fadeDuration);
  fade->SetEase(engine::tween::Ease::InOutSine);
  sequence->Append(fade);
  sequence->SetTarget(*this);
  _showSequence = sequence;
}

void HorizontalTooltipView::Hide() {
  StopSequence();
  // Starts from the alpha the sprite has now, so a half-finished fade-in turns back without a
  // jump. It takes a fifth of the fade-in time: 0.1 seconds for 0.5.
  auto fade = engine::tween::To(
      [this] { return _spriteRenderer ? _spriteRenderer->color.a : 0.0f; },
      [this](float alpha) { SetHintAlpha(_spriteRenderer.get(), alpha); }, 0.0f, _fadeDuration * 0.2f);
  fade->SetEase(engine::tween::Ease::InOutSine);
  fade->SetTarget(*this);
  fade->OnComplete([this] { gameObject().SetActive(false); });
}
