#pragma once

#include "features/raids/ERaidState.h"

// Walks a raid run from state to state.
class IRaidStateMachine {
 public:
  virtual ~IRaidStateMachine() = default;
  // Leaves the current state and enters `state`; a state it does not hold is logged and nothing changes.
  virtual void ChangeState(ERaidState state) = 0;
  // The state last entered; `None` before the first change.
  virtual ERaidState CurrentState() const = 0;
};
