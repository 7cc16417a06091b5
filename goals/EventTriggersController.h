#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "engine/Enum.h"

DROMAK_ENUM(ETriggerType, std::int32_t, GameEnter = 0, FightLose = 1, FightWin = 2, DistinctChange = 3,
            CurrencyNotEnough = 4)

class IEventTriggersController {
 public:
  virtual ~IEventTriggersController() = default;
  virtual void PublishTrigger(ETriggerType type) = 0;
};

// The least triggers controller until the live-ops calendar lands: only the game-enter and currency-not-
// enough listeners, which do nothing; every other type is reported as unsupported.
class EventTriggersController : public IEventTriggersController {
 public:
  EventTriggersController();
  void PublishTrigger(ETriggerType type) override;

 private:
  std::map<ETriggerType, std::function<void()>> _listeners;
};
