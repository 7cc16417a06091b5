#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"
#include "startup/foundation/GameConfigSO.h"

class CurrencyOpArgs;

// Developer commands that grant catalogue rewards by id through the reward controller's claims, shown as
// in play.
class RewardFlowCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>,
                                  engine::di::Optional<GameConfigSO>>;

  // Registers the commands only in a development build (Dev or Stage) that has a console.
  RewardFlowCheats(std::shared_ptr<engine::console::DebugConsole> console, std::shared_ptr<GameConfigSO> config);

  // "reward_grant <id>": one claim by id; an id the catalogue lacks is the catalogue's error.
  static void Cmd_RewardGrant(const std::string& id);
  // "reward_grant_list [id1 id2 ...]": one list claim of the ids in order, each with its own context.
  static void Cmd_RewardGrantList(const std::vector<std::string>& ids);
  // The context of every grant of these commands: mechanic Error, detail Simple, object "cheat".
  static CurrencyOpArgs BuildArgs();
};
