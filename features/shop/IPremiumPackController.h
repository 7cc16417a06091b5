#pragma once

#include <string>

#include "features/offers/ISpecialOfferController.h"

class IPremiumPackController : public virtual ISpecialOfferController {
 public:
  // Whether the premium pack may be offered now.
  virtual bool IsConditionsSatisfied() const = 0;
  // Opens the premium pack's offer window; `stopTime` pauses the game while it shows.
  virtual void Show(bool stopTime) = 0;
  // The pack has read what it needs; its OfferId is final from then on.
  virtual bool IsReady() const = 0;
  // The shop offer row the pack sells through; empty while it sells none.
  virtual std::string OfferId() const = 0;
};
