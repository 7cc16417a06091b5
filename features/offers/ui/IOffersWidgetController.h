#pragma once

#include <string>

#include "engine/Event.h"

// The HUD widgets of the running personal offers.
class IOffersWidgetController {
 public:
  virtual ~IOffersWidgetController() = default;
  // A tap on an offer's widget, with the offer id.
  virtual engine::Event<const std::string&>& OnOfferClicked() = 0;
};
