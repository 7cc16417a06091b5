#pragma once

#include "features/offers/ISpecialOfferController.h"

class IPremiumPackController : public virtual ISpecialOfferController {
 public:
  // Opens the premium pack offer; with `stopTime` the game pauses while it is open.
  virtual void Show(bool stopTime) = 0;
};
