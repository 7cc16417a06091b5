#pragma once

#include "fight/IFightBoard.h"

namespace app {

// The hero's tile of the game root and the HUD, as the fight's end reaches them; without them every call does
// nothing.
class GameFightBoard final : public IFightBoard {
 public:
  void DrawFight(bool show) override;
  std::optional<FightHeroTile> HeroTile() const override;
  void ReopenHeroTile() override;
  void RestartHeroTileStop() override;
  const FightData* CurrentFight() const override;
  void SetHeroViewingCard(bool viewing) override;
};

}  // namespace app
