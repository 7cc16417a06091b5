#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/di/Deps.h"

#include "ui/IHomeInteriorLocalizationProvider.h"
#include "core/ILocalization.h"

// Least form until InteriorManager exists. Of the home interior's texts only the short level format
// ("Main/level_short") and the furniture names ("Main/furniture.name." + id).
class HomeInteriorLocalizationProvider final : public IHomeInteriorLocalizationProvider {
 public:
  using Inject = engine::di::Deps<ILocalization>;
  using Interfaces = engine::di::Implements<IHomeInteriorLocalizationProvider>;
  static constexpr const char* LevelShortKey = "Main/level_short";
  static constexpr const char* FurnitureNamePrefix = "Main/furniture.name.";

  explicit HomeInteriorLocalizationProvider(std::shared_ptr<ILocalization> localization)
      : localization_(std::move(localization)) {}
  std::string LevelShortLocalized() override;
  std::string GetFurnitureName(std::int32_t furnitureId) override;

 private:
  std::shared_ptr<ILocalization> localization_;
};
