/*
 * Drives the window from Show to Hide and reports to its owner through two events. Show activates
 * the object and rearms the throw button; a throw click disables the button, hides the window and
 * raises ThrowDiceRequested after a delay. The object stays active after Hide, so the _shown flag
 * tells an open window from one playing its hide state. The delayed throw and the first-time
 * tooltip wait on a token that lives as long as the window, while the tooltip's auto-hide has its
 * own source that can be restarted.
 */
#include "board/granny/GrannyWindow.h"

#include <utility>

#include "core/ILocalization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "ui/ObservedButton.h"
#include "ui/UIScreenStack.h"
#include "ui/tutorial/PlaceHolderTargetExtensions.h"

GrannyWindow::GrannyWindow() = default;

GrannyWindow::~GrannyWindow() = default;

void GrannyWindow::Construct(std::shared_ptr<ILocalization> localization) {
  _localization = std::move(localization);
}

// Keeps a freshly loaded window out of sight until Show activates it.
void GrannyWindow::Awake() {
  gameObject().SetActive(false);
}

void GrannyWindow::Start() {
  // The handlers capture this reference instead of a bare this, and test it, so a click arriving
  // after the window's destruction does nothing.
  engine::Ref<GrannyWindow> self(this);
  if (_throwDiceButton)
    _subscriptions.Add(_throwDiceButton->OnClickAsObservable().Subscribe([self] {
      if (self) self->OnThrowDiceClicked();
    }));
  if (_infoButton)
    _subscriptions.Add(_infoButton->OnClickAsObservable().Subscribe([self] {
      if (self) self->OnInfoClicked();
    }));
  if (_hideTooltipButton)
    _subscriptions.Add(_hideTooltipButton->OnClickAsObservable().Subscribe([self] {
      if (self) self->OnHideTooltipClicked();
    }));
  // Starts at zero scale so that the first opening grows from nothing.
  if (_tooltipView) {
    _tooltipView->SetActive(false);
    _tooltipView->transform().SetLocalScale({0, 0, 0});
  }
}

void GrannyWindow::OnDestroy() {
  _lifetimeCts.Cancel();
  // The auto-hide timer does not listen to the lifetime token, so it is cancelled separately.
  CancelTooltipHide();
  _subscriptions.Dispose();
}

void GrannyWindow::OnEnable() {
  // An activation that did not come through Show must not list the window as open.
  if (!_shown) return;
  if (UIScreenStack* stack = UIScreenStack::Ensure()) stack->OpenedView(gameObject());
}

void GrannyWindow::OnDisable() {
  if (UIScreenStack* stack = UIScreenStack::Find()) stack->ClosedView(gameObject());
}

void GrannyWindow::Show(bool showFirstTimeTooltip) {
  // Set before the activation below, because OnEnable reads it.
  _shown = true;
  gameObject().SetActive(true);
  // Listed as open while shown, also when the object stayed active under its last hide state.
  if (UIScreenStack* stack = UIScreenStack::Ensure()) stack->OpenedView(gameObject());
  if (_animator) _animator->Play(ShowGrannyHash);
  if (_throwDiceButton) _throwDiceButton->SetInteractable(true);
  HasThrownSinceShow = false;
  if (_descriptionText && _localization) _descriptionText->SetText(_localization->Get(GrannyDescKey));
  if (showFirstTimeTooltip) {
    // Not awaited: Show returns at once, and the lifetime token ends the wait if the window is
    // destroyed first.
    engine::Task<> later = ShowTooltipAfterDelay(engine::Ref<GrannyWindow>(this), _lifetimeCts.Token());
    later.Forget();
  }
}

void GrannyWindow::Hide() {
  _shown = false;
  // The hide state plays out with the object active: the window leaves the open views at once, so what
  // stands aside for it (the balances bar) comes back and the back key no longer takes it for the top.
  if (UIScreenStack* stack = UIScreenStack::Find()) stack->ClosedView(gameObject());
  if (_animator) _animator->Play(HideGrannyHash);
  // Raised at once, while the hide clip is still playing, so listeners must not take it to mean
  // that the panel has gone.
  Closed.Raise();
}

bool GrannyWindow::IsShown() const { return _shown && gameObject().activeInHierarchy(); }

