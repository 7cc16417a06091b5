#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ITimeProvider.h"
#include "engine/Event.h"
#include "features/offers/ActiveOfferModel.h"
#include "features/offers/OfferConfigData.h"

// Runs the timed personal offers: at most one per offer group, chosen in table order by its conditions,
// ended by its timer, its conditions or its purchase limit, with the group resting between offers.
class IOffersController {
 public:
  virtual ~IOffersController() = default;
  // Raised last in a start: the run is saved, its first opening recorded, its timer and the group's cooldown
  // running.
  virtual engine::Event<const ActiveOfferModel&>& OnOfferStarted() = 0;
  // Raised once the run left the save, before the next offer of its group is tried.
  virtual engine::Event<const ActiveOfferModel&>& OnOfferEnded() = 0;
  // Raised once the purchase was counted and the group's buy cooldown started, before a possible end.
  virtual engine::Event<const ActiveOfferModel&>& OnOfferPurchased() = 0;
  // The running offers of the save, in start order.
  virtual const std::vector<std::shared_ptr<ActiveOfferModel>>& ActiveOffers() const = 0;
  // Ends the expired and the no longer valid offers, then starts one for every empty group.
  virtual void RefreshOffers() = 0;
  virtual void CheckExpiredOffers() = 0;
  // The first running offer of that id; false (and null) when none runs.
  virtual bool TryGetActiveOffer(const std::string& offerId, std::shared_ptr<ActiveOfferModel>& offer) const = 0;
  // The live time left of the offer's timer; zero for an offer without one.
  virtual ITimeProvider::TimeLeft GetOfferTimeLeft(const std::string& offerId) = 0;
  // Counts one purchase of a running offer, once its product was paid; false when it does not run or its
  // lifetime limit is reached.
  virtual bool TryPurchaseOffer(const std::string& offerId) = 0;
  // Starts the offer whatever its conditions, limit and group cooldown, ending its group's running offers.
  virtual bool TryForceActivateOffer(const std::string& offerId) = 0;
  // The rows both active and sold in the shop, in table order.
  virtual std::vector<OfferConfigData> GetAvailableShopOffers() const = 0;
};
