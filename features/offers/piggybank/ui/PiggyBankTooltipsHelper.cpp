/*
 * Shows one tooltip at a time and takes it away again. Every show first cancels all three slots,
 * then pops the view in and starts a wait kept in that tooltip's slot. There are two ways out:
 * HideTooltip shrinks the view and then deactivates it, while the Cancel methods stop the wait and
 * the animation and hide at once.
 */
#include "features/offers/piggybank/ui/PiggyBankTooltipsHelper.h"

#include <utility>

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"

void PiggyBankTooltipsHelper::Awake() {
  if (_firstMilestoneOpenTooltipButton)
    _buttons.Add(_firstMilestoneOpenTooltipButton->OnClickAsObservable().Subscribe([this] { ShowFirstMilestoneTooltip(); }));
  if (_lastMilestoneOpenTooltipButton)
    _buttons.Add(_lastMilestoneOpenTooltipButton->OnClickAsObservable().Subscribe([this] { ShowLastMilestoneTooltip(); }));
  // The hide button leaves the waits running. A wait that ends later finds its view inactive, and
  // HideTooltip then does nothing.
  if (_hideTooltipsButton)
    _buttons.Add(_hideTooltipsButton->OnClickAsObservable().Subscribe([this] {
      HideTooltip(_firstMilestoneTooltip.get());
      HideTooltip(_lastMilestoneTooltip.get());
      HideTooltip(_buyTipView.get());
    }));
}

void PiggyBankTooltipsHelper::OnDestroy() {
  _buttons.Dispose();
  // The tooltips go with this object: only their waits end here, nothing of the tree being torn down is touched.
  for (Slot slot : {Slot::Buy, Slot::First, Slot::Last})
    if (auto source = std::exchange(SourceOf(slot), nullptr)) {
      source->Cancel();
      source->Dispose();
    }
}

// Returns a reference, so callers can replace or clear the slot itself. Last leaves the switch by
// break and shares the final return.
std::shared_ptr<engine::CancellationTokenSource>& PiggyBankTooltipsHelper::SourceOf(Slot slot) {
  switch (slot) {
    case Slot::Buy:
      return _buyCts;
    case Slot::First:
      return _firstCts;
    case Slot::Last:
      break;
  }
  return _lastCts;
}

void PiggyBankTooltipsHelper::ShowBuyTip() { ShowTooltipWithAutoHide(_buyTipView.get(), _tipShowDuration, Slot::Buy); }
void PiggyBankTooltipsHelper::ShowFirstMilestoneTooltip() {
  ShowTooltipWithAutoHide(_firstMilestoneTooltip.get(), _tipShowDuration, Slot::First);
}
void PiggyBankTooltipsHelper::ShowLastMilestoneTooltip() {
  ShowTooltipWithAutoHide(_lastMilestoneTooltip.get(), _tipShowDuration, Slot::Last);
}

void PiggyBankTooltipsHelper::ShowTooltipWithAutoHide(engine::GameObject* view, float autoHideSeconds, Slot slot) {
  if (!view) return;
  // This includes the view about to be shown, so tapping again restarts its animation and its full
  // time.
  CancelAllTooltipsAndHide();
  auto source = std::make_shared<engine::CancellationTokenSource>();
  SourceOf(slot) = source;
  engine::Transform& t = view->transform();
  // Shrunk before it is activated, otherwise the tooltip could flash at its old size.
  t.SetLocalScale(engine::Vector3(0, 0, 0));
  view->SetActive(true);
  engine::tween::DOScale(t, 1.0f, _tipScaleDuration)->SetEase(engine::tween::Ease::OutBack);
  // The wait starts together with the pop-in. With the defaults of 5 and 0.25 the tooltip starts
  // to shrink after 5 seconds, of which the first 0.25 went into growing.
  AutoHideAsync(engine::Ref<PiggyBankTooltipsHelper>(this), engine::Ref<engine::GameObject>(view), autoHideSeconds,
                source->Token())
      .Forget();
}

engine::Task<> PiggyBankTooltipsHelper::AutoHideAsync(engine::Ref<PiggyBankTooltipsHelper> self,
                                                      engine::Ref<engine::GameObject> view, float seconds,
                                                      engine::CancellationToken token) {
  // A cancelled wait answers true here and does not throw, so the task nobody awaits ends quietly.
  engine::Task<bool> wait = engine::Delay(seconds, engine::TimeKind::Scaled, token).SuppressCancellation();
  const bool cancelled = co_await wait;
  // The helper or the view may have been destroyed during the wait.
  if (cancelled || !self || !view) co_return;
  self->HideTooltip(view.get());
}

void PiggyBankTooltipsHelper::HideTooltip(engine::GameObject* view) {
  if (!view || !view->activeSelf()) return;
  engine::Transform& t = view->transform();
  // Stops a pop-in that is still running, which would otherwise work on the same scale against the
  // shrink.
  engine::tween::Kill(t);
  // Held as a Ref because the view may be destroyed before the animation completes.
  engine::Ref<engine::GameObject> target(view);
  engine::tween::DOScale(t, 0.0f, _tipScaleDuration)
      ->SetEase(engine::tween::Ease::InBack)
      .OnComplete([target] {
        if (target) target->SetActive(false);
      });
}

void PiggyBankTooltipsHelper::CancelAndHide(Slot slot, engine::GameObject* view) {
  // The source also stays in its slot after a wait that ran out normally, so it is released here
  // on the next show or cancel.
  if (auto& source = SourceOf(slot)) {
    source->Cancel();
    source->Dispose();
    source.reset();
  }
  if (!view) return;
  // Without this, a shrink still under way could complete later and switch off a tooltip that has
  // since been shown again.
  engine::tween::Kill(view->transform());
  view->SetActive(false);
}

void PiggyBankTooltipsHelper::CancelBuyTipAndHide() { CancelAndHide(Slot::Buy, _buyTipView.get()); }
void PiggyBankTooltipsHelper::CancelFirstMilestoneTooltipAndHide() {
  CancelAndHide(Slot::First, _firstMilestoneTooltip.get());
}
void PiggyBankTooltipsHelper::CancelLastMilestoneTooltipAndHide() {
  CancelAndHide(Slot::Last, _lastMilestoneTooltip.get());
}

void PiggyBankTooltipsHelper::CancelAllTooltipsAndHide() {
  CancelBuyTipAndHide();
  CancelFirstMilestoneTooltipAndHide();
  CancelLastMilestoneTooltipAndHide();
}
