#pragma once

#include <functional>
#include <map>

#include "goals/IEventTriggersController.h"

// The least triggers controller until the live-ops calendar lands: only the game-enter and currency-not-
// enough listeners, which do nothing; every other type is reported as unsupported.
class EventTriggersController : public IEventTriggersController {
 public:
  EventTriggersController();
  void PublishTrigger(ETriggerType type) override;

 private:
  std::map<ETriggerType, std::function<void()>> _listeners;
};
