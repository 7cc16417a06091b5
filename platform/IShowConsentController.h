#pragma once

#include "engine/task/TaskFwd.h"

// The privacy consent message shown before analytics start.
class IShowConsentController {
 public:
  virtual ~IShowConsentController() = default;
  // Completes once the player pressed the agreement button; a popup closed any other way is shown again.
  virtual engine::Task<> ShowConsentMessage() = 0;
};
