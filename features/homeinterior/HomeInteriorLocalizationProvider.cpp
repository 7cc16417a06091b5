#include "features/homeinterior/HomeInteriorLocalizationProvider.h"

#include "platform/ILocalization.h"

std::string HomeInteriorLocalizationProvider::LevelShortLocalized() {
  return localization_ ? localization_->Get(LevelShortKey) : std::string("{0}");
}
