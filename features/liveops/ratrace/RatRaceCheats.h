#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"
#include "startup/foundation/GameConfigSO.h"

// Developer commands of the rat race: they print the stored races and change them to reproduce a
// situation. They grant points, so only a Dev or Stage build registers them; each finds the services it
// needs when it runs.
class RatRaceCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>, engine::di::Optional<GameConfigSO>>;

  RatRaceCheats(std::shared_ptr<engine::console::DebugConsole> console, std::shared_ptr<GameConfigSO> config);

  static std::string Cmd_State();
  static std::string Cmd_SimulateLegacyStuck(const std::string& eventId);
  static std::string Cmd_SetPeriod(const std::string& eventId, const std::string& periodId);
  static std::string Cmd_AddGoalProgress(std::int32_t points);
  static std::string Cmd_Start(const std::string& eventId);
  static std::string Cmd_Info();
};
