#pragma once

#include <cstdint>
#include <vector>

#include "fight/FightData.h"

// Opens the fight scene as an editor of a stored squad that fights without the player (the PvP defence): the
// squad picker over no enemy, with no fight to start, and takes the board back with the arranged squad stored.
class IFightSetUpEntrance {
 public:
  virtual ~IFightSetUpEntrance() = default;
  // Whether EnterSetUp would open the set-up now: a game root with its HUD and no fight entered or running.
  virtual bool CanEnterSetUp() const = 0;
  // The set-up for the squad of the data's fight type.
  virtual void EnterSetUp(FightData fightData) = 0;
  // A set-up is being entered or shown.
  virtual bool IsSetUpOpen() const = 0;
  // Stores `squad` for the open set-up's type and gives the board back; ignored (logged) with none open.
  virtual void LeaveSetUp(std::vector<std::int32_t> squad) = 0;
};
