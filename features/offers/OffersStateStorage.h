#pragma once

#include "features/offers/IOffersStateStorage.h"

// Least form until OffersController exists. No offer was ever opened.
class OffersStateStorage final : public IOffersStateStorage {
 public:
  bool TryGetOfferFirstOpenUtc(std::string_view, engine::DateTime&) const override { return false; }
};
