#pragma once

#include <string_view>

#include "engine/DateTime.h"

// The saved state of the personal offers.
class IOffersStateStorage {
 public:
  virtual ~IOffersStateStorage() = default;
  // True with the UTC time the offer was first opened; false when it never was.
  virtual bool TryGetOfferFirstOpenUtc(std::string_view offerId, engine::DateTime& firstOpenUtc) const = 0;
};
