#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/rx/Observable.h"
#include "features/premium/EPremiumSource.h"

// The premium entitlement: active while its end date lies after the game clock's now.
class IPremiumService {
 public:
  virtual ~IPremiumService() = default;
  // Premium has an end date later than the current game time.
  virtual bool IsActive() const = 0;
  // A renewing store subscription is past its renewal date and within its day of grace.
  virtual bool IsInRenewalWindow() const = 0;
  // The latest end date of the record and the per-product end dates; none when neither has one.
  virtual std::optional<engine::DateTime> EndUtc() const = 0;
  virtual EPremiumSource Source() const = 0;
  virtual bool AutoRenewing() const = 0;
  // The store subscription's product; empty for other sources.
  virtual std::string SubscriptionSku() const = 0;
  // The new activity, each time it differs from the last one announced.
  virtual engine::rx::Observable<bool> ActiveChanged() const = 0;
  // Checks the activity against the clock and announces a change.
  virtual void RefreshActive() = 0;
  // After every change of the entitlement.
  virtual engine::rx::Observable<engine::rx::Unit> Changed() const = 0;
  // A grant for one product until `endUtc`; never shortens premium. True when something was stored.
  // `computedFromClock`: the end was worked out from the game clock, not given by a store.
  virtual bool ApplyDate(EPremiumSource source, engine::DateTime endUtc, const std::string& sku, bool autoRenewing,
                         bool computedFromClock) = 0;
  // A grant known under several products (the first non-empty one names it).
  virtual bool ApplyDate(EPremiumSource source, engine::DateTime endUtc, const std::vector<std::string>& skus) = 0;
  virtual void Revoke() = 0;
};
