/*
 * Runs a jail visit on top of SpecialRollState: Enter prepares the view and locks the board's
 * buttons, Resolve settles one roll, and Exit unlocks the buttons. The count of tries is kept by
 * the view, not here, so a jail view must be set before a roll is resolved.
 */
#include "board/JailRollState.h"

#include <utility>

#include "board/IBoardHud.h"
#include "core/ServiceLocator.h"
#include "engine/Exception.h"

JailRollState::JailRollState(std::shared_ptr<IDiceRollAnimator> diceRollAnimator,
                             std::shared_ptr<IJailController> jailController,
                             engine::di::Lazy<IDiceRollStateMachine> stateMachine)
    : SpecialRollState(std::move(diceRollAnimator), std::move(stateMachine), "JailRollState"),
      _jailController(std::move(jailController)) {}

// While jailed the hero may neither move nor leave the board: the move, districts, shop, home and gang
// buttons take no taps until the visit ends.
void JailRollState::Enter() {
  if (_view && _view->DiceRolls() == 0) _view->SetDiceRolls(_view->MaxDiceRolls());
  if (const auto hud = LocatedService<IBoardHud>()) hud->SetBoardButtonsLocked(true);
  if (!_view) return;
  _view->PlayLockVisualsAndPanel();
  _view->SetPanelAttempts(_view->DiceRolls(), _view->MaxDiceRolls());
}

void JailRollState::Exit() {
  if (const auto hud = LocatedService<IBoardHud>()) hud->SetBoardButtonsLocked(false);
}

engine::Task<> JailRollState::Resolve(std::int32_t a, std::int32_t b, bool& ended) {
  PublishRolled(a, b);
  IJailRollView* view = _view;
  if (!view) throw engine::InvalidOperation("The jail roll has no jail tile to resolve on.");
  if (a == b) {
    // The try is spent first, so the number reported includes this roll: with 3 tries, a double on
    // the first leaves 2 and reports 3 - 2 = 1.
    view->SetDiceRolls(view->DiceRolls() - 1);
    view->PlayEscape();
    view->SetHasEscaped(true);
    _jailController->OnDoubleDiceRelease(view->MaxDiceRolls() - view->DiceRolls());
    ended = true;
    co_return;
  }
  if (view->DiceRolls() > 1) {
    // Taken before the countdown: with 3 of 3 tries left, the failed attempt is 3 - 3 + 1 = 1.
    const std::int32_t attempt = view->MaxDiceRolls() - view->DiceRolls() + 1;
    view->SetDiceRolls(view->DiceRolls() - 1);
    view->PlayFail(attempt, view->DiceRolls());
    co_return;
  }
  // Payment, escape flag and result are settled before the await, so they already hold while the
  // unlocking plays.
  const Currency paid = _jailController->ReleaseByPay();
  view->SetHasEscaped(true);
  ended = true;
  engine::Task<> unlock = view->PlayPayAndUnlock(paid);
  co_await unlock;
}
