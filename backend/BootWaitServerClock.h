#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "backend/IServerClock.h"
#include "backend/ServerTimeSettings.h"
#include "engine/DateTime.h"
#include "engine/di/Deps.h"
#include "engine/di/Installer.h"

// Stands in for the server clock until the server time subsystem lands: no synchronisation runs,
// so a boot wait ends when the network is unreachable, when the boot wait has passed, or when cancelled.
class BootWaitServerClock final : public IServerClock {
 public:
  using Inject = engine::di::Deps<ServerTimeSettings>;
  using Interfaces = engine::di::Implements<IServerClock>;

  explicit BootWaitServerClock(std::shared_ptr<ServerTimeSettings> settings);

  // Least form until the server time subsystem lands: no server clock, the game runs on device time.
  EServerClockState State() const override { return EServerClockState::Disabled; }

  // No synchronisation exists to start: logged once, so the boot's log says why no server time came.
  void StartSync() override;
  engine::Task<> WaitForBootSyncAsync(engine::CancellationToken token) override;

 private:
  engine::TimeSpan _bootWait;
  bool _syncStarted = false;
  // The monotonic reading of the first wait; the boot wait counts from it.
  std::optional<std::int64_t> _bootWaitStartTicks;
};

class ServerClockInstaller final : public engine::di::Installer {
 public:
  explicit ServerClockInstaller(ServerTimeSettings settings) : _settings(settings) {}
  void InstallBindings(engine::di::Container& container) override;

 private:
  ServerTimeSettings _settings;
};
