#pragma once

#include "engine/di/Deps.h"
#include "fight/IFightAftermath.h"
#include "fight/IFightEntrance.h"

namespace app {

// Enters a fight through the game root of the game scene and hands a finished fight back to it; without a
// root the fight is refused with an error, and a finished fight completes without a trophy.
class GameFightEntrance final : public IFightEntrance, public IFightAftermath {
 public:
  using Interfaces = engine::di::Implements<IFightEntrance, IFightAftermath>;

  bool CanEnterFight() const override;
  void EnterFight(FightData fightData) override;
  void OnAfterFight(FightData fightData, std::function<void(std::optional<TrophyData>)> onCompleted) override;
};

}  // namespace app
