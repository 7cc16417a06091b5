#pragma once

#include "goals/IEventTriggersController.h"

// Reacts to one play moment published through the event triggers controller.
class ITriggerListener {
 public:
  virtual ~ITriggerListener() = default;
  virtual ETriggerType TriggerType() const = 0;
  virtual void OnTriggered() = 0;
};
