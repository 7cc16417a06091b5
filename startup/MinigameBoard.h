#pragma once

#include "engine/di/Deps.h"
#include "features/minigames/IMinigameBoard.h"

// Answers the mini-games from the game root and the board singleton as they stand at each call.
class MinigameBoard final : public IMinigameBoard {
 public:
  using Interfaces = engine::di::Implements<IMinigameBoard>;

  bool HasGame() const override;
  bool IsGameReady() const override;
  bool IsLoadReady() const override;
  engine::Event<>* LapCompleted() override;
  std::int32_t ChanceTileCount() const override;
  void ChangeToChance(std::int32_t index) override;
  void ChangeToMinigame(std::int32_t index, EMinigameType type) override;
};
