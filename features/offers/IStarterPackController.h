#pragma once

#include <string>

#include "engine/Event.h"
#include "features/offers/ISpecialOfferController.h"

// The one-off starter pack offer.
class IStarterPackController : public virtual ISpecialOfferController {
 public:
  // Raised when the offer's HUD widget becomes available, once per activation.
  virtual engine::Event<>& OnBecameAvailable() = 0;
  // Opens the popup, telling the analytics who opened it ("manual", "auto").
  virtual void ShowWithMechanicDetail(bool stopTime, const std::string& mechanicDetail) = 0;
};
