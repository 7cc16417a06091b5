/*
 * Builds description keys from enum member names and fetches their texts, so renaming a member of
 * either enum changes the key asked for and needs a matching localization entry.
 */
#include "economy/currency/ModifierStacksLocalizationProvider.h"

std::string ModifierStacksLocalizationProvider::DescKey(EModifierStackType modifierStackType) {
  return ModifierDescKey + engine::Enum::ToLowerString(modifierStackType);
}

// Extends the one-argument key, so a change to the prefix or to the type's name reaches both
// forms.
std::string ModifierStacksLocalizationProvider::DescKey(EModifierStackType modifierStackType,
                                                        ETransactionType transactionType) {
  return DescKey(modifierStackType) + "." + engine::Enum::ToLowerString(transactionType);
}

std::string ModifierStacksLocalizationProvider::GetModifierDescLocalized(
    EModifierStackType modifierStackType) {
  return localization_->Get(DescKey(modifierStackType));
}

std::string ModifierStacksLocalizationProvider::GetModifierDescLocalized(EModifierStackType modifierStackType,
                                                                         ETransactionType transactionType) {
  return localization_->Get(DescKey(modifierStackType, transactionType));
}
