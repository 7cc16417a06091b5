#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/DateTime.h"
#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"

class IPlayerStatsStorage;
class IPlayerTimeTrackingController;

// Developer commands of the store review prompt: show the store's form, report the prompt's state, and set
// its counters.
class RateUsCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>>;

  // Registers the commands when the build has a console.
  explicit RateUsCheats(std::shared_ptr<engine::console::DebugConsole> console);

  static std::string Cmd_Show();
  static std::string Cmd_Status();
  static std::string Cmd_SetShown(std::int32_t count);
  static std::string Cmd_SetAgo(std::int32_t daysAgo);

  // The status report at `nowUtc`, one text of several lines.
  static std::string StatusReport(const IPlayerStatsStorage& stats, const IPlayerTimeTrackingController& time,
                                  engine::DateTime nowUtc);
};
