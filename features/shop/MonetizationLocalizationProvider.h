#pragma once

#include <memory>
#include <utility>

#include "engine/di/Deps.h"
#include "features/shop/IMonetizationLocalizationProvider.h"
#include "core/ILocalization.h"

class MonetizationLocalizationProvider final : public IMonetizationLocalizationProvider {
 public:
  using Inject = engine::di::Deps<ILocalization>;
  using Interfaces = engine::di::Implements<IMonetizationLocalizationProvider>;

  explicit MonetizationLocalizationProvider(std::shared_ptr<ILocalization> localization)
      : localization_(std::move(localization)) {}

  std::string NotEnoughLocalized() override { return localization_->Get(NotEnoughKey); }

 private:
  std::shared_ptr<ILocalization> localization_;
};
