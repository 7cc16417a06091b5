#pragma once

#include "engine/di/Deps.h"
#include "goals/quests/IQuestBoard.h"

// Answers the quests from the board singleton, its hero and the game root as they stand at each call.
class QuestBoard final : public IQuestBoard {
 public:
  using Interfaces = engine::di::Implements<IQuestBoard>;

  bool BoardExists() const override;
  bool IsMapLoaded() const override;
  bool IsHeroBusy() const override;
  MapTile* HeroTile() const override;
  bool IsUntakenFight(const MapTile* tile) const override;
  engine::Event<MapTile*>& HeroStopped() override;
  void UnlockBossFight() override;
  std::vector<QuestBoardTile> Tiles(ETileType type, ETileState state) const override;
};
