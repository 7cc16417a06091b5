#pragma once

#include <memory>
#include <utility>

#include "core/ILocalization.h"
#include "engine/di/Deps.h"
#include "ui/IMonetizationLocalizationProvider.h"

class MonetizationLocalizationProvider final : public IMonetizationLocalizationProvider {
 public:
  using Inject = engine::di::Deps<ILocalization>;
  using Interfaces = engine::di::Implements<IMonetizationLocalizationProvider>;

  explicit MonetizationLocalizationProvider(std::shared_ptr<ILocalization> localization)
      : localization_(std::move(localization)) {}

  std::string NotEnoughLocalized() override { return localization_->Get(NotEnoughKey); }
  std::string BuyLocalized() override { return localization_->Get(BuyKey); }
  std::string UpgradeLocalized() override { return localization_->Get(UpgradeKey); }
  std::string MaxLocalized() override { return localization_->Get(MaxKey); }
  std::string BuyGoodsLocalized() override { return localization_->Get(BuyGoodsKey); }

 private:
  std::shared_ptr<ILocalization> localization_;
};
