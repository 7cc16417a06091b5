#pragma once

#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/di/Deps.h"
#include "features/raids/IRaidStateMachine.h"

// Least form until RaidStateMachine exists. It holds no states, so every change is logged as a state it
// does not hold and nothing runs.
class RaidStateMachineLeastForm final : public IRaidStateMachine {
 public:
  using Interfaces = engine::di::Implements<IRaidStateMachine>;

  ERaidState CurrentState() const override { return ERaidState::None; }
  void ChangeState(ERaidState state) override {
    engine::Log::Error("[RaidStateMachine] State " + engine::Enum::ToString(state) + " not found!");
  }
};
