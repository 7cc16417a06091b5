/*
 * Every public getter builds a key and hands it to Get, so the answer for a null localization
 * provider is decided in that one place.
 */
#include "worldmap/areas/DistrictAreaLocalizationProvider.h"

#include "core/ILocalization.h"

std::string DistrictAreaLocalizationProvider::Get(const std::string& key) {
  // With no provider the key itself comes back between hash signs: name index 3 gives
  // "#Maps_name/area.name.3#".
  return _localizationProvider ? _localizationProvider->Get(key) : "#" + key + "#";
}

std::string DistrictAreaLocalizationProvider::AreaNameFormatLocalized() { return Get(AreaNameFormatKey); }

std::string DistrictAreaLocalizationProvider::GetAreaNameLocalized(int mapIndex) {
  return Get(AreaNameKey + std::to_string(mapIndex));
}

std::string DistrictAreaLocalizationProvider::GetAreaDescLocalized(int mapIndex) {
  return Get(AreaDescKey + std::to_string(mapIndex));
}

std::string DistrictAreaLocalizationProvider::AreaCompleteLocalized() { return Get(AreaCompleteKey); }

std::string DistrictAreaLocalizationProvider::NewAreaTitleLocalized() { return Get(NewAreaTitleKey); }
