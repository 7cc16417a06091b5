/*
 * Shows the offer to move up to the pass plus and can turn the first press into an awaited yes or
 * no. ShowAndWaitUpgrade() stores a completion source in _pendingChoice and subscribes to the two
 * click streams before it runs Show(). A press answers and leaves the hide to the waiting
 * coroutine, while Hide(), OnDisable(), OnDestroy() and a newer wait answer false. Show() and
 * Hide() also work on their own, with no wait pending.
 */
#include "ui/modal/BattlepassPremiumUpgradeSubview.h"

#include <functional>
#include <memory>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"
#include "ui/ObservedButton.h"
#include "ui/modal/BattlepassPremiumUpgradeParams.h"

namespace {

void SetUpgradeLabel(engine::ui::Text* label, const std::string& text) {
  if (label) label->SetText(text);
}

// A line shown only for a number above 0, as its format with the number filled in.
void SetUpgradeNumberLine(engine::ui::Text* label, int number, const std::string& format) {
  if (!label) return;
  label->gameObject().SetActive(number > 0);
  // The text is written only when the line is visible; with 0 the format is not used at all.
  if (number > 0) label->SetText(subview_parts::FormatWithNumber(format, number));
}

}  // namespace

void BattlepassPremiumUpgradeSubview::Awake() {
  if (_panelTransform) _restingPosition = _panelTransform->anchoredPosition();
  // Both bindings last until OnDestroy(), not OnDisable(), so the buttons still work when the
  // panel is hidden and shown again.
  if (_upgradeBuyButton) _upgradeBuyButton->BindClick([this] { _onUpgradeClicked.OnNext(); }, _disposables);
  if (_closeButton) _closeButton->BindClick([this] { _onCloseClicked.OnNext(); }, _disposables);
}

void BattlepassPremiumUpgradeSubview::OnDisable() {
  AnswerNoChoice();
}

void BattlepassPremiumUpgradeSubview::OnDestroy() {
  _spins.Stop(false);
  _disposables.Dispose();
  AnswerNoChoice();
}

engine::Task<> BattlepassPremiumUpgradeSubview::Show(const BattlepassPremiumUpgradeParams* upgradeParams) {
  if (!upgradeParams) {
    engine::Log::Error("ArgumentNullException(upgradeParams");
    co_return;
  }
  const BattlepassPremiumUpgradeParams& p = *upgradeParams;
  if (_title) {
    _title->SetText(p.Title);
    // The title object is switched on as well as off, so a title hidden by an earlier empty text
    // comes back.
    _title->gameObject().SetActive(!p.Title.empty());
  }
  SetUpgradeLabel(_passPlusTitle.get(), p.PassPlusTitle);
  SetUpgradeLabel(_passPlusDescription.get(), p.PassPlusDescription);
  SetUpgradeNumberLine(_passPlusExpBonus.get(), p.PassPlusExpBonus, p.ExpBonusFormat);
  SetUpgradeNumberLine(_passPlusExpBoost.get(), p.PassPlusExpBoostPercent, p.ExpBoostFormat);
  SetUpgradeLabel(_upgradePriceText.get(), p.UpgradePrice);
  gameObject().SetActive(true);
  _spins.Start(_spinningIcons, _iconRotationDuration, _iconRotationAngle);
  engine::Task<> slid =
      subview_parts::SlideIn(_panelTransform, _restingPosition, _offscreenOffset, _animationDuration);
  co_await slid;
}

engine::Task<> BattlepassPremiumUpgradeSubview::Hide() {
  AnswerNoChoice();
  // The panel may be destroyed during the slide, so the reference is tested before the object is
  // touched again.
  const engine::Ref<BattlepassPremiumUpgradeSubview> self(this);
  _spins.Stop(true);
  engine::Task<> slid = subview_parts::SlideOut(_panelTransform, _offscreenOffset, _animationDuration);
  co_await slid;
  if (self) self->gameObject().SetActive(false);
}

void BattlepassPremiumUpgradeSubview::AnswerNoChoice() {
  if (!_pendingChoice) return;
  const auto pending = *_pendingChoice;
  // Cleared before the answer is given: the caller may resume inside TrySetResult() and store a
  // new source here, which must survive.
  _pendingChoice.reset();
  pending.TrySetResult(false);
}

engine::Task<bool> BattlepassPremiumUpgradeSubview::ShowAndWaitUpgrade(
    const BattlepassPremiumUpgradeParams* params) {
  const engine::Ref<BattlepassPremiumUpgradeSubview> self(this);
  AnswerNoChoice();
  if (!params) {
    // Called for its log entry alone; no source has been stored, so nothing stays pending.
    engine::Task<> refused = Show(params);
    co_await refused;
    co_return false;
  }
  const engine::TaskCompletionSource<bool> answer;
  _pendingChoice = answer;
  // Set only by a press, which leaves the hide to this wait; any other answer comes with its own hide.
  const auto pressed = std::make_shared<bool>(false);
  // The streams die with the panel, so the callbacks never outlive it.
  const std::function<void(bool)> press = [this, answer, pressed](bool upgrade) {
    // The first press wins. A press on a wait that is already answered must not clear
    // _pendingChoice, which may belong to a newer wait.
    if (answer.IsCompleted()) return;
    *pressed = true;
    _pendingChoice.reset();
    // Last: the answer may resume the wait at once, which drops this callback.
    answer.TrySetResult(upgrade);
  };
  engine::rx::CompositeDisposable presses;
  presses.Add(OnUpgradeClicked().Subscribe([press](engine::rx::Unit) { press(true); }));
  presses.Add(OnCloseClicked().Subscribe([press](engine::rx::Unit) { press(false); }));
  engine::Task<> shown = Show(params);
  co_await shown;
  // A press during the slide-in has already completed the source, so this wait then ends without a
  // second press.
  engine::Task<bool> waiting = answer.Task();
  const bool upgrade = co_await waiting;
  // The subscriptions belong to this coroutine, not to the panel, so they can be dropped even when
  // the panel is gone.
  presses.Dispose();
  // False alone does not tell a close press from an outside hide; the pressed flag does, and only
  // a press still needs the hide below.
  if (!self || !*pressed) co_return upgrade;
  engine::Task<> hidden = self->Hide();
  co_await hidden;
  co_return upgrade;
}
