#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/DateTime.h"
#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"
#include "startup/foundation/GameConfigSO.h"

// Developer commands of the raid: reset it, move its daily refresh, grant and list perks, jump to a stage,
// complete it and open its launch screen. They hand out perks and rewrite the raid save, so only a Dev or
// Stage build registers them; each finds the raid's services when it runs and says so when they are not
// bound yet. Every command answers the line it logs.
class RaidCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>,
                                  engine::di::Optional<GameConfigSO>>;

  RaidCheats(std::shared_ptr<engine::console::DebugConsole> console, std::shared_ptr<GameConfigSO> config);

  static std::string Cmd_RaidReset();
  static std::string Cmd_RaidRefreshTimeSet(std::int32_t hours, std::int32_t minutes);
  static std::string Cmd_RaidRefreshTimeAdd(std::int32_t hours, std::int32_t minutes);
  static std::string Cmd_RaidAddPerk(const std::string& perkId, std::int32_t count);
  static std::string Cmd_RaidListPerks();
  static std::string Cmd_RaidRefreshIn(std::int32_t seconds);
  static std::string Cmd_RaidStage(std::int32_t stage);
  static std::string Cmd_RaidComplete();
  // Starts the opening and answers at once; the outcome is logged when the launch screen has answered.
  static std::string Cmd_RaidOpen();

  // The refresh moment `seconds` after `now` (UTC): a moment with seconds is taken at the next whole minute.
  static engine::DateTime RefreshInTarget(engine::DateTime now, std::int32_t seconds);
};
