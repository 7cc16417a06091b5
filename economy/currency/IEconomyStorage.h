#pragma once

#include <cstdint>

#include "economy/currency/Currency.h"
#include "economy/currency/CurrencyContainer.h"
#include "engine/Event.h"

// The saved balances. Balances change only through Economy, energy only through IEnergyController;
// this storage is what they write. Every write queues the model for saving; reads that insert a zero
// entry for a missing type do not.
class IEconomyStorage {
 public:
  virtual ~IEconomyStorage() = default;
  // Raised after a loaded or restored model replaced the current one.
  virtual engine::Event<>& OnModelUpdated() = 0;
  virtual float EnergyCarrySeconds() const = 0;
  virtual void SetEnergyCarrySeconds(float value) = 0;
  // A missing type is inserted with amount 0.
  virtual Currency GetCurrency(EItemType type) = 0;
  // The live entries, in their order.
  virtual const CurrencyContainer::Dictionary& GetCurrencyValues() = 0;
  virtual void SetCurrency(Currency data) = 0;
  // Any value, unclamped.
  virtual void SetEnergy(std::int32_t value) = 0;
};
