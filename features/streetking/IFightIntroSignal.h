#pragma once

#include "engine/Event.h"

// The game root's signal that a fight's intro began, as the league counts each fight's points from it.
class IFightIntroSignal {
 public:
  virtual ~IFightIntroSignal() = default;
  // Raised as each fight's intro starts; null while there is no game root.
  virtual engine::Event<>* FightIntroStarted() = 0;
};
