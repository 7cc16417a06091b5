#pragma once

#include <cstdint>
#include <memory>

#include "core/playevents/EMinigameType.h"
#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"
#include "startup/foundation/GameConfigSO.h"

// Developer commands of the mini-game hub: tickets, the ticket timer, the board's mini-game tiles, and
// opening, closing and restarting the mini-games. They reach the hub, tickets and tile controllers through
// the service locator when they run.
class MinigameHubCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>,
                                  engine::di::Optional<GameConfigSO>>;

  // Registers the commands only in a development build (Dev or Stage) that has a console.
  MinigameHubCheats(std::shared_ptr<engine::console::DebugConsole> console, std::shared_ptr<GameConfigSO> config);

  // "minigames_add_tickets amount": through the economy as a cheat, without an event.
  static void AddTickets(std::int32_t amount);
  // "minigames_remove_tickets": spends every ticket held.
  static void RemoveTickets();
  // "minigames_shuffle_tiles": the board's mini-game tiles are dealt anew.
  static void ShuffleTiles();
  // "minigames_reset_time [hours] [minutes] [seconds]": the next free ticket is due after that span taken
  // modulo 24 hours, and the ticket timer restarts.
  static void ResetTime(std::int32_t hours, std::int32_t minutes, std::int32_t seconds);
  // The open commands: the hub opens the game as "Cheat" and free, so no ticket is taken.
  static void OpenMinigame(EMinigameType type);
  // "minigames_close" / "minigames_restart": the hub closes or restarts the open mini-game.
  static void CloseMinigame();
  static void RestartMinigame();
};
