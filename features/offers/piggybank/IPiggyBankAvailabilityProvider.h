#pragma once

#include "engine/rx/Observable.h"
#include "features/offers/piggybank/PiggyBankData.h"

// Which piggy bank is current: the first row, in table order, whose open condition holds. Asked anew at
// every query; a bought row stays current, every caller checks the claim itself.
class IPiggyBankAvailabilityProvider {
 public:
  virtual ~IPiggyBankAvailabilityProvider() = default;
  // Published at the save pass at which the feature turns from unavailable to available.
  virtual engine::rx::Observable<engine::rx::Unit> OnFeatureBecomeAvailable() const = 0;
  // The current row, the table's own (kept for the provider's life); null when there is none.
  virtual bool IsFeatureAvailable(const PiggyBankData*& row) = 0;
  virtual void Initialize() = 0;
  virtual void Dispose() = 0;
};
