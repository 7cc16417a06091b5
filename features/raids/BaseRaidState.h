#pragma once

#include <memory>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/task/Task.h"
#include "features/raids/IRaidState.h"
#include "features/raids/IRaidStateMachine.h"

// The common part of the raid states. The machine and its states refer to each other, so a state resolves
// the machine on first use. `Enter` and `Exit` start `EnterAsync` and `ExitAsync` and do not wait for them.
class BaseRaidState : public IRaidState, public engine::IDisposable {
 public:
  explicit BaseRaidState(engine::di::Lazy<IRaidStateMachine> lazyStateMachine)
      : _lazyStateMachine(std::move(lazyStateMachine)) {}
  ~BaseRaidState() override = default;

  void Enter() override;
  void Exit() override;
  void Dispose() override {}

 protected:
  // Both yield one frame unless a state does more.
  virtual engine::Task<> EnterAsync();
  virtual engine::Task<> ExitAsync();
  IRaidStateMachine* StateMachine() const;

 private:
  engine::di::Lazy<IRaidStateMachine> _lazyStateMachine;
};
