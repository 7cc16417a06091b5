/*
 * Looks up the short level text and the furniture names, answering a plain fallback text when
 * there is no localization to ask.
 */
#include "features/homeinterior/HomeInteriorLocalizationProvider.h"

#include "core/ILocalization.h"

std::string HomeInteriorLocalizationProvider::LevelShortLocalized() {
  return localization_ ? localization_->Get(LevelShortKey) : std::string("{0}");
}

std::string HomeInteriorLocalizationProvider::GetFurnitureName(std::int32_t furnitureId) {
  const std::string key = FurnitureNamePrefix + std::to_string(furnitureId);
  return localization_ ? localization_->Get(key) : key;
}
