#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "backend/IServerClock.h"
#include "backend/IServerTimeSource.h"
#include "backend/ServerTimeSettings.h"
#include "engine/DateTime.h"
#include "engine/di/Deps.h"
#include "engine/di/Installer.h"
#include "engine/task/Task.h"

// Least form until ServerClockService exists. Nothing binds a time source in this build, so the clock
// keeps device time.
// The server clock's boot synchronisation over the time source the build configures, if any. Without one
// the game runs on device time and no boot wait waits. With one, StartSync runs one synchronisation and a
// boot wait lasts only while it runs: it ends when the source answers or fails, when the boot wait has
// passed, when the network is unreachable, or when cancelled.
class BootWaitServerClock final : public IServerClock {
 public:
  using Inject = engine::di::Deps<ServerTimeSettings, engine::di::Optional<IServerTimeSource>>;
  using Interfaces = engine::di::Implements<IServerClock>;

  BootWaitServerClock(std::shared_ptr<ServerTimeSettings> settings, std::shared_ptr<IServerTimeSource> source);
  ~BootWaitServerClock() override;

  EServerClockState State() const override;

  // Starts the synchronisation once; without a time source logs once that the game keeps device time.
  void StartSync() override;
  engine::Task<> WaitForBootSyncAsync(engine::CancellationToken token) override;

 private:
  engine::TimeSpan _bootWait;
  std::shared_ptr<IServerTimeSource> _source;
  bool _syncStarted = false;
  // The running or ended synchronisation; empty until StartSync runs with a source.
  engine::Task<bool> _sync;
  engine::CancellationTokenSource _stop;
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
