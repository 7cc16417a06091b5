/*
 * Shows two pass offers, reports button presses as streams, and can turn the first press into one
 * awaited answer. ShowAndWaitChoice() keeps a completion source in _pendingChoice, listens to the
 * panel's own streams, runs Show() and waits. A press completes the source with the choice;
 * Hide(), OnDisable(), OnDestroy() and a newer wait complete it with none through
 * AnswerNoChoice(). The slide-in ends at the position Awake() recorded.
 */
#include "ui/modal/BattlepassPremiumSelectionSubview.h"

#include <functional>
#include <memory>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"
#include "ui/ObservedButton.h"
#include "ui/modal/BattlepassPremiumSelectionParams.h"

namespace {

void SetLabel(engine::ui::Text* label, const std::string& text) {
  if (label) label->SetText(text);
}

// A line shown only for a number above 0, as its format with the number filled in.
void SetNumberLine(engine::ui::Text* label, int number, const std::string& format) {
  if (!label) return;
  // Zero and negative numbers hide the line and leave its old text in place. With 20 and the
  // format "+{0}%" the line is shown as "+20%".
  label->gameObject().SetActive(number > 0);
  if (number > 0) label->SetText(subview_parts::FormatWithNumber(format, number));
}

}  // namespace

void BattlepassPremiumSelectionSubview::Awake() {
  if (_panelTransform) _restingPosition = _panelTransform->anchoredPosition();
  // A click only feeds its stream, so it does the same whether or not a wait is running. The
  // callbacks hold a bare this; _disposables keeps their bindings until OnDestroy() disposes of
  // it.
  if (_regularPassBuyButton)
    _regularPassBuyButton->BindClick([this] { _onPurchaseClicked.OnNext(EPremiumPurchaseType::RegularPass); },
                                     _disposables);
  if (_passPlusBuyButton)
    _passPlusBuyButton->BindClick([this] { _onPurchaseClicked.OnNext(EPremiumPurchaseType::PassPlus); },
                                  _disposables);
  if (_closeButton) _closeButton->BindClick([this] { _onCloseClicked.OnNext(); }, _disposables);
}

void BattlepassPremiumSelectionSubview::OnDisable() {
  AnswerNoChoice();
}

void BattlepassPremiumSelectionSubview::OnDestroy() {
  _spins.Stop(false);
  _disposables.Dispose();
  AnswerNoChoice();
}

engine::Task<> BattlepassPremiumSelectionSubview::Show(
    const BattlepassPremiumSelectionParams* selectionParams) {
  if (!selectionParams) {
    engine::Log::Error("ArgumentNullException(selectionParams");
    co_return;
  }
  const BattlepassPremiumSelectionParams& p = *selectionParams;
  SetLabel(_regularPassTitle.get(), p.RegularPassTitle);
  SetLabel(_regularPassDescription.get(), p.RegularPassDescription);
  SetLabel(_regularPassPriceText.get(), p.RegularPassPrice);
  SetLabel(_passPlusTitle.get(), p.PassPlusTitle);
  SetLabel(_passPlusDescription.get(), p.PassPlusDescription);
  SetNumberLine(_passPlusExpBonus.get(), p.PassPlusExpBonus, p.ExpBonusFormat);
  SetNumberLine(_passPlusExpBoost.get(), p.PassPlusExpBoostPercent, p.ExpBoostFormat);
  SetLabel(_passPlusPriceText.get(), p.PassPlusPrice);
  gameObject().SetActive(true);
  _spins.Start(_spinningIcons, _iconRotationDuration, _iconRotationAngle);
  engine::Task<> slid =
      subview_parts::SlideIn(_panelTransform, _restingPosition, _offscreenOffset, _animationDuration);
  co_await slid;
}

engine::Task<> BattlepassPremiumSelectionSubview::Hide() {
  // A hide from outside answers the wait here, before the slide; after a press nothing is pending
  // and this does nothing.
  AnswerNoChoice();
  const engine::Ref<BattlepassPremiumSelectionSubview> self(this);
  _spins.Stop(true);
  engine::Task<> slid = subview_parts::SlideOut(_panelTransform, _offscreenOffset, _animationDuration);
  co_await slid;
  if (self) self->gameObject().SetActive(false);
}

void BattlepassPremiumSelectionSubview::AnswerNoChoice() {
  if (!_pendingChoice) return;
  // Copies share one result, so completing this one wakes the wait. The member is cleared first
  // because the caller may resume inside TrySetResult() and start a new wait, whose source a later
  // reset would drop.
  const auto pending = *_pendingChoice;
  _pendingChoice.reset();
  pending.TrySetResult(std::optional<EPremiumPurchaseType>());
}

engine::Task<std::optional<EPremiumPurchaseType>> BattlepassPremiumSelectionSubview::ShowAndWaitChoice(
    const BattlepassPremiumSelectionParams* params) {
  const engine::Ref<BattlepassPremiumSelectionSubview> self(this);
  // A replaced wait finds its pressed flag still false and returns without hiding the panel this
  // call is about to show.
  AnswerNoChoice();
  if (!params) {
    engine::Task<> refused = Show(params);
    co_await refused;
    co_return std::nullopt;
  }
  const engine::TaskCompletionSource<std::optional<EPremiumPurchaseType>> answer;
  _pendingChoice = answer;
  // Set only by a press, which leaves the hide to this wait; any other answer comes with its own hide.
  const auto pressed = std::make_shared<bool>(false);
  engine::rx::CompositeDisposable presses;
  // The streams die with the panel, so the callbacks never outlive it.
  const std::function<void(std::optional<EPremiumPurchaseType>)> press =
      [this, answer, pressed](std::optional<EPremiumPurchaseType> choice) {
        // An older wait can still be subscribed while its slide-in runs; without this check its
        // callback would clear the _pendingChoice of the newer wait.
        if (answer.IsCompleted()) return;
        *pressed = true;
        _pendingChoice.reset();
        // Last: the answer may resume the wait at once, which drops this callback.
        answer.TrySetResult(choice);
      };
  presses.Add(OnPurchaseClicked().Subscribe([press](EPremiumPurchaseType type) { press(type); }));
  presses.Add(OnCloseClicked().Subscribe([press](engine::rx::Unit) { press(std::nullopt); }));
  // The presses are subscribed before the slide-in, so one made during it counts: the source keeps
  // the answer and the wait moves on to the hide once the slide has ended.
  engine::Task<> shown = Show(params);
  co_await shown;
  engine::Task<std::optional<EPremiumPurchaseType>> waiting = answer.Task();
  const std::optional<EPremiumPurchaseType> choice = co_await waiting;
  presses.Dispose();
  if (!self || !*pressed) co_return choice;
  engine::Task<> hidden = self->Hide();
  co_await hidden;
  co_return choice;
}
