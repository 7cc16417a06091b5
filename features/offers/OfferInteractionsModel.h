#pragma once

#include <optional>
#include <string>

#include "engine/serialization/Record.h"

// What the offers keep of the player's answers to the shop's offers.
struct OfferInteractionsModel {
  std::string Version = "1.40.0";
  // The last additional shop offer shown and not bought; none in a new save, empty once such an offer was bought.
  std::optional<std::string> OfferIdNonBuy;
  // The shop row bought last; none in a new save.
  std::optional<std::string> OfferIdBuy;

  DROMAK_RECORD(OfferInteractionsModel, Version, OfferIdNonBuy, OfferIdBuy)
};

DROMAK_TYPE(OfferInteractionsModel, "Offers.OfferInteractionsModel")
