#pragma once

#include <cstdint>

#include "engine/Enum.h"

// The play moments that start event triggers: entering the game, a fight lost or won, a district change
// and a price the player cannot pay.
DROMAK_ENUM(ETriggerType, std::int32_t, GameEnter = 0, FightLose = 1, FightWin = 2, DistinctChange = 3,
            CurrencyNotEnough = 4)

class IEventTriggersController {
 public:
  virtual ~IEventTriggersController() = default;
  virtual void PublishTrigger(ETriggerType type) = 0;
};
