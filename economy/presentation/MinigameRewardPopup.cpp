/*
 * Runs the mini-game's result popup and the block shown when attempts run out. Awake subscribes to
 * the buttons and passes their clicks on as the popup's own events, and OnDestroy undoes this.
 * Showing and hiding the reward is left to RewardBasePopup, while the buttons are switched by
 * separate calls. The attempts block animates through a wrapper made in its Awake; without an
 * animator it is switched on and off at once.
 */
#include "economy/presentation/MinigameRewardPopup.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/ColorPresetBundle.h"
#include "ui/ObservedButton.h"
#include "ui/UIBackKey.h"
#include "ui/anim/AsyncAnimator.h"

namespace {

const int kShowAnimation = engine::Animator::StringToHash("Show");
const int kHideAnimation = engine::Animator::StringToHash("Hide");

}  // namespace

EndAttemptsView::EndAttemptsView() = default;

// Copies carry the template's parts; the click binding and the animator wrapper are made at Awake.
EndAttemptsView::EndAttemptsView(const EndAttemptsView& other)
    : engine::Component(other),
      _adButton(other._adButton),
      _adButtonBG(other._adButtonBG),
      _adButtonText(other._adButtonText),
      _animator(other._animator) {}

EndAttemptsView::~EndAttemptsView() = default;

void EndAttemptsView::Awake() {
  if (_adButton) {
    engine::Ref<EndAttemptsView> self(this);
    // The Ref is tested at click time, so a click that comes once the view is gone raises nothing.
    _adClick = _adButton->onClick.AddListener([self] {
      if (self) self->WatchAdClicked.Raise();
    });
  }
  if (_animator) _asyncAnimator = std::make_unique<AsyncAnimator>(_animator);
}

void EndAttemptsView::OnDestroy() {
  WatchAdClicked.Clear();
  if (_adButton) _adButton->onClick.RemoveListener(_adClick);
}

engine::Task<> EndAttemptsView::Show() {
  // Activated before the animation starts; with no animator this is the whole showing.
  gameObject().SetActive(true);
  if (!_asyncAnimator) co_return;
  engine::Task<> play = _asyncAnimator->PlayAsync(kShowAnimation, 0, 1.0f);
  co_await play;
}

engine::Task<> EndAttemptsView::Hide(EWindowEffectsMode mode) {
  if (mode == EWindowEffectsMode::WithoutEffects || !_asyncAnimator) {
    gameObject().SetActive(false);
    co_return;
  }
  // The view can be destroyed while the animation plays, so a Ref taken before the wait tells
  // afterwards whether gameObject() may still be used. The object goes inactive only after the
  // wait, as doing it earlier would cut the animation off.
  engine::Ref<EndAttemptsView> self(this);
  engine::Task<> play = _asyncAnimator->PlayAsync(kHideAnimation, 0, 1.0f);
  co_await play;
  if (self) gameObject().SetActive(false);
}

void EndAttemptsView::ChangeStyle(const ElementUIStylePreset& colorStyle) {
  const engine::Color color = colorStyle.TryGetColor(EElementUI::Layer3);
  if (_adButtonBG) _adButtonBG->SetColor(color);
  if (_adButtonText) _adButtonText->SetColor(color);
}

void MinigameRewardPopup::ChangeStyle(const ElementUIStylePreset& style) {
  if (AgainButton) AgainButton->Setup(style);
  if (BigCloseButton) BigCloseButton->Setup(style);
  // A style change also hides the current result, so it belongs before the next result is shown,
  // not after.
  if (_resultView) _resultView->HideResult();
  if (_endAttemptsView) _endAttemptsView->ChangeStyle(style);
}

void MinigameRewardPopup::HideAllButtons() {
  if (AgainButton) AgainButton->Hide();
  if (BigCloseButton) BigCloseButton->Hide();
  // Not awaited: this method returns while the block may still be playing its hide animation.
  if (_endAttemptsView) _endAttemptsView->Hide(EWindowEffectsMode::Default).Forget();
  if (CloseButton) CloseButton->Hide();
}

