#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DateTime.h"
#include "features/offers/ActiveOfferModel.h"

// The saved state of the personal offers. The views are the save's own collections, so a kept view sees
// later changes; every change queues a save.
class IOffersStateStorage {
 public:
  virtual ~IOffersStateStorage() = default;
  virtual const std::vector<std::shared_ptr<ActiveOfferModel>>& ActiveOffers() const = 0;
  // Lifetime purchases per offer id (and per special-offers shop row).
  virtual const std::map<std::string, std::int32_t>& OfferPurchaseCounts() const = 0;
  virtual const std::map<std::string, engine::DateTime>& OfferFirstOpenUtc() const = 0;
  virtual const std::vector<std::string>& ExpiredOfferIds() const = 0;
  virtual void AddActiveOffer(std::shared_ptr<ActiveOfferModel> offer) = 0;
  // Removes that same object when it is there.
  virtual void RemoveActiveOffer(const std::shared_ptr<ActiveOfferModel>& offer) = 0;
  virtual void SetOfferPurchaseCount(const std::string& offerId, std::int32_t count) = 0;
  // Keeps an existing time.
  virtual void SetOfferFirstOpenUtcIfAbsent(const std::string& offerId, engine::DateTime firstOpenUtc) = 0;
  // True with the UTC time the offer was first opened; false when it never was.
  virtual bool TryGetOfferFirstOpenUtc(std::string_view offerId, engine::DateTime& firstOpenUtc) const = 0;
  // Nothing for an empty id or one listed already.
  virtual void MarkOfferExpired(const std::string& offerId) = 0;
  virtual void ClearOfferExpired(const std::string& offerId) = 0;
};
