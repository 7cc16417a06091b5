/*
 * Starts and resets a dice roll and keeps roll input locked while the dice are thrown. The hero
 * and the state machine come from the fields when set, else from the game and the service locator,
 * and either may be missing. InvokeThrowDiceAction locks first; then either UnlockRollLater or the
 * method itself unlocks.
 */
#include "ui/GameUI.h"

#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/IDiceRollStateMachine.h"
#include "core/ServiceLocator.h"
#include "engine/task/Waits.h"
#include "engine/ui/Graphic.h"
#include "ui/MButton.h"

HeroBehaviour* GameUI::Hero() const {
  if (hero) return hero.get();
  Game* game = Game::inst.get();
  return game ? game->hero.get() : nullptr;
}

IDiceRollStateMachine* GameUI::Machine() const {
  if (diceRollStateMachine) return diceRollStateMachine;
  auto* locator = ServiceLocator::Instance();
  const auto machine = locator ? locator->Get<IDiceRollStateMachine>() : nullptr;
  return machine.get();
}

void GameUI::SetGameUIState(EGameUIState next) {
  if (next == state) return;
  state = next;
  StateChanged.Raise(next);
}

void GameUI::LockRoll(bool locked) {
  rollLocked_ = locked;
  if (rollButton) rollButton->SetInteractable(!locked);
  if (GameCanvasGroup) GameCanvasGroup->interactable = !locked;
}

void GameUI::InvokeThrowDiceAction() {
  LockRoll(true);
  if (auto* machine = Machine()) machine->RequestRoll();
  HeroBehaviour* current = Hero();
  if (current && current->state == EHeroState::ThrowingDice) {
    // An older timer left running would unlock this throw too early.
    if (unlock_.IsRunning()) StopRoutine(unlock_);
    unlock_ = StartRoutine(UnlockRollLater());
    // A timer that did not start cannot unlock later, so the lock is released at once.
    if (unlock_.IsRunning()) return;
  }
  LockRoll(false);
}

engine::Routine GameUI::UnlockRollLater() {
  co_await engine::Delay(ThrowDiceLockSeconds);
  LockRoll(false);
}

void GameUI::ResetThrowDiceAction() {
  if (HeroBehaviour* current = Hero()) current->ResetState();
  // Least form until the development move buttons land: there are none to make interactable.
  if (auto* machine = Machine()) machine->SwitchTo(EDiceRollContext::Move, nullptr);
}
