/*
 * Answers the quests' questions about the board by looking up the board singleton, the game root
 * and the hero anew at each call. Nothing is cached, so the answers stay right when a board or
 * hero is replaced. Where one of them is absent, the answer is false, null or an empty list.
 */
#include "board/QuestBoard.h"

#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTile_Business.h"
#include "board/MapTile_Fight.h"
#include "board/MapTile_Kiosk.h"

namespace {

HeroBehaviour* QuestHero() {
  Game* game = Game::inst.get();
  return game ? game->hero.get() : nullptr;
}

}  // namespace

bool QuestBoard::BoardExists() const { return MapBehaviour::inst() != nullptr; }

bool QuestBoard::IsMapLoaded() const {
  const MapBehaviour* board = MapBehaviour::inst();
  return board && board->IsLoaded();
}

// Throwing and walking count as busy; a hero in another state, or no hero at all, does not.
bool QuestBoard::IsHeroBusy() const {
  const HeroBehaviour* hero = QuestHero();
  return hero && (hero->state == EHeroState::ThrowingDice || hero->state == EHeroState::Moving);
}

MapTile* QuestBoard::HeroTile() const {
  const HeroBehaviour* hero = QuestHero();
  return hero ? hero->CurrentTile() : nullptr;
}

// A null tile or one of another kind fails the cast and gives false.
bool QuestBoard::IsUntakenFight(const MapTile* tile) const {
  const auto* fight = dynamic_cast<const MapTile_Fight*>(tile);
  return fight && !fight->HasFought();
}

// The event belongs to the class, not to one hero, so subscribing needs neither a board nor a
// hero.
engine::Event<MapTile*>& QuestBoard::HeroStopped() { return HeroBehaviour::OnHeroStopped; }

void QuestBoard::UnlockBossFight() {
  if (Game* game = Game::inst.get()) game->UnlockBossFight();
}

std::vector<QuestBoardTile> QuestBoard::Tiles(ETileType type, ETileState state) const {
  const MapBehaviour* board = MapBehaviour::inst();
  if (!board) return {};
  std::vector<QuestBoardTile> found;
  for (const MapTile* tile : board->GetTiles(type, state)) {
    QuestBoardTile entry;
    entry.tileID = tile->tileID;
    entry.level = tile->Level();
    // Tiles that are neither kiosk nor business keep the entry's default maxLevel.
    if (const auto* kiosk = dynamic_cast<const MapTile_Kiosk*>(tile)) entry.maxLevel = kiosk->MaxLevel();
    if (const auto* business = dynamic_cast<const MapTile_Business*>(tile)) entry.maxLevel = business->MaxLevel();
    found.push_back(std::move(entry));
  }
  return found;
}
