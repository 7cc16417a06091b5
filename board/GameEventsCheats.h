#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"
#include "startup/foundation/GameConfigSO.h"

// Developer commands that start board events through the board's events manager: the chance tile's jail
// move, a one-off or lap event, one event row by id, and the goods-price events of a direction and impact.
// They change prices and move the hero, so only a Dev or Stage build registers them.
class GameEventsCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>,
                                  engine::di::Optional<GameConfigSO>>;

  GameEventsCheats(std::shared_ptr<engine::console::DebugConsole> console, std::shared_ptr<GameConfigSO> config);

  static std::string Cmd_JailChance();
  static std::string Cmd_EventRandom(std::int32_t eventType);
  static std::string Cmd_Event(std::int32_t id);
  static std::string Cmd_SellGood();
  static std::string Cmd_SellBad();
  static std::string Cmd_BuyGood();
  static std::string Cmd_BuyBad();
};
