#pragma once

#include <cstdint>
#include <memory>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"
#include "startup/foundation/GameConfigSO.h"

// Developer commands of the game clock and the game speed. The clock commands change only the developer
// offset of the game clock, so every feature sees the jump at its next reading; a jump across midnight
// moves the days since a paying player's last purchase along with it.
class TimeManagementCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>,
                                  engine::di::Optional<GameConfigSO>>;

  // Registers the commands only in a development build (Dev or Stage) that has a console.
  TimeManagementCheats(std::shared_ptr<engine::console::DebugConsole> console, std::shared_ptr<GameConfigSO> config);

  // "time_add [hours] [minutes] [seconds]": adds the span to the offset (negative values go back).
  static void Cmd_TimeAdd(std::int32_t hours, std::int32_t minutes, std::int32_t seconds);
  // "time_set_utc [hours] [minutes] [seconds]": the game's UTC time becomes that time of day on the
  // installed clock's UTC date; any earlier offset is replaced.
  static void Cmd_TimeSetUtc(std::int32_t hours, std::int32_t minutes, std::int32_t seconds);
  // "time_get_utc": logs the game's UTC time.
  static void Cmd_TimeGetUtc();
  // "game_speed [speed]": the game loop's time scale; 0 or less is refused.
  static void Cmd_GameSpeed(float speed);
};
