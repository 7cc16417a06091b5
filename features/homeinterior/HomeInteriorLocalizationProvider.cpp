#include "features/homeinterior/HomeInteriorLocalizationProvider.h"

#include "core/ILocalization.h"

std::string HomeInteriorLocalizationProvider::LevelShortLocalized() {
  return localization_ ? localization_->Get(LevelShortKey) : std::string("{0}");
}
