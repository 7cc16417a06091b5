/*
 * Adapts the generic player-data storage to the balance interface. Reads and writes of currencies
 * go through Edit, which creates a missing model.
 */
#pragma once

#include <cstdint>

#include "economy/currency/EconomyModel.h"
#include "economy/currency/IEconomyStorage.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "playerdata/AbstractPlayerDataStorage.h"

// Holds and persists the balances. Before the first load it answers (and fills) a new model.
class EconomyStorage final : public AbstractPlayerDataStorage<EconomyModel>, public IEconomyStorage {
 public:
  using Interfaces = engine::di::Implements<IEconomyStorage, IPlayerDataStorage, engine::IDisposable>;

  engine::Event<>& OnModelUpdated() override { return AbstractPlayerDataStorage::OnModelUpdated(); }
  // Being const, this cannot create a model, so it answers 0 while there is none.
  float EnergyCarrySeconds() const override { return Model ? Model->EnergyCarrySeconds : 0.0f; }
  void SetEnergyCarrySeconds(float value) override;
  Currency GetCurrency(EItemType type) override { return Edit().Currencies.Get(type); }
  // The reference points into the current model; don't keep it across a model replacement.
  const CurrencyContainer::Dictionary& GetCurrencyValues() override { return Edit().Currencies.dict; }
  void SetCurrency(Currency data) override;
  void SetEnergy(std::int32_t value) override;

 private:
  EconomyModel& Edit();
};
