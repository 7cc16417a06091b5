#pragma once

#include "core/AppEvent.h"

// Published on the bus when an interior of the board scene is shown (true) or hidden (false).
class InteriorOpenEvent final : public AppEvent {
 public:
  bool isOpened = false;
};
