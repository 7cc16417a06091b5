/*
 * Answers the taxi feature's questions about the board and passes its orders to hero, camera and
 * windows. Each call looks up the current game objects afresh, and a missing one yields false
 * instead of a crash.
 */
#include "startup/TaxiBoard.h"

#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "board/windows/TileWindowServices.h"
#include "economy/currency/CurrencyContainer.h"
#include "engine/scene/Transform.h"
#include "worldmap/camera/IGameCamera.h"

namespace {

// Null for an empty id or when no board exists; callers turn that into false.
MapTile* TileOf(const std::string& tileId) {
  MapBehaviour* board = MapBehaviour::inst();
  return board && !tileId.empty() ? board->GetTile(tileId) : nullptr;
}

}  // namespace

std::string TaxiBoard::HeroTileId() const { return tile_windows::HeroTileId(); }

bool TaxiBoard::IsHeroIdle() const { return Game::inst && Game::inst->hero && Game::inst->hero->state == EHeroState::None; }

bool TaxiBoard::FocusCameraAtTile(const std::string& tileId) {
  MapTile* tile = TileOf(tileId);
  IGameCamera* camera = IGameCamera::Inst();
  if (!tile || !camera) return false;
  camera->MoveToTarget(tile->transform(), 0, nullptr);
  return true;
}

bool TaxiBoard::MoveHeroTo(const std::string& tileId) {
  MapTile* tile = TileOf(tileId);
  if (!tile || !Game::inst || !Game::inst->hero) return false;
  // True means the move was ordered, not that the hero has arrived.
  Game::inst->hero->MoveTo(tile);
  return true;
}

void TaxiBoard::OpenNotEnoughEnergy(std::int32_t price) {
  tile_windows::NotEnoughCurrency(CurrencyContainer::Currency(Currency(EItemType::Energy, price)), "Taxi");
}
