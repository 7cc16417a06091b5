#pragma once

#include "board/IGameBoard.h"
#include "engine/di/Deps.h"

// Answers from the board singleton and the game root as they stand at each call.
class GameBoard final : public IGameBoard {
 public:
  using Interfaces = engine::di::Implements<IGameBoard>;

  bool HasBoard() const override;
  void VisitTiles(ETileType type, const std::function<void(const BoardTileView&)>& visit) const override;
  void StopHero() override;
  IInteriorManager* GetInteriorManager(EInteriorType type) const override;
};
