/*
 * Forwards each entry and exit to the current game root, which is looked up anew on every call, so
 * no pointer to a root is kept between calls. Without a root the queries answer false and the
 * actions log an error.
 */
#include "app/GameFightEntrance.h"

#include <utility>

#include "board/Game.h"
#include "board/IBoardHud.h"
#include "core/ServiceLocator.h"
#include "engine/Log.h"

namespace app {

bool GameFightEntrance::CanEnterFight() const {
  const Game* game = Game::inst.get();
  if (!game || game->IsFightRunning()) return false;
  const auto hud = LocatedService<IBoardHud>();
  // A root alone is not enough: the HUD must be bound and its State() must be set as well.
  return hud && hud->State();
}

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
    // The callback was moved into the game above, so this return keeps the fallback below from
    // touching the moved-from function.
    return;
  }
  engine::Log::Error("[GameFightEntrance] No game root to take the finished fight back to.");
  // The end of the fight waits for its completion, which comes once either way.
  if (onCompleted) onCompleted(std::nullopt);
}

// A set-up shares the fight's conditions, so it too is refused while a fight is running.
bool GameFightEntrance::CanEnterSetUp() const { return CanEnterFight(); }

void GameFightEntrance::EnterSetUp(FightData fightData) {
  if (Game* game = Game::inst.get()) {
    game->EnterSquadSetUp(std::move(fightData));
    return;
  }
  engine::Log::Error("[GameFightEntrance] No game root to open the squad set-up from.");
}

bool GameFightEntrance::IsSetUpOpen() const {
  const Game* game = Game::inst.get();
  return game && game->IsSquadSetUpOpen();
}

void GameFightEntrance::LeaveSetUp(std::vector<std::int32_t> squad) {
  if (Game* game = Game::inst.get()) {
    game->LeaveSquadSetUp(std::move(squad));
    return;
  }
  engine::Log::Error("[GameFightEntrance] No game root to leave the squad set-up to.");
}

}  // namespace app
