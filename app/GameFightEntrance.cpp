#include "app/GameFightEntrance.h"

#include <utility>

#include "board/Game.h"
#include "engine/Log.h"

namespace app {

void GameFightEntrance::EnterFight(FightData fightData) {
  if (Game* game = Game::inst.get()) {
    game->EnterFight(true, std::move(fightData));
    return;
  }
  engine::Log::Error("[GameFightEntrance] No game root to enter the fight from.");
}

void GameFightEntrance::OnAfterFight(FightData fightData,
                                     std::function<void(std::optional<TrophyData>)> onCompleted) {
  if (Game* game = Game::inst.get()) {
    game->OnAfterFight(std::move(fightData), std::move(onCompleted));
    return;
  }
  engine::Log::Error("[GameFightEntrance] No game root to take the finished fight back to.");
  // The end of the fight waits for its completion, which comes once either way.
  if (onCompleted) onCompleted(std::nullopt);
}

}  // namespace app
