/*
 * Builds localization keys from fixed prefixes and stat type names and looks them up.
 */
#include "board/stats/StatsLocalizationProvider.h"

#include "engine/Enum.h"
#include "core/ILocalization.h"

// Without a localization service the key itself is shown, as in "#Main/upgrade#".
std::string StatsLocalizationProvider::Get(const std::string& key) {
  return _localization ? _localization->Get(key) : "#" + key + "#";
}

std::string StatsLocalizationProvider::UpgradeMaxLocalized() { return Get(UpgradeMaxKey); }

std::string StatsLocalizationProvider::UpgradeLocalized() { return Get(UpgradeKey); }

std::string StatsLocalizationProvider::GetStatName(EStatType type) {
  return Get(StatNameKey + engine::Enum::ToString(type));
}

// Unlike GetStatName, this key takes the type's name in lower case.
std::string StatsLocalizationProvider::GetStat(EStatType type) {
  return Get(StatKey + engine::Enum::ToLowerString(type));
}
