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

}  // namespace app
