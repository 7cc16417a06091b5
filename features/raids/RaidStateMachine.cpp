/*
 * Runs one raid state at a time, looked up by type in a map that is filled once at construction.
 * ChangeState is the only way to move on, and a type that is not in the map leaves the current
 * state running.
 */
#include "features/raids/RaidStateMachine.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/Enum.h"
#include "engine/Log.h"

RaidStateMachine::RaidStateMachine(engine::di::List<IRaidState> states) {
  for (std::shared_ptr<IRaidState>& state : states) {
    if (!state) continue;
    // Read before the pointer is moved into the map, because the moved-from pointer is empty
    // afterwards.
    const ERaidState type = state->StateType();
    if (!_states.emplace(type, std::move(state)).second)
      throw std::invalid_argument(
          fmt::format("[RaidStateMachine] Two states of type {0} are bound", engine::Enum::ToString(type)));
  }
}

IRaidState* RaidStateMachine::GetState(ERaidState type) const {
  const auto found = _states.find(type);
  return found == _states.end() ? nullptr : found->second.get();
}

void RaidStateMachine::ChangeState(ERaidState newState) {
  const auto found = _states.find(newState);
  // Checked before Exit, so a failed request does not leave the machine with a state already
  // exited.
  if (found == _states.end()) {
    engine::Log::Error(fmt::format("[{0}] State {1} not found!", "RaidStateMachine", engine::Enum::ToString(newState)));
    return;
  }
  // Held by value: a change asked inside Exit or Enter replaces _currentState while this call still runs it.
  const std::shared_ptr<IRaidState> previous = _currentState;
  if (previous) previous->Exit();
  _currentState = found->second;
  _currentStateType = newState;
  const std::shared_ptr<IRaidState> entered = _currentState;
  entered->Enter();
}
