#pragma once

#include <memory>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"

class IServerClock;

// Developer commands of server time. Each finds the clock through the service locator when it runs.
class ServerTimeCheats final {
 public:
  static constexpr double SyncWaitSeconds = 10;

  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>>;
  // Registers the commands when the build has a console.
  explicit ServerTimeCheats(std::shared_ptr<engine::console::DebugConsole> console);

  static void Status();
  static void Sync();
  static void Check();
  static void On();
  static void Off();

 private:
  // The clock, or none after logging that there is none.
  static std::shared_ptr<IServerClock> FindClock();
};