bool GrannyWindow::IsAwaitingThrow() const {
  return gameObject().activeSelf() && _throwDiceButton && _throwDiceButton->interactable();
}

std::optional<TutorialFocusTarget> GrannyWindow::GetCloseTutorialFocusTarget(EPlaceHolder clickablePlace) {
  return PlaceHolderTargetExtensions::ObservedTarget(_throwDiceButton.get(), clickablePlace);
}

void GrannyWindow::OnThrowDiceClicked() {
  // Disabled before anything else, so a second tap during the hide clip cannot ask for a second
  // throw.
  if (_throwDiceButton) _throwDiceButton->SetInteractable(false);
  // Set before Hide, so a Closed listener can already tell a throw from a plain close.
  HasThrownSinceShow = true;
  Hide();
  engine::Task<> raise = RaiseThrowAfterDelay(engine::Ref<GrannyWindow>(this), _lifetimeCts.Token());
  raise.Forget();
}

// Static with its own reference, because the window may be destroyed during the wait. After a
// click at 0 s, Closed comes at once, the hide clip ends at 0.25 s and the throw is requested at 1
// s.
engine::Task<> GrannyWindow::RaiseThrowAfterDelay(engine::Ref<GrannyWindow> self,
                                                  engine::CancellationToken token) {
  try {
    co_await engine::Delay(ThrowDiceDelayAfterCloseSeconds, engine::TimeKind::Scaled, token);
  } catch (const engine::OperationCanceled&) {
    co_return;
  }
  if (self) self->ThrowDiceRequested.Raise();
}

engine::Task<> GrannyWindow::ShowTooltipAfterDelay(engine::Ref<GrannyWindow> self,
                                                   engine::CancellationToken token) {
  try {
    co_await engine::Delay(FirstShowTooltipDelay, engine::TimeKind::Scaled, token);
  } catch (const engine::OperationCanceled&) {
    co_return;
  }
  if (self) self->ShowTooltipView();
}

void GrannyWindow::CancelTooltipHide() {
  if (!_tooltipHideCts) return;
  _tooltipHideCts->Cancel();
  _tooltipHideCts->Dispose();
  _tooltipHideCts.reset();
}

void GrannyWindow::ShowTooltipView() {
  if (!_tooltipView) return;
  // Drops the timer of an earlier opening. Opened at 0 s and again at 3 s, the tooltip closes at 8
  // s with the default life of 5, not at 5 s.
  CancelTooltipHide();
  _tooltipHideCts = std::make_unique<engine::CancellationTokenSource>();
  engine::Transform& tooltip = _tooltipView->transform();
  // Stops a closing animation still under way, whose completion would otherwise deactivate the
  // tooltip just reopened.
  engine::tween::Kill(tooltip);
  _tooltipView->SetActive(true);
  engine::tween::DOScale(tooltip, 1.0f, _tooltipAnimDuration)->SetEase(engine::tween::Ease::OutBack);
  engine::Task<> hide =
      HideTooltipAfterDelay(engine::Ref<GrannyWindow>(this), _tooltipLifeDuration, _tooltipHideCts->Token());
  hide.Forget();
}

engine::Task<> GrannyWindow::HideTooltipAfterDelay(engine::Ref<GrannyWindow> self, float seconds,
                                                   engine::CancellationToken token) {
  try {
    co_await engine::Delay(seconds, engine::TimeKind::Scaled, token);
  } catch (const engine::OperationCanceled&) {
    co_return;
  }
  // The token is checked again because a cancel can arrive after the delay has finished but before
  // this line runs.
  if (self && !token.IsCancellationRequested()) self->HideTooltip();
}

void GrannyWindow::OnHideTooltipClicked() {
  // Cancelled first, so the timer does not close the tooltip a second time.
  CancelTooltipHide();
  HideTooltip();
}

void GrannyWindow::HideTooltip() {
  if (!_tooltipView) return;
  // The completion callback keeps its own reference to the tooltip, so it does not depend on the
  // window still existing. Deactivation waits for the shrink to finish.
  engine::Ref<engine::GameObject> tooltip = _tooltipView;
  engine::tween::DOScale(tooltip->transform(), 0.0f, _tooltipAnimDuration)
      ->SetEase(engine::tween::Ease::InBack)
      .OnComplete([tooltip] {
        if (tooltip) tooltip->SetActive(false);
      });
}
