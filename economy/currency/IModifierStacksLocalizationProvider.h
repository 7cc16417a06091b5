#pragma once

#include <string>

#include "economy/currency/ModifierStackInfoData.h"

// The texts that describe modifier stacks.
class IModifierStacksLocalizationProvider {
 public:
  virtual ~IModifierStacksLocalizationProvider() = default;
  // "Main/modifier.increase".
  virtual std::string ModifierIncreaseLocalized() = 0;
  // "Main/modifier.descrease".
  virtual std::string ModifierDescreaseLocalized() = 0;
  // "Main/modifier.desc." and the type's lower-case name ("Main/modifier.desc.feeincome").
  virtual std::string GetModifierDescLocalized(EModifierStackType modifierStackType) = 0;
  // The same, then "." and the directions' lower-case name ("Main/modifier.desc.goodsprice.buy").
  virtual std::string GetModifierDescLocalized(EModifierStackType modifierStackType,
                                               ETransactionType transactionType) = 0;
};
