#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"
#include "goals/DailyInfoData.h"
#include "startup/foundation/GameConfigSO.h"

// Developer commands of the daily and weekly tasks: add, remove or complete a task by its id, force a
// reset, or move the next reset. They act on the daily manager in use and do nothing while there is none;
// the manager itself carries out its list changes and resets only in a tester build, and removing or
// completing a task is refused outright without the tester flag, so that no task is left half changed.
class DailiesCheats final {
 public:
  using Inject =
      engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>, engine::di::Optional<GameConfigSO>>;

  // Registers the commands only in a development build (Dev or Stage) that has a console.
  DailiesCheats(std::shared_ptr<engine::console::DebugConsole> console, std::shared_ptr<GameConfigSO> config);

  // "dly_add <id>": a task made from the definition of that id, activated and listed in its own period.
  static void Cmd_DailiesAdd(const std::string& id);
  // "dly_remove <id>": the listed daily (else weekly) task of that id stops counting and leaves its list.
  static void Cmd_DailiesRemove(const std::string& id);
  // "dly_complete <id>": the listed daily (else weekly) task of that id reads as done and is checked again;
  // answers that task, or none when nothing was changed.
  static DailyRef Cmd_DailiesComplete(const std::string& id);
  // "dly_reset", "dly_reset_weekly": a new draw of the period now.
  static void Cmd_DailiesReset();
  static void Cmd_WeekliesReset();
  // "dly_reset_time", "dly_reset_weekly_time [hours] [minutes] [seconds]": the period's next reset comes
  // after that span.
  static void Cmd_DailiesResetTime(std::int32_t hours, std::int32_t minutes, std::int32_t seconds);
  static void Cmd_WeekliesResetTime(std::int32_t hours, std::int32_t minutes, std::int32_t seconds);
};
