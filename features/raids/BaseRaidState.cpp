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

IRaidStateMachine* BaseRaidState::StateMachine() const { return _lazyStateMachine.Value().get(); }
