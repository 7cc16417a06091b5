/*
 * Declares the provider that answers modifier texts by building a key and handing it to the
 * injected ILocalization. It keeps no texts itself, so each call asks the localization again and
 * returns what that service gives at the time.
 */
#pragma once

#include <memory>
#include <string>

#include "economy/currency/IModifierStacksLocalizationProvider.h"
#include "engine/di/Deps.h"
#include "core/ILocalization.h"
#include "startup/foundation/Initializables.h"

class ModifierStacksLocalizationProvider final : public IModifierStacksLocalizationProvider,
                                                 public IInitializable {
 public:
  // A prefix, not a full key: the trailing dot is needed because DescKey appends the type's name
  // straight after it.
  static constexpr const char* ModifierDescKey = "Main/modifier.desc.";
  static constexpr const char* ModifierIncreaseKey = "Main/modifier.increase";
  static constexpr const char* ModifierDescreaseKey = "Main/modifier.descrease";

  using Inject = engine::di::Deps<ILocalization>;
  using Interfaces = engine::di::Implements<IModifierStacksLocalizationProvider, IInitializable>;

  explicit ModifierStacksLocalizationProvider(std::shared_ptr<ILocalization> localization)
      : localization_(std::move(localization)) {}

  // Empty because the constructor already supplies what the look-ups need; the override satisfies
  // IInitializable, which Interfaces lists.
  void Initialize() override {}

  std::string ModifierIncreaseLocalized() override { return localization_->Get(ModifierIncreaseKey); }
  std::string ModifierDescreaseLocalized() override { return localization_->Get(ModifierDescreaseKey); }
  std::string GetModifierDescLocalized(EModifierStackType modifierStackType) override;
  std::string GetModifierDescLocalized(EModifierStackType modifierStackType,
                                       ETransactionType transactionType) override;

  // The keys the two look-ups read.
  static std::string DescKey(EModifierStackType modifierStackType);
  static std::string DescKey(EModifierStackType modifierStackType, ETransactionType transactionType);

 private:
  std::shared_ptr<ILocalization> localization_;
};
