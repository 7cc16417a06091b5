#include "board/GrannyRollState.h"

#include <utility>

#include "board/IBoardHud.h"
#include "core/ServiceLocator.h"
#include "ui/MButton.h"

GrannyRollState::GrannyRollState(std::shared_ptr<IDiceRollAnimator> diceRollAnimator,
                                 std::shared_ptr<IGrannyController> grannyController,
                                 engine::di::Lazy<IDiceRollStateMachine> stateMachine)
    : SpecialRollState(std::move(diceRollAnimator), std::move(stateMachine), "GrannyRollState"),
      _grannyController(std::move(grannyController)) {}

// The tester move buttons would walk the hero off before the granny's throw; the move roll gives them back.
void GrannyRollState::Enter() {
  if (const auto hud = LocatedService<IBoardHud>()) hud->SetMoveButtonsInteractable(false);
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
