#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/ILocalization.h"
#include "engine/di/Deps.h"
#include "ui/IHomeInteriorLocalizationProvider.h"

// The home's texts, each the localization of a fixed key. The short level and the furniture names are
// what other folders read through the UI kit's interface; the rest serve the home's own screens.
class HomeInteriorLocalizationProvider final : public IHomeInteriorLocalizationProvider {
 public:
  using Inject = engine::di::Deps<ILocalization>;
  using Interfaces = engine::di::Implements<IHomeInteriorLocalizationProvider>;
  static constexpr const char* LevelShortKey = "Main/level_short";
  static constexpr const char* FurnitureNamePrefix = "Main/furniture.name.";
  static constexpr const char* FurnitureDescriptionPrefix = "Main/furniture.desc.";

  explicit HomeInteriorLocalizationProvider(std::shared_ptr<ILocalization> localization)
      : localization_(std::move(localization)) {}

  std::string RoomNotCompletedPreviousLocalized() const { return Get("Main/room.not_completed_previous"); }
  std::string HintHomeZoomLocalized() const { return Get("Main/hint.home_zoom"); }
  std::string HintHomePanLocalized() const { return Get("Main/hint.home_pan"); }
  std::string MaxLocalized() const { return Get("Main/max"); }
  std::string BuyLocalized() const { return Get("Main/buy"); }
  std::string UpgradeLocalized() const { return Get("Main/upgrade"); }
  // A format text with two number placeholders: upgradeable now, and not at the maximum.
  std::string HomeUpgradeableCountLocalized() const { return Get("Main/home.upgradeable.count"); }
  std::string LevelShortLocalized() override { return Get(LevelShortKey); }
  std::string GetFurnitureName(std::int32_t furnitureId) override {
    return Get(FurnitureNamePrefix + std::to_string(furnitureId));
  }
  std::string GetFurnitureDescription(std::int32_t furnitureId) const {
    return Get(FurnitureDescriptionPrefix + std::to_string(furnitureId));
  }

 private:
  // The key itself without a localization.
  std::string Get(const std::string& key) const { return localization_ ? localization_->Get(key) : key; }

  std::shared_ptr<ILocalization> localization_;
};
