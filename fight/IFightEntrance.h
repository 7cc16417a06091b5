#pragma once

#include "fight/FightData.h"

// Opens a fight from outside the board's own tiles (the district boss): the board enters the fight with its
// data as its tiles do.
class IFightEntrance {
 public:
  virtual ~IFightEntrance() = default;
  // Whether EnterFight would open a fight now: a game root with its HUD and no fight entered or running.
  virtual bool CanEnterFight() const = 0;
  virtual void EnterFight(FightData fightData) = 0;
};
