/*
 * Turns energy changes into a storage write followed by events. AddEnergy computes the new total
 * and hands it to SetEnergy, which floors, stores and notifies; the play event goes out last.
 * Initialize and Dispose bracket the subscription that announces a replaced model.
 */
#include "economy/currency/EnergyController.h"

#include <algorithm>
#include <utility>

#include "core/MEvent.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "engine/numeric/Math.h"
#include "core/playevents/PlayEvent.h"

EnergyController::EnergyController(std::shared_ptr<IEconomyStorage> storage) : _storage(std::move(storage)) {}

std::int32_t EnergyController::Energy() {
  return _storage->GetCurrency(EItemType::Energy).amount;
}

void EnergyController::SetEnergy(std::int32_t value, const Analytics::Data::EnergyDetails* details) {
  // With 3 stored, AddEnergy(-5) arrives here as -2 and 0 is stored.
  _storage->SetEnergy(std::max(0, value));
  if (details) _onEnergyChanged.Raise(*details);
  // Reads the amount back from the storage, so listeners get the floored value, not the argument.
  _onEnergyChangedEvent.Raise(Energy());
}

void EnergyController::AddEnergy(std::int32_t value, const CurrencyOpArgs* args) {
  // The sum saturates: an overflow must not wrap a full balance to zero.
  const std::int32_t sum = engine::Math::SaturatingAdd(Energy(), value);
  if (args) {
    Analytics::Data::EnergyDetails details;
    details.GetSpent = value > 0 ? "Get" : "Spend";
    details.MechanicName = args->MechanicNameText();
    details.MechanicDetail = args->MechanicDetailText();
    details.ObjectName = args->ObjectName;
    // The signed change, so a spend of 5 is reported as -5.
    details.EnergyCurrent = value;
    details.EnergyBalance = sum;
    SetEnergy(sum, &details);
  } else {
    SetEnergy(sum, nullptr);
  }
  PlayEvent_Collect collect;
  collect.entity = Collectable::Energy;
  collect.amount = value;
  MEvent::Trigger(collect);
}

void EnergyController::Initialize() {
  // A non-zero token means already subscribed; a second call must not make each replacement notify
  // twice.
  if (_modelUpdated) return;
  _modelUpdated = _storage->OnModelUpdated().Subscribe(this, &EnergyController::OnModelUpdated);
}

void EnergyController::Dispose() {
  // The token is zeroed as it is handed over, so a repeated Dispose doesn't unsubscribe again.
  if (_modelUpdated) _storage->OnModelUpdated().Unsubscribe(std::exchange(_modelUpdated, 0));
  _onEnergyChangedEvent.Clear();
}

void EnergyController::OnModelUpdated() {
  _onEnergyChangedEvent.Raise(Energy());
}
