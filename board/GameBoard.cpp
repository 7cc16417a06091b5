/*
 * Answers board queries and passes on hero and warehouse commands by looking up the map and game
 * singletons on every call, so nothing is cached here. When the singleton a call needs is absent,
 * queries give false, null or an empty optional and commands do nothing. Tile walks go over the
 * map's own list and skip null entries.
 */
#include "board/GameBoard.h"

#include <memory>
#include <string>

#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "board/MapTile_Kiosk.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/GoodInfo.h"

bool GameBoard::HasBoard() const { return MapBehaviour::inst() != nullptr; }

// Calls visit synchronously, once per matching tile in map order, and not at all without a map.
void GameBoard::VisitTiles(ETileType type, const std::function<void(const BoardTileView&)>& visit) const {
  const MapBehaviour* map = MapBehaviour::inst();
  if (!map) return;
  for (MapTile* tile : map->tiles) {
    if (!tile || tile->type() != type) continue;
    BoardTileView view;
    view.tileID = tile->tileID;
    view.state = tile->GetTileState();
    view.level = tile->Level();
    // Both locals outlive the visit call below and end with this iteration; for a tile that is no
    // kiosk they stay empty.
    std::string goods;
    std::shared_ptr<const GoodInfo> goodInfo;
    if (const auto* kiosk = dynamic_cast<const MapTile_Kiosk*>(tile)) {
      goods = kiosk->GoodsID();
      // The goods row is looked up only for a kiosk with a building row, so no missing-row line is logged.
      if (!goods.empty()) goodInfo = kiosk->GetGoodsInfo();
    }
    view.goods = goods;
    if (goodInfo) view.goodID = goodInfo->goodID;
    visit(view);
  }
}

void GameBoard::StopHero() {
  if (Game* game = Game::inst.get(); game && game->hero) game->hero->Stop();
}

IInteriorManager* GameBoard::GetInteriorManager(EInteriorType type) const {
  const Game* game = Game::inst.get();
  return game ? game->GetInteriorManager(type) : nullptr;
}

// An empty optional means there is no map. A map without a game still gives the tile counts, and
// roundIncome is left as constructed. Three Trade tiles with one Acquired add 3 to allTrade and 1
// to acquiredTrade.
std::optional<AreaBoardFigures> GameBoard::Figures() const {
  const MapBehaviour* map = MapBehaviour::inst();
  if (!map) return std::nullopt;
  AreaBoardFigures figures;
  for (const MapTile* tile : map->tiles) {
    if (!tile) continue;
    const bool acquired = tile->GetTileState() == ETileState::Acquired;
    if (tile->type() == ETileType::Trade) {
      ++figures.allTrade;
      if (acquired) ++figures.acquiredTrade;
    } else if (tile->type() == ETileType::Business) {
      ++figures.allBusiness;
      if (acquired) ++figures.acquiredBusiness;
    }
  }
  if (const Game* game = Game::inst.get()) {
    figures.roundIncome = game->GetRoundIncomeMax(false).GetFirstCurrency();
  }
  return figures;
}

void GameBoard::PushHeroViewingCard() {
  if (Game* game = Game::inst.get(); game && game->hero) game->hero->PushState(EHeroState::ViewingCard);
}

void GameBoard::RollBackHeroState() {
  if (Game* game = Game::inst.get(); game && game->hero) game->hero->RollBackState();
}

void GameBoard::UpdateWarehouseData() {
  if (MapBehaviour* map = MapBehaviour::inst()) map->UpdateWarehouseData();
}
