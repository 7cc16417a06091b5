#pragma once

#include <string>
#include <string_view>

#include "engine/DateTime.h"
#include "engine/rx/Observable.h"
#include "features/offers/piggybank/PiggyBankModel.h"

// The piggy bank's save, one record per offer id. Readers never create a record; writers find the record
// or append one, mark the save changed and then publish the record on OnChanged.
class IPiggyBankStorage {
 public:
  virtual ~IPiggyBankStorage() = default;
  virtual engine::rx::Observable<PiggyBankOfferSave> OnChanged() const = 0;
  virtual int GetAccumulatedAmount(std::string_view offerId) const = 0;
  virtual int GetLastDisplayedAccumulatedCount(std::string_view offerId) const = 0;
  virtual void SetLastDisplayedAccumulatedCount(std::string_view offerId, int amount) = 0;
  virtual void SetAccumulatedAmount(std::string_view offerId, int amount) = 0;
  // Adds `delta`; a non-empty `currencyIfNew` is stored only while the record has no currency.
  virtual void AddAccumulatedAmount(std::string_view offerId, int delta, std::string_view currencyIfNew) = 0;
  virtual bool WasClaimed(std::string_view offerId) const = 0;
  virtual void SetClaimed(std::string_view offerId) = 0;
  virtual bool IsOnboardingShown() const = 0;
  virtual void SetOnboardingShown() = 0;
  virtual bool IsFeatureFirstOpened() const = 0;
  virtual void SetFeatureFirstOpened() = 0;
  virtual bool IsMilestone1CelebrationAnimShown(std::string_view offerId) const = 0;
  virtual void SetMilestone1CelebrationAnimShown(std::string_view offerId, bool value) = 0;
  virtual bool IsMilestone2CelebrationAnimShown(std::string_view offerId) const = 0;
  virtual void SetMilestone2CelebrationAnimShown(std::string_view offerId, bool value) = 0;
  virtual bool IsDiscountActivated(std::string_view offerId) const = 0;
  // Switches the discount on and owes its sale popup.
  virtual void SetDiscountActivated(std::string_view offerId) = 0;
  virtual bool IsDiscountPopupPendingShow(std::string_view offerId) const = 0;
  // Does nothing at all without a record or with the flag already clear.
  virtual void ClearDiscountPopupPendingShow(std::string_view offerId) = 0;
  // The stored first-use date at midnight UTC; without one stores the date of `utcNow` and answers the
  // moment itself. An empty id answers `utcNow` and stores nothing.
  virtual engine::DateTime GetOrSetFirstOpenedUtc(std::string_view offerId, engine::DateTime utcNow) = 0;
  virtual bool TryGetFirstOpenedUtc(std::string_view offerId, engine::DateTime& utc) const = 0;
};
