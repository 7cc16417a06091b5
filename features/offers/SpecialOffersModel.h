#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/RewardContainer.h"
#include "engine/DateTime.h"
#include "engine/serialization/Record.h"

// The special offers' save: the active one-off offers, whether the starter pack was ever offered, and the
// throttle of the HUD's not-enough-currency offer.
struct SpecialOffersModel {
  std::string Version = "1.36.0";
  // One entry per active offer kind: the catalogue entries themselves, so that an offer is removed by identity.
  std::vector<std::shared_ptr<RewardContainer>> SpecialOffers;
  // When the not-enough-currency offer was last opened; the earliest date-time in a new save.
  engine::DateTime LastNotEnoughOffer = engine::DateTime::MinValue();
  // How many not-enough-currency offers were opened in a row.
  std::int32_t NotEnoughOfferStreak = 0;
  // Set once, when the starter pack is first activated.
  bool IsStarterPackOffered = false;

  DROMAK_RECORD(SpecialOffersModel, Version, SpecialOffers, LastNotEnoughOffer, NotEnoughOfferStreak,
                IsStarterPackOffered)
};

DROMAK_TYPE(SpecialOffersModel, "Offers.SpecialOffers.SpecialOffersModel")
