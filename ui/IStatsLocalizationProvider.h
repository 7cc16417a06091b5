#pragma once

#include <string>

#include "core/playevents/EStatType.h"

// The stat texts: names of the stat rows, short stat labels and the upgrade button's max text.
class IStatsLocalizationProvider {
 public:
  virtual ~IStatsLocalizationProvider() = default;
  // "Main/upgrade.max".
  virtual std::string UpgradeMaxLocalized() = 0;
  // "Main/stat.name." followed by the member name as declared ("Main/stat.name.Fee").
  virtual std::string GetStatName(EStatType type) = 0;
  // "Main/stat." followed by the member name in lower case ("Main/stat.damage").
  virtual std::string GetStat(EStatType type) = 0;
};
