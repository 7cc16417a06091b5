#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/di/Deps.h"

// The HUD widgets of the running personal offers.
class IOffersWidgetController {
 public:
  virtual ~IOffersWidgetController() = default;
  // A tap on an offer's widget, with the offer id.
  virtual engine::Event<const std::string&>& OnOfferClicked() = 0;
};

// Least form until OffersWidgetController exists. There are no offer widgets, so no tap is ever raised.
class OffersWidgetControllerLeastForm final : public IOffersWidgetController {
 public:
  using Interfaces = engine::di::Implements<IOffersWidgetController>;

  engine::Event<const std::string&>& OnOfferClicked() override { return _onOfferClicked; }

 private:
  engine::Event<const std::string&> _onOfferClicked;
};
