#pragma once

#include <functional>
#include <map>

#include "goals/IEventTriggersController.h"

// Least form until EventTriggersInstaller exists. Only the game-enter and currency-not-enough listeners,
// which do nothing; every other type is reported as unsupported.
class EventTriggersController : public IEventTriggersController {
 public:
  EventTriggersController();
  void PublishTrigger(ETriggerType type) override;

 private:
  std::map<ETriggerType, std::function<void()>> _listeners;
};
