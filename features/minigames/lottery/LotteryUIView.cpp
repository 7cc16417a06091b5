/*
 * Shows and hides the overlay with its close button, chances button and details panel, fading
 * through one canvas group. The odds are only stored here, for whoever opens the chances to read
 * back. Close clicks are passed on through CloseClicked, so the view itself does not decide what
 * closing means. The scene references may be unset, and each use tests for that.
 */
#include "features/minigames/lottery/LotteryUIView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Graphic.h"
#include "ui/ObservedButton.h"

namespace {

engine::tween::TweenPtr FadeLotteryOverlay(engine::ui::CanvasGroup& group, float to, float duration) {
  engine::Ref<engine::ui::CanvasGroup> ref = &group;
  // The tween holds a Ref and tests it at each step, because the group may be destroyed while the
  // fade still runs.
  auto fade = engine::tween::To([ref] { return ref ? ref->alpha : 0.0f; },
                                [ref](float alpha) {
                                  if (ref) ref->alpha = alpha;
                                },
                                to, duration);
  fade->SetEase(engine::tween::Ease::OutQuad);
  fade->SetTarget(group);
  return fade;
}

}  // namespace

void LotteryUIView::Awake() {
  if (_closeButton) _closeButton->Clicked.Subscribe(this, [this] { CloseClicked.Raise(); });
}

void LotteryUIView::OnDestroy() {
  if (_closeButton) _closeButton->Clicked.UnsubscribeAll(this);
  CloseClicked.Clear();
}

void LotteryUIView::Initialize(std::string winChance, std::string loseChance) {
  _winChance = std::move(winChance);
  _loseChance = std::move(loseChance);
}

std::pair<std::string, std::string> LotteryUIView::GetChancesData() const {
  return {_winChance.value_or("0%"), _loseChance.value_or("0%")};
}

void LotteryUIView::SetChancesButtonShown(bool shown) {
  if (_chancesButton) _chancesButton->gameObject().SetActive(shown);
}

void LotteryUIView::Show() {
  gameObject().SetActive(true);
  if (_closeButton) _closeButton->gameObject().SetActive(true);
  // Cleared before the fade is created, because the tween starts from the group's present alpha;
  // at 1 there would be nothing to fade.
  if (_canvasGroup) _canvasGroup->alpha = 0;
  SetChancesButtonShown(true);
  if (_details) _details->SetActive(true);
  if (_canvasGroup) FadeLotteryOverlay(*_canvasGroup, 1, _fadeDuration);
}

void LotteryUIView::Hide() {
  SetChancesButtonShown(false);
  gameObject().SetActive(false);
}

// WithoutEffects turns off the details panel alone and leaves the buttons in place. The other
// modes take the whole overlay away: faded out and then deactivated, or deactivated at once when
// there is no canvas group to fade.
void LotteryUIView::HideDetails(EWindowEffectsMode mode) {
  if (mode == EWindowEffectsMode::WithoutEffects) {
    if (_details) _details->SetActive(false);
    return;
  }
  if (!_canvasGroup) {
    gameObject().SetActive(false);
    return;
  }
  engine::Ref<engine::GameObject> self = &gameObject();
  FadeLotteryOverlay(*_canvasGroup, 0, _fadeDuration)->OnComplete([self] {
    if (self) self->SetActive(false);
  });
}

void LotteryUIView::HideCloseButton() {
  if (_closeButton) _closeButton->gameObject().SetActive(false);
}

engine::RectTransform* LotteryUIView::ChancesButtonRect() const {
  if (!_chancesButton) return nullptr;
  return _chancesButton->gameObject().rectTransform();
}
