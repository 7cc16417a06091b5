/*
 * Runs the boss introduction as one coroutine: reset the overlay, start the background spin, fly
 * in, settle, hold, drop out, then clean up. Input is blocked from the reset until the cleanup.
 * The coroutine is static and holds a Ref to the screen, because the screen can be destroyed
 * during any wait; after each wait inside the sequence it tests that Ref before touching members.
 * The spin tween is the state shared with OnDestroy, which stops it if the screen goes away
 * midway.
 */
#include "fight/presentation/BossPresentationScreen.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/camera/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/task/Tasks.h"
#include "engine/task/Waits.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Graphic.h"

namespace tw = engine::tween;

namespace {

// Offsets are measured from the centre, where the picture ends its flight: on a 1920 by 1080
// screen, Left starts at (-960, -540).
engine::Vector3 StartPosition(EDialogueSide side) {
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  switch (side) {
    case EDialogueSide::Left:
      return {-w / 2, -h / 2, 0};
    case EDialogueSide::Right:
      return {w / 2, -h / 2, 0};
    default:
      return {0, 0, 0};
  }
}

}  // namespace

engine::Task<> BossPresentationScreen::ActivatePresentation(std::shared_ptr<engine::Sprite> sprite,
                                                            EDialogueSide side) {
  return PresentAsync(engine::Ref<BossPresentationScreen>(this), std::move(sprite), side);
}

engine::Task<> BossPresentationScreen::WaitForClick(engine::CancellationToken token) {
  return engine::WaitUntil(
             [] {
               return engine::Input::GetMouseButtonDown(0) || engine::Input::touchCount() > 0;
             },
             std::move(token))
      .AsTask();
}

// Does nothing once the canvas group is gone, so cleanup can call it at any point.
void BossPresentationScreen::SetBlocking(bool blocking) {
  if (!root) return;
  root->blocksRaycasts = blocking;
  root->interactable = blocking;
}

// Can be called repeatedly: the pointer is cleared after the kill, so a second call finds nothing
// to stop.
void BossPresentationScreen::StopSpin() {
  if (_spin) _spin->Kill();
  _spin.reset();
}

void BossPresentationScreen::OnDestroy() { StopSpin(); }

engine::Task<> BossPresentationScreen::PresentAsync(engine::Ref<BossPresentationScreen> self,
                                                    std::shared_ptr<engine::Sprite> sprite, EDialogueSide side) {
  // Without a canvas group or a boss picture the task ends at once, and input is never blocked.
  // The background picture is optional.
  if (!self->root || !self->bossPicture) co_return;
  self->root->alpha = 0;
  self->SetBlocking(true);
  self->bossPicture->SetSprite(std::move(sprite));
  engine::Transform& picture = self->bossPicture->transform();
  picture.SetLocalPosition(StartPosition(side));
  picture.SetLocalScale({0, 0, 0});

  // Ends a spin left from an earlier presentation before its handle is overwritten below;
  // otherwise that endless tween could no longer be stopped from here.
  self->StopSpin();
  if (self->BacgroundLoopPicture) {
    engine::Transform& back = self->BacgroundLoopPicture->transform();
    back.SetLocalEulerAngles({0, 0, 0});
    // One turn takes 5 seconds. FastBeyond360 is needed because 0 and 360 degrees are the same
    // orientation, and a shortest-path rotation would not move.
    auto spin = tw::DORotate(back, {0, 0, 360}, 5, tw::RotateMode::FastBeyond360);
    // The loop has no end of its own, so the tween is kept in _spin for StopSpin to kill.
    spin->SetEase(tw::Ease::Linear).SetLoops(-1, tw::LoopType::Restart);
    self->_spin = spin;
  }

  // Any failure below stops the spin and lets input through again before it reaches the caller.
  std::exception_ptr failure;
  try {
    auto move = tw::DOLocalMove(picture, {0, 0, 0}, 0.5f);
    move->SetEase(tw::Ease::OutQuad);
    auto grow = tw::DOScale(picture, 2.5f, 0.4f);
    grow->SetEase(tw::Ease::OutExpo);
    // The flight takes 0.5 s and the growth 0.4 s, so this stage lasts as long as the flight.
    engine::Task<> enter = engine::WhenAll(move->AwaitForCompletion(), grow->AwaitForCompletion());
    co_await enter;
    // A destroyed screen leaves here and skips the cleanup at the bottom, which would use its
    // members; OnDestroy has the spin covered.
    if (!self) co_return;

    auto settle = tw::DOScale(picture, 1.0f, 0.4f);
    settle->SetEase(tw::Ease::OutBack);
    auto show = tw::DOFade(*self->root, 1, 0.3f);
    engine::Task<> settled = engine::WhenAll(settle->AwaitForCompletion(), show->AwaitForCompletion());
    co_await settled;
    if (!self) co_return;

    // Both waits share this token. Whichever finishes first ends the hold, and the cancel then
    // releases the other, so no click wait or timer outlives this stage.
    engine::CancellationTokenSource holdEnd;
    std::vector<engine::Task<>> hold;
    hold.push_back(WaitForClick(holdEnd.Token()));
    hold.push_back(engine::Delay(engine::TimeSpan::FromMilliseconds(HoldMilliseconds), engine::TimeKind::Scaled,
                                 holdEnd.Token())
                       .AsTask());
    engine::Task<std::size_t> held = engine::WhenAny(std::move(hold));
    co_await held;
    holdEnd.Cancel();
    if (!self) co_return;

    const float height = static_cast<float>(engine::Screen::height());
    auto drop = tw::DOLocalMoveY(picture, -height, 0.4f);
    drop->SetEase(tw::Ease::InQuad);
    // The fade starts 75 ms after the drop. Both last 0.4 s, so the boss begins to fall before the
    // overlay dims and the stage ends about 0.475 s after the drop began.
    engine::Wait gap = engine::Delay(engine::TimeSpan::FromMilliseconds(75), engine::TimeKind::Scaled);
    co_await gap;
    if (!self) co_return;
    auto hide = tw::DOFade(*self->root, 0, 0.4f);
    engine::Task<> left = engine::WhenAll(drop->AwaitForCompletion(), hide->AwaitForCompletion());
    co_await left;
  } catch (...) {
    // The exception is stored rather than handled here so that the normal and the failing path run
    // the same cleanup before it is rethrown.
    failure = std::current_exception();
  }
  // The screen may have been destroyed during the last wait or before a failure, so the Ref is
  // tested once more.
  if (self) {
    self->StopSpin();
    self->SetBlocking(false);
  }
  if (failure) std::rethrow_exception(failure);
}
