#include "features/raids/BaseRaidState.h"

#include "engine/task/Waits.h"

void BaseRaidState::Enter() {
  engine::Task<> entering = EnterAsync();
  entering.Forget();
}

void BaseRaidState::Exit() {
  engine::Task<> leaving = ExitAsync();
  leaving.Forget();
}

engine::Task<> BaseRaidState::EnterAsync() { co_await engine::NextFrame(); }

engine::Task<> BaseRaidState::ExitAsync() { co_await engine::NextFrame(); }

namespace {

// What a state reaches once the machine has gone: nothing runs.
class GoneRaidStateMachine final : public IRaidStateMachine {
 public:
  void ChangeState(ERaidState) override {}
  ERaidState CurrentState() const override { return ERaidState::None; }
};

}  // namespace

IRaidStateMachine* BaseRaidState::StateMachine() const {
  if (const std::shared_ptr<IRaidStateMachine> machine = _stateMachine.lock()) return machine.get();
  if (!_resolved) {
    const std::shared_ptr<IRaidStateMachine> machine = _lazyStateMachine.Value();
    _resolved = true;
    _stateMachine = machine;
    // The look-up's own copy would be a strong reference back to the machine.
    _lazyStateMachine = engine::di::Lazy<IRaidStateMachine>();
    if (machine) return machine.get();
  }
  static GoneRaidStateMachine gone;
  return &gone;
}
