#pragma once

#include "fight/FightData.h"

// Opens a fight from outside the board's own tiles (the district boss): the board enters the fight with its
// data as its tiles do.
class IFightEntrance {
 public:
  virtual ~IFightEntrance() = default;
  virtual void EnterFight(FightData fightData) = 0;
};
