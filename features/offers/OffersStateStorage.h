#pragma once

#include "features/offers/IOffersStateStorage.h"

// The least form until the offers land: no offer was ever opened.
class OffersStateStorage final : public IOffersStateStorage {
 public:
  bool TryGetOfferFirstOpenUtc(std::string_view, engine::DateTime&) const override { return false; }
};
