/*
 * Lets fight code act on the live board through the Game and GameUI singletons. They are looked up
 * at every call, and without a game, hero, tile or window the call does nothing or returns an
 * empty result.
 */
#include "app/GameFightBoard.h"

#include <string>
#include <utility>

#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapTile.h"
#include "board/MapTile_Fight.h"
#include "board/MapTile_Kiosk.h"
#include "board/windows/KioskWindow.h"
#include "hud/GameUI.h"

namespace app {

namespace {

MapTile* HeroTileOf() {
  Game* game = Game::inst.get();
  if (!game || !game->hero) return nullptr;
  return game->hero->CurrentTile();
}

}  // namespace

// Points into the Game object, so it must not be kept beyond it; non-null means that a game
// exists, not that a fight is on.
const FightData* GameFightBoard::CurrentFight() const {
  const Game* game = Game::inst.get();
  return game ? &game->currentFightData : nullptr;
}

void GameFightBoard::DrawFight(bool show) {
  if (GameUI* ui = GameUI::inst()) ui->DrawFight(show);
}

std::optional<FightHeroTile> GameFightBoard::HeroTile() const {
  const MapTile* tile = HeroTileOf();
  if (!tile) return std::nullopt;
  return FightHeroTile{std::string(tile->tileID), tile->type(), tile->GetTileState(), tile->GetBannerImage().id};
}

void GameFightBoard::ReopenHeroTile() {
  MapTile* tile = HeroTileOf();
  if (!tile) return;
  // The lock for this visit is lifted before the tile's UI is shown again.
  tile->SetLockedForThisVisit(false);
  tile->ShowTileUI(true);
  // The window draws a kiosk; a restart is offered on kiosks only, so another tile opens none.
  auto* kiosk = dynamic_cast<MapTile_Kiosk*>(tile);
  GameUI* ui = GameUI::inst();
  if (!kiosk || !ui) return;
  if (auto* window = dynamic_cast<KioskWindow*>(ui->kioskWindow.get())) {
    KioskWindowData record;
    record.kiosk = kiosk;
    window->Open(std::move(record));
  }
}

void GameFightBoard::RestartHeroTileStop() {
  MapTile* tile = HeroTileOf();
  if (!tile) return;
  if (auto* fight = dynamic_cast<MapTile_Fight*>(tile)) {
    // Cleared before the stop is replayed, so the tile no longer counts as already fought.
    fight->SetHasFought(false);
    fight->OnStopBy(false);
  } else if (tile->type() == ETileType::Trade) {
    tile->OnStopBy(false);
  }
}

// Calls must come in pairs: true pushes a state and false rolls one back, so an unmatched false
// would undo some other state.
void GameFightBoard::SetHeroViewingCard(bool viewing) {
  Game* game = Game::inst.get();
  HeroBehaviour* hero = game ? game->hero.get() : nullptr;
  if (!hero) return;
  if (viewing)
    hero->PushState(EHeroState::ViewingCard);
  else
    hero->RollBackState();
}

}  // namespace app
