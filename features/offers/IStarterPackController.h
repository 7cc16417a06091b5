#pragma once

#include "features/offers/ISpecialOfferController.h"

class IStarterPackController : public virtual ISpecialOfferController {
 public:
  // Takes the stored starter-pack offer back from the player and hides its popup; nothing when none is
  // stored.
  virtual void Confiscate() = 0;
};
