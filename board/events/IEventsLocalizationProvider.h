#pragma once

#include <string>
#include <string_view>

#include "board/events/GameEventTypes.h"

// The texts of the board events.
class IEventsLocalizationProvider {
 public:
  virtual ~IEventsLocalizationProvider() = default;
  virtual std::string LocalizeEvent(std::string_view eventLocalizationKey) = 0;
  // "Main/event." + the impact's name in lower case.
  virtual std::string GetLocalizedEventWithImpact(EGameEventImpact eventImpact) = 0;
};
