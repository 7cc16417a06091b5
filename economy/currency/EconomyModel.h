#pragma once

#include <string>

#include "economy/currency/CurrencyContainer.h"
#include "engine/serialization/Record.h"

// Every balance of the player, energy included (its `Energy` entry), and the seconds of a started
// energy regeneration period.
struct EconomyModel {
  std::string Version = "1.36.0";
  CurrencyContainer Currencies = CurrencyContainer::Zero();
  float EnergyCarrySeconds = 0;

  DROMAK_RECORD(EconomyModel, Version, Currencies, EnergyCarrySeconds)
};

DROMAK_TYPE(EconomyModel, "Economy.EconomyModel")
