#pragma once

#include <cstdint>
#include <memory>

#include "economy/currency/IEconomyStorage.h"
#include "economy/currency/IEnergyController.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "startup/foundation/Initializables.h"

// Reads and changes the energy entry of the economy storage. Once initialised it republishes a replaced
// model's energy through OnEnergyChangedEvent.
class EnergyController final : public IEnergyController, public IInitializable, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IEconomyStorage>;
  using Interfaces = engine::di::Implements<IEnergyController, IInitializable, engine::IDisposable>;

  explicit EnergyController(std::shared_ptr<IEconomyStorage> storage);

  engine::Event<const Analytics::Data::EnergyDetails&>& OnEnergyChanged() override {
    return _onEnergyChanged;
  }
  engine::Event<std::int32_t>& OnEnergyChangedEvent() override { return _onEnergyChangedEvent; }
  std::int32_t Energy() override;
  float EnergyCarrySeconds() const override { return _storage->EnergyCarrySeconds(); }
  void SetEnergyCarrySeconds(float value) override { _storage->SetEnergyCarrySeconds(value); }
  void SetEnergyWithoutNotify(std::int32_t value) override { _storage->SetEnergy(value); }
  void SetEnergy(std::int32_t value, const Analytics::Data::EnergyDetails* details) override;
  void AddEnergy(std::int32_t value, const CurrencyOpArgs* args) override;

  // Subscribes to the storage's model replacements.
  void Initialize() override;
  // Unsubscribes and drops every handler of OnEnergyChangedEvent.
  void Dispose() override;

 private:
  void OnModelUpdated();

  std::shared_ptr<IEconomyStorage> _storage;
  engine::Event<const Analytics::Data::EnergyDetails&> _onEnergyChanged;
  engine::Event<std::int32_t> _onEnergyChangedEvent;
  engine::SubscriptionToken _modelUpdated = 0;
};
