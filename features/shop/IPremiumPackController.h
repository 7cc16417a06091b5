#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/task/TaskFwd.h"
#include "features/offers/ISpecialOfferController.h"

class IPremiumPackController : public virtual ISpecialOfferController {
 public:
  // Raised when the offer becomes available, once per availability (the popup queue's announcement).
  virtual engine::Event<>& OnBecameAvailable() = 0;
  // The store product id of the pack's shop row once resolved; empty before.
  virtual std::string SubscriptionId() const = 0;
  // Whether the premium pack may be offered now.
  virtual bool IsConditionsSatisfied() const = 0;
  // Waits until the payment channel is ready, then resolves the pack's shop row and sets the offer up.
  virtual engine::Task<> WaitAndInitialize() = 0;
  // Opens the premium pack's offer window; `stopTime` pauses the game while it shows.
  void Show(bool stopTime) override = 0;
  // The pack has read what it needs; its OfferId is final from then on.
  virtual bool IsReady() const = 0;
  // The shop offer row the pack sells through; empty while it sells none.
  virtual std::string OfferId() const = 0;
};
