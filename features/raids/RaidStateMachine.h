#pragma once

#include <map>
#include <memory>

#include "engine/di/Deps.h"
#include "features/raids/IRaidState.h"
#include "features/raids/IRaidStateMachine.h"

// The raid run's state machine: one state object per state type, built from every bound raid state.
class RaidStateMachine final : public IRaidStateMachine {
 public:
  using Inject = engine::di::Deps<engine::di::List<IRaidState>>;
  using Interfaces = engine::di::Implements<IRaidStateMachine>;

  // Two states of one type throw std::invalid_argument.
  explicit RaidStateMachine(engine::di::List<IRaidState> states);

  // Exits the current state and enters the new one; the new state is current before it enters, so a change
  // asked inside Enter runs at once and the machine ends in the innermost state. The current type is not
  // skipped: it is exited and entered again.
  void ChangeState(ERaidState newState) override;
  ERaidState CurrentState() const override { return _currentStateType; }
  // The state object of the type; null when none is held.
  IRaidState* GetState(ERaidState type) const;

 private:
  std::map<ERaidState, std::shared_ptr<IRaidState>> _states;
  std::shared_ptr<IRaidState> _currentState;
  ERaidState _currentStateType = ERaidState::None;
};
