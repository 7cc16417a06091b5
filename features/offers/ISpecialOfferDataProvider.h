#pragma once

#include <memory>

#include "core/ESpecialOfferType.h"

struct RewardContainer;

// The reward catalogue's entry of a special offer.
class ISpecialOfferDataProvider {
 public:
  virtual ~ISpecialOfferDataProvider() = default;
  // The first catalogue entry of item type SpecialOffer whose first payload element names the kind (by
  // name or number); none without.
  virtual std::shared_ptr<const RewardContainer> GetSpecialOfferInfo(ESpecialOfferType type) const = 0;
};
