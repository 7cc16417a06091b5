#pragma once

#include <string>

// What the offers keep about the player's answers to them.
class IOfferInteractionsStorage {
 public:
  virtual ~IOfferInteractionsStorage() = default;
  // The last offer bought; empty when none.
  virtual std::string OfferIdBuy() const = 0;
  // The last offer shown but not bought; empty when none.
  virtual std::string OfferIdNonBuy() const = 0;
  // The shop row or offer just bought.
  virtual void SetOfferIdBuy(const std::string& offerId) = 0;
  // The offer just shown and not bought; empty clears it.
  virtual void SetOfferIdNonBuy(const std::string& offerId) = 0;
};
