#pragma once

#include <cstdint>
#include <string>

#include "engine/serialization/Record.h"

// One running offer: its id, its group when it started, and the purchases made during this run.
struct ActiveOfferModel {
  std::string Version = "1.40.0";
  std::string OfferID;
  std::string OfferGroupID;
  std::int32_t PurchaseCount = 0;

  DROMAK_RECORD(ActiveOfferModel, Version, OfferID, OfferGroupID, PurchaseCount)
};

DROMAK_TYPE(ActiveOfferModel, "Offers.ActiveOfferModel")
