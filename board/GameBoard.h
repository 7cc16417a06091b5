#pragma once

#include "board/IGameBoard.h"
#include "board/IWarehouseRefresh.h"
#include "engine/di/Deps.h"
#include "worldmap/areas/IAreaCompletionBoard.h"

// Answers from the board singleton and the game root as they stand at each call.
class GameBoard final : public IGameBoard, public IAreaCompletionBoard, public IWarehouseRefresh {
 public:
  using Interfaces = engine::di::Implements<IGameBoard, IAreaCompletionBoard, IWarehouseRefresh>;

  bool HasBoard() const override;
  void VisitTiles(ETileType type, const std::function<void(const BoardTileView&)>& visit) const override;
  void StopHero() override;
  IInteriorManager* GetInteriorManager(EInteriorType type) const override;
  // Captured tiles do not count as acquired.
  std::optional<AreaBoardFigures> Figures() const override;
  void PushHeroViewingCard() override;
  void RollBackHeroState() override;
  void UpdateWarehouseData() override;
};
