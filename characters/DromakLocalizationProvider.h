#pragma once

#include <memory>
#include <string>

#include "board/IHeroStorage.h"
#include "characters/IDromakLocalizationProvider.h"
#include "engine/di/Deps.h"
#include "core/ILocalization.h"

// Least form until the characters' screens land: the names by their key rule, nothing cached.
class DromakLocalizationProvider final : public IDromakLocalizationProvider {
 public:
  using Inject = engine::di::Deps<ILocalization, IHeroStorage>;

  DromakLocalizationProvider(std::shared_ptr<ILocalization> localization,
                             std::shared_ptr<IHeroStorage> heroStorage)
      : localization_(std::move(localization)), heroStorage_(std::move(heroStorage)) {}

  std::string GetDromakNameLocalizedById(std::int32_t id) override;

 private:
  std::shared_ptr<ILocalization> localization_;
  std::shared_ptr<IHeroStorage> heroStorage_;
};
