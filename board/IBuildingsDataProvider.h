#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/BuildingsData.h"
#include "economy/currency/CurrencyContainer.h"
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

// A kiosk's building record ("T" rows): the goods it sells, its banner, the presets and power factor of
// its claim gang, its price and its tables (Exp, Fee and UpgradePrice by level; Capacity and Sales by
// upgrade step).
struct KioskInfo : BuildingStats {
  std::string ID;
  std::string goods;
  float mobPowerFactor = 0;
  std::vector<std::string> GangPresetIds;
  std::int32_t bannerImageID = -1;
  CurrencyContainer cost;
};

// A business's building record ("B" rows): its banner, its price and its tables (Exp, Fee and
// UpgradePrice, whose maxLevel is the business's top level).
struct BusinessInfo : BuildingStats {
  std::string ID;
  std::int32_t bannerImageID = -1;
  CurrencyContainer price;
};

// A warehouse's building record ("S" rows): its banner and the goods it sells, the first being its main
// goods kind.
struct WarehouseInfo {
  std::string ID;
  std::int32_t bannerImageID = -1;
  std::vector<std::string> goods;
};

// The building records by building id, which is the board tile's id; none for an id without one.
class IBuildingsDataProvider {
 public:
  virtual ~IBuildingsDataProvider() = default;
  virtual std::shared_ptr<const BuildingsData> GetBuildingsData(std::string_view buildingId) const = 0;
  virtual std::shared_ptr<const KioskInfo> GetKioskInfo(std::string_view kioskType) const = 0;
  virtual std::shared_ptr<const BusinessInfo> GetBusinessInfo(std::string_view businessType) const = 0;
  virtual std::shared_ptr<const WarehouseInfo> GetWarehouseInfo(std::string_view warehouseType) const = 0;
};
