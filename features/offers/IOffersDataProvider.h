#pragma once

#include <string>
#include <vector>

#include "features/offers/OfferConfigData.h"
#include "features/offers/OfferGroupConfigData.h"

// The offer groups and offers, read once at start; look-ups by store product and by group id.
class IOffersDataProvider {
 public:
  virtual ~IOffersDataProvider() = default;
  virtual bool IsReady() const = 0;
  // The rows with an id, in table order.
  virtual const std::vector<OfferGroupConfigData>& Groups() const = 0;
  virtual const std::vector<OfferConfigData>& Offers() const = 0;
  // The first row of the store product (exact, case-sensitive); false when not ready or for an empty id.
  virtual bool TryGetOfferBySku(const std::string& skuId, OfferConfigData& offer) const = 0;
  // The row's store price read with a decimal point; false (price 0) when it does not read so.
  virtual bool TryGetOfferPriceBySku(const std::string& skuId, float& price) const = 0;
  virtual bool TryGetGroup(const std::string& groupId, OfferGroupConfigData& group) const = 0;
};
