/*
 * Keeps one roll state current and passes requests to it. A switch leaves the old state before it
 * enters the new one.
 */
#include "board/DiceRollStateMachine.h"

#include <utility>

#include "board/IRollViewReceiver.h"

DiceRollStateMachine::DiceRollStateMachine(engine::di::List<IDiceRollState> states) {
  for (auto& state : states)
    if (state) _states[state->Context()] = std::move(state);
  const auto move = _states.find(EDiceRollContext::Move);
  if (move != _states.end()) _current = move->second.get();
}

EDiceRollContext DiceRollStateMachine::CurrentContext() const {
  return _current ? _current->Context() : EDiceRollContext::Move;
}

void DiceRollStateMachine::RequestRoll() {
  if (_current) _current->HandleRoll();
}

void DiceRollStateMachine::SwitchTo(EDiceRollContext context, IDiceRollView* view) {
  // The running state keeps its view.
  if (_current && _current->Context() == context) return;
  if (_current) _current->Exit();
  // A context without a state leaves none current: requests do nothing and CurrentContext reads
  // Move.
  const auto next = _states.find(context);
  _current = next == _states.end() ? nullptr : next->second.get();
  if (!_current) return;
  // The view is set before Enter, so the state can already use it there.
  if (auto* receiver = dynamic_cast<IRollViewReceiver*>(_current)) receiver->SetView(view);
  _current->Enter();
}
