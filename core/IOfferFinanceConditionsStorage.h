#pragma once

#include <cstdint>
#include <vector>

// What the offers keep about the player's store purchases.
class IOfferFinanceConditionsStorage {
 public:
  virtual ~IOfferFinanceConditionsStorage() = default;
  // The average price of the last three store purchases.
  virtual float AvgCheck() const = 0;
  // The highest price of a store purchase.
  virtual float MaxCheck() const = 0;
  virtual std::int32_t DaysAfterLastPurchase() const = 0;
  virtual bool IsFirstPurchaseMade() const = 0;
  // The prices of the latest purchases, oldest first.
  virtual const std::vector<float>& RecentPurchaseChecks() const = 0;
  // Every setter queues a save, even when the value is unchanged.
  virtual void SetAvgCheck(float value) = 0;
  virtual void SetMaxCheck(float value) = 0;
  virtual void SetDaysAfterLastPurchase(std::int32_t value) = 0;
  virtual void SetIsFirstPurchaseMade(bool value) = 0;
  // Keeps a copy.
  virtual void SetRecentPurchaseChecks(const std::vector<float>& checks) = 0;
};
