#pragma once

#include <string>

#include "core/IServerClock.h"
#include "engine/task/Task.h"

namespace testing_support {

// A server clock for tests of its readers: Disabled, nothing owed, every wait ends at once. Tests override
// what they script.
class ServerClockStub : public IServerClock {
 public:
  EServerClockState State() const override { return EServerClockState::Disabled; }
  bool ClockDrifted() const override { return false; }
  int ToleranceSeconds() const override { return 60; }
  engine::Event<>& Synced() override { return synced; }
  engine::Task<> WaitForSyncAsync(engine::TimeSpan, engine::CancellationToken) override { co_return; }
  void StartSync() override {}
  engine::Task<> WaitForBootSyncAsync(engine::CancellationToken) override { co_return; }
  engine::Task<> WaitForInitialSyncAsync(engine::CancellationToken) override { co_return; }
  void RequestSync() override {}
  void SetEnabledOverride(bool) override {}
  engine::Task<ServerTimeCheckResult> CheckDeviceClockAsync(engine::CancellationToken) override {
    co_return ServerTimeCheckResult::Fail(EServerTimeCheckStatus::Failed, 0, "No meta url");
  }
  std::string GetStatusReport() const override { return "[ServerClock] state=Disabled"; }

  engine::Event<> synced;
};

}  // namespace testing_support
