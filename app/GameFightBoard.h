#pragma once

#include "fight/IFightBoard.h"

namespace app {

// The fight's end on the game root of the game scene and its HUD; without them every call does nothing.
class GameFightBoard final : public IFightBoard {
 public:
  void OnAfterFight(FightData fightData, std::function<void(std::optional<TrophyData>)> onCompleted) override;
  void DrawFight(bool show) override;
  std::optional<FightHeroTile> HeroTile() const override;
  void ReopenHeroTile() override;
};

}  // namespace app
