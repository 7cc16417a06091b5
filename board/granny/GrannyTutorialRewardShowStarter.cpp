/*
 * Answers the tutorial's question by checking the dice context first and the window second,
 * without changing either.
 */
#include "board/granny/GrannyTutorialRewardShowStarter.h"

#include <utility>

#include "board/granny/GrannyWindow.h"

GrannyTutorialRewardShowStarter::GrannyTutorialRewardShowStarter(
    std::shared_ptr<IDiceRollStateMachine> diceRollStateMachine, std::shared_ptr<IViewProvider> viewProvider)
    : _diceRollStateMachine(std::move(diceRollStateMachine)), _viewProvider(std::move(viewProvider)) {}

bool GrannyTutorialRewardShowStarter::TryGetClickTarget(EPlaceHolder& target) {
  GrannyWindow* window = nullptr;
  // The order matters: TryGet fills in the window that IsAwaitingThrow is then asked on.
  if (_diceRollStateMachine && _diceRollStateMachine->CurrentContext() == EDiceRollContext::Granny &&
      _viewProvider && _viewProvider->TryGet(window) && window->IsAwaitingThrow()) {
    target = EPlaceHolder::GrannyDice;
    return true;
  }
  // Written on refusal too, so a caller's earlier target does not survive.
  target = EPlaceHolder::None;
  return false;
}
