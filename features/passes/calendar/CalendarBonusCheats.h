#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"

// Developer commands of the weekly calendar bonus.
class CalendarBonusCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>>;

  // Registers the commands when the build has a console.
  explicit CalendarBonusCheats(std::shared_ptr<engine::console::DebugConsole> console);

  // "calendar_bonus_open": opens the calendar screen.
  static std::string Cmd_Open();
  // "calendar_bonus_add_days <days>": that many day steps, then a redraw.
  static std::string Cmd_AddDays(std::int32_t days);
};
