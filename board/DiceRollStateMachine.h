#pragma once

#include <map>
#include <memory>

#include "board/IDiceRollState.h"
#include "board/IDiceRollStateMachine.h"
#include "engine/di/Deps.h"

// Hands every roll request to the state of the current roll context. It starts in the move context
// without entering it.
class DiceRollStateMachine final : public IDiceRollStateMachine {
 public:
  using Inject = engine::di::Deps<engine::di::List<IDiceRollState>>;
  using Interfaces = engine::di::Implements<IDiceRollStateMachine>;

  // Each state is keyed by its context; a later state of one context replaces an earlier one.
  explicit DiceRollStateMachine(engine::di::List<IDiceRollState> states);

  EDiceRollContext CurrentContext() const override;
  void RequestRoll() override;
  void SwitchTo(EDiceRollContext context, IDiceRollView* view) override;

 private:
  std::map<EDiceRollContext, std::shared_ptr<IDiceRollState>> _states;
  IDiceRollState* _current = nullptr;
};
