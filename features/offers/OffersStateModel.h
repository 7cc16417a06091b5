#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/serialization/Record.h"
#include "features/offers/ActiveOfferModel.h"

// The offers' save: the running offers, lifetime purchase counts, when each offer was first opened, and
// the ids never selected again.
struct OffersStateModel {
  std::string Version = "1.40.0";
  // In the order they started.
  std::vector<std::shared_ptr<ActiveOfferModel>> ActiveOffers;
  std::map<std::string, std::int32_t> OfferPurchaseCounts;
  // Set once per offer, never overwritten.
  std::map<std::string, engine::DateTime> OfferFirstOpenUtc;
  // No duplicates.
  std::vector<std::string> ExpiredOfferIds;

  DROMAK_RECORD(OffersStateModel, Version, ActiveOffers, OfferPurchaseCounts, OfferFirstOpenUtc, ExpiredOfferIds)
};

DROMAK_TYPE(OffersStateModel, "Offers.OffersStateModel")
