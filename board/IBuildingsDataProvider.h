#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/BuildingsData.h"
#include "ui/StatContainers.h"

// The stat tables of one building, by stat kind.
struct BuildingStats {
  std::map<EStatType, std::shared_ptr<const StatContainerBase>> stats;
  std::map<EStatType, std::shared_ptr<const StatContainerBase>> upgradableStats;

  // Null when the building has no table of that kind.
  const StatContainerBase* GetStat(EStatType type) const { return Find(stats, type); }
  const StatContainerBase* GetUpgradableStat(EStatType type) const { return Find(upgradableStats, type); }

 private:
  static const StatContainerBase* Find(
      const std::map<EStatType, std::shared_ptr<const StatContainerBase>>& tables, EStatType type) {
    const auto found = tables.find(type);
    return found == tables.end() ? nullptr : found->second.get();
  }
};

// A kiosk's building row: the goods it sells, its banner, the presets of its claim gang and its tables
// (Fee by level; Capacity and Sales by upgrade step).
struct KioskInfo : BuildingStats {
  std::string ID;
  std::string goods;
  std::int32_t bannerImageID = -1;
  std::vector<std::string> GangPresetIds;
};

// A business's building row: its banner and its tables (Fee by level; UpgradePrice, whose maxLevel is the
// business's top level).
struct BusinessInfo : BuildingStats {
  std::string ID;
  std::int32_t bannerImageID = -1;
};

// The building rows by tile id; none for an id without a row.
class IBuildingsDataProvider {
 public:
  virtual ~IBuildingsDataProvider() = default;
  virtual std::shared_ptr<const KioskInfo> GetKioskInfo(std::string_view tileID) const = 0;
  virtual std::shared_ptr<const BusinessInfo> GetBusinessInfo(std::string_view tileID) const = 0;
  virtual std::shared_ptr<const BuildingsData> GetBuildingsData(std::string_view tileID) const = 0;
};
