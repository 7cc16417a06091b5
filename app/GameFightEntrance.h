#pragma once

#include "fight/IFightEntrance.h"

namespace app {

// Enters a fight through the game root of the game scene; without one the fight is refused with an error.
class GameFightEntrance final : public IFightEntrance {
 public:
  void EnterFight(FightData fightData) override;
};

}  // namespace app
