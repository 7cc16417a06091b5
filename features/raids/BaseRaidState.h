#pragma once

#include <memory>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/task/Task.h"
#include "features/raids/IRaidState.h"
#include "features/raids/IRaidStateMachine.h"

// The common part of the raid states. The machine and its states refer to each other, so a state resolves
// the machine on first use and keeps it weakly: the machine holds its states, and a strong reference back
// would keep both alive for good. `Enter` and `Exit` start `EnterAsync` and `ExitAsync` and do not wait for
// them.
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
  // The machine; once it is gone (the app's teardown), one that changes nothing.
  IRaidStateMachine* StateMachine() const;

 private:
  mutable engine::di::Lazy<IRaidStateMachine> _lazyStateMachine;
  mutable std::weak_ptr<IRaidStateMachine> _stateMachine;
  mutable bool _resolved = false;
};
