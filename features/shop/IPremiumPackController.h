#pragma once

#include "features/offers/ISpecialOfferController.h"

class IPremiumPackController : public virtual ISpecialOfferController {
 public:
  // Whether the premium pack may be offered now.
  virtual bool IsConditionsSatisfied() const = 0;
  // Opens the premium pack's offer window; `stopTime` pauses the game while it shows.
  virtual void Show(bool stopTime) = 0;
};
