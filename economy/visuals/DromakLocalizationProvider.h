#pragma once

#include <memory>
#include <string>

#include "board/IHeroStorage.h"
#include "characters/IDromakLocalizationProvider.h"
#include "core/ILocalization.h"
#include "engine/di/Deps.h"

// Least form until CharacterScreen exists. The names by their key rule, nothing cached. It stands with the
// item visuals, which show the names, since the hero's name follows the board's saved hero and characters/
// lies below the board.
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
