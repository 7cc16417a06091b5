/*
 * Each setter changes the model through Edit and then calls InvokeOnChange, so listeners run after
 * the new value is in place.
 */
#include "economy/currency/EconomyStorage.h"

#include <memory>

// Creates the model on first use, so callers never meet a null one.
EconomyModel& EconomyStorage::Edit() {
  if (!Model) Model = std::make_shared<EconomyModel>();
  return *Model;
}

void EconomyStorage::SetEnergyCarrySeconds(float value) {
  Edit().EnergyCarrySeconds = value;
  InvokeOnChange();
}

void EconomyStorage::SetCurrency(Currency data) {
  Edit().Currencies.Set(data);
  InvokeOnChange();
}

void EconomyStorage::SetEnergy(std::int32_t value) {
  EconomyModel& model = Edit();
  model.Currencies.Set({model.Currencies.Get(EItemType::Energy).type, value});
  InvokeOnChange();
}