// The three click events are not copied, so a copy starts without the original's listeners and
// subscribes to its buttons in its own Awake.
MinigameRewardPopup::MinigameRewardPopup(const MinigameRewardPopup& other)
    : RewardBasePopup(other),
      AgainButton(other.AgainButton),
      BigCloseButton(other.BigCloseButton),
      _endAttemptsView(other._endAttemptsView),
      _resultView(other._resultView) {}

MinigameRewardPopup::~MinigameRewardPopup() = default;

// The buttons' clicks come out as the popup's own three events; both close buttons are one.
void MinigameRewardPopup::Awake() {
  // Each subscription is keyed by this, the key OnDestroy passes to UnsubscribeAll. The lambdas
  // hold a bare this, so a new subscription here needs its matching removal there.
  if (AgainButton) AgainButton->Clicked.Subscribe(this, [this] { _againClicked.Raise(); });
  if (BigCloseButton) BigCloseButton->Clicked.Subscribe(this, [this] { _closeClicked.Raise(); });
  if (CloseButton) CloseButton->Clicked.Subscribe(this, [this] { _closeClicked.Raise(); });
  if (_endAttemptsView) _endAttemptsView->WatchAdClicked.Subscribe(this, [this] { _watchAdClicked.Raise(); });
  // The back key taps the close cross once the result shows it, as the cross's own tap closes the game.
  if (CloseButton && CloseButton->Button) UIBackKey::On(gameObject()).button = CloseButton->Button;
}

void MinigameRewardPopup::OnDisable() {
  // Ends the back key entry opened by SetCloseButtonActive, whichever way the popup gets disabled.
  if (auto* back = gameObject().GetComponent<UIBackKey>()) back->Closed();
}

void MinigameRewardPopup::OnDestroy() {
  if (AgainButton) AgainButton->Clicked.UnsubscribeAll(this);
  if (BigCloseButton) BigCloseButton->Clicked.UnsubscribeAll(this);
  if (CloseButton) CloseButton->Clicked.UnsubscribeAll(this);
  if (_endAttemptsView) _endAttemptsView->WatchAdClicked.UnsubscribeAll(this);
  _againClicked.Clear();
  _closeClicked.Clear();
  _watchAdClicked.Clear();
}

engine::Task<> MinigameRewardPopup::Show(std::shared_ptr<const ItemVisual> visual, const ResultViewData& viewData) {
  return RewardBasePopup::Show(std::move(visual), viewData, false);
}

engine::Task<> MinigameRewardPopup::Hide() {
  return RewardBasePopup::Hide(EWindowEffectsMode::Default);
}

void MinigameRewardPopup::SetAgainButtonActive(bool active) {
  if (!AgainButton) return;
  if (active)
    AgainButton->Show();
  else
    AgainButton->Hide();
}

void MinigameRewardPopup::SetBigCloseButtonActive(bool active) {
  if (!BigCloseButton) return;
  if (active)
    BigCloseButton->Show();
  else
    BigCloseButton->Hide();
}

void MinigameRewardPopup::SetCloseButtonActive(bool active) {
  if (!CloseButton) return;
  if (active) {
    CloseButton->Show();
    // Awake only picks the button for the back key; the popup enters the key's list here, together
    // with the cross.
    UIBackKey::On(gameObject()).Opened();
  } else {
    CloseButton->Hide();
  }
}

// The result container's hiding and the block's showing run side by side, as neither is awaited.
void MinigameRewardPopup::ShowNoAttempts() {
  SetAgainButtonActive(false);
  HideResultContainer().Forget();
  if (_endAttemptsView) _endAttemptsView->Show().Forget();
}

// Hides the block alone: the again button and the result container that ShowNoAttempts hid stay
// hidden until they are shown by their own calls.
void MinigameRewardPopup::HideNoAttempts() {
  if (_endAttemptsView) _endAttemptsView->Hide(EWindowEffectsMode::Default).Forget();
}
