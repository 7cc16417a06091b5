/*
 * Animates a popup's position and alpha together. SlideIn sets the starting pose while SlideOut
 * starts from the current one; both pass the end pose to Play, which replaces the sequence they
 * share.
 */
#include "ui/SlidingPopupMotion.h"

#include <utility>

#include "engine/scene/RectTransform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Graphic.h"

void SlidingPopupMotion::SlideIn(engine::ui::CanvasGroup* group, engine::RectTransform* root,
                                 std::function<void()> done) {
  // Captured once only: on a later call the root may be sunk or in mid-slide, and that place would
  // become the new rest position.
  if (root && !_positionInitialized) {
    _restPosition = root->anchoredPosition();
    _positionInitialized = true;
  }
  if (root) root->SetAnchoredPosition({_restPosition.x, _restPosition.y - SlideDistance});
  if (group) group->alpha = 0;
  Play(group, root, 1, _restPosition, true, std::move(done));
}

void SlidingPopupMotion::SlideOut(engine::ui::CanvasGroup* group, engine::RectTransform* root,
                                  std::function<void()> done) {
  // Relies on an earlier SlideIn for the rest position; from a rest y of 0 the root sinks to -500.
  Play(group, root, 0, {_restPosition.x, _restPosition.y - SlideDistance}, false, std::move(done));
}

void SlidingPopupMotion::Stop() {
  if (_sequence) _sequence->Kill();
  _sequence.reset();
}

void SlidingPopupMotion::Play(engine::ui::CanvasGroup* group, engine::RectTransform* root, float alpha,
                              engine::Vector2 target, bool easeOut, std::function<void()> done) {
  Stop();
  _sequence = engine::tween::MakeSequence();
  if (group) _sequence->Append(engine::tween::DOFade(*group, alpha, FadeDuration));
  if (root) {
    auto slide = engine::tween::DOAnchorPos(*root, target, SlideDuration);
    slide->SetEase(easeOut ? engine::tween::Ease::OutCubic : engine::tween::Ease::InCubic);
    // Join runs the slide alongside the fade, so with both present the sequence lasts 0.5 seconds,
    // not 0.8.
    _sequence->Join(slide);
  }
  _sequence->SetUpdate(true);
  if (done) _sequence->OnComplete(std::move(done));
}
