#pragma once

#include <cstdint>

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
};
