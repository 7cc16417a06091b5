/*
 * Puts the wheel's screen up, flies the disc in and takes the screen away again. Show fills the
 * prize views, activates the object and hands the close button to the back key; ShowAnimation then
 * plays the fly-in, and Hide closes the key before deactivating the object. Show and ShowAnimation
 * both start from ResetToBegin. IsShowed turns true in ShowAnimation, not in Show.
 */
#include "features/minigames/fortunewheel/NewFortuneWheelView.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Graphic.h"
#include "features/minigames/fortunewheel/FortuneWheelRotation.h"
#include "ui/ObservedButton.h"
#include "ui/UIBackKey.h"
#include "ui/items/ItemAmountView.h"
#include "ui/items/ItemCommonVisualData.h"
#include "ui/items/ItemVisual.h"

namespace {
constexpr float kBlackoutAlpha = 0.7f;
}

void NewFortuneWheelView::Awake() {
  if (_rotationView) _rotationView->transform().SetLocalRotation(engine::Quaternion::identity());
}

// The blackout is activated again here because ShowAnimation switches it off at its end. The
// disc's rotation is left alone; the fly-in turns it back to zero.
void NewFortuneWheelView::ResetToBegin() {
  if (_rotationView) {
    engine::Transform& wheel = _rotationView->transform();
    if (_beginAnimationAnchor) wheel.SetLocalPosition(_beginAnimationAnchor->localPosition());
    wheel.SetLocalScale(engine::Vector3(_beginAnimationSize, _beginAnimationSize, _beginAnimationSize));
  }
  if (_blackoutImage) {
    _blackoutImage->SetAlpha(kBlackoutAlpha);
    _blackoutImage->gameObject().SetActive(true);
  }
}

engine::Task<> NewFortuneWheelView::Show(std::vector<std::shared_ptr<const ItemVisual>> visuals) {
  ResetToBegin();
  if (visuals.size() != _rewardsView.size())
    engine::Log::Warning(
        fmt::format("Not enough or more reward views. Need {0}, have {1}", visuals.size(), _rewardsView.size()));
  // Runs to the shorter of the two lists, so a mismatch only warns: with 10 visuals and 12 views,
  // views 10 and 11 keep whatever they showed before.
  for (std::size_t i = 0; i < visuals.size() && i < _rewardsView.size(); ++i) {
    ItemAmountView* view = _rewardsView[i].get();
    if (!view) continue;
    auto item = std::dynamic_pointer_cast<const ItemCommonVisualData>(visuals[i]);
    // A segment without a prize stays blank.
    view->gameObject().SetActive(item != nullptr);
    if (item) view->Show(item);
  }
  gameObject().SetActive(true);
  // Escape, the back button, clicks the close button while the wheel is the view on top; while a spin runs
  // the button is hidden and the press does nothing.
  UIBackKey& back = UIBackKey::On(gameObject());
  back.button = CloseButton ? CloseButton->Button : engine::Ref<engine::ui::Button>();
  back.Opened();
  co_return;
}

engine::Task<> NewFortuneWheelView::ShowAnimation() {
  _showed = true;
  // Old tweens must go before the reset, or an unfinished fly-in would go on moving the disc away
  // from its begin pose.
  if (_rotationView) engine::tween::Kill(_rotationView->transform(), true);
  if (_blackoutImage) engine::tween::Kill(*_blackoutImage);
  ResetToBegin();
  std::vector<std::shared_ptr<engine::tween::Tween>> tweens;
  if (_blackoutImage) {
    auto fade = engine::tween::DOFade(*_blackoutImage, 0, _animationDuration);
    fade->SetEase(engine::tween::Ease::Linear);
    tweens.push_back(fade);
  }
  if (_rotationView) {
    engine::Transform& wheel = _rotationView->transform();
    // Without an end anchor the target is the position the reset has just left, so the disc only
    // grows and turns in place.
    const engine::Vector3 end = _endAnimationAnchor ? _endAnimationAnchor->localPosition() : wheel.localPosition();
    auto move = engine::tween::DOLocalMove(wheel, end, _animationDuration);
    move->SetEase(engine::tween::Ease::OutCubic);
    tweens.push_back(move);
    auto scale = engine::tween::DOScale(wheel, _endAnimationSize, _animationDuration);
    scale->SetEase(engine::tween::Ease::OutBack);
    tweens.push_back(scale);
    auto turn = engine::tween::DOLocalRotate(wheel, engine::Vector3(0, 0, 0), _animationDuration);
    turn->SetEase(engine::tween::Ease::OutCubic);
    tweens.push_back(turn);
  }
  // All tweens exist before the first wait and share one duration, so awaiting them in turn lasts
  // about as long as the longest, not their sum.
  for (const auto& tween : tweens) {
    engine::Task<> done = tween->AwaitForCompletion();
    co_await done;
  }
  if (_blackoutImage) _blackoutImage->gameObject().SetActive(false);
}

engine::Task<> NewFortuneWheelView::HideAnimation() {
  co_return;
}

engine::Task<> NewFortuneWheelView::Hide() {
  if (_showed) {
    engine::Task<> hide = HideAnimation();
    co_await hide;
  }
  _showed = false;
  if (auto* back = gameObject().GetComponent<UIBackKey>()) back->Closed();
  gameObject().SetActive(false);
}

void NewFortuneWheelView::TooltipSetActive(bool active) {
  if (_tooltip) _tooltip->SetActive(active);
}
