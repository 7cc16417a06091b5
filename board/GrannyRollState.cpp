#include "board/GrannyRollState.h"

#include <utility>

GrannyRollState::GrannyRollState(std::shared_ptr<IDiceRollAnimator> diceRollAnimator,
                                 std::shared_ptr<IGrannyController> grannyController,
                                 engine::di::Lazy<IDiceRollStateMachine> stateMachine)
    : SpecialRollState(std::move(diceRollAnimator), std::move(stateMachine), "GrannyRollState"),
      _grannyController(std::move(grannyController)) {}

// Least form until the HUD lands: there are no move buttons to lock.
void GrannyRollState::Enter() {
  if (_view) _view->PlayStartVisuals();
}

engine::Task<> GrannyRollState::Resolve(std::int32_t a, std::int32_t b, bool& ended) {
  PublishRolled(a, b);
  // The visit's one roll is spent whatever the grant does.
  ended = true;
  if (_view) _view->SetHasRolled(true);
  engine::Task<> grant = _grannyController->OnRollDice(a, b);
  co_await grant;
}
