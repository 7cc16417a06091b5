#pragma once

#include <string_view>
#include <vector>

#include "features/offers/piggybank/PiggyBankData.h"

// The rows of the PiggyBank table. The rows handed out are the provider's own, read once and kept for its
// life, so a lookup copies nothing; null where the answer is false.
class IPiggyBankDataProvider {
 public:
  virtual ~IPiggyBankDataProvider() = default;
  virtual void Initialize() = 0;
  // False, with an error logged, while the table has no rows.
  virtual bool TryGetPiggyBankData(const std::vector<PiggyBankData>*& rows) = 0;
  // The first row of that OfferID; false for an empty id, no rows or no match.
  virtual bool TryGetPiggyBankDataByOfferId(std::string_view offerId, const PiggyBankData*& row) = 0;
};
