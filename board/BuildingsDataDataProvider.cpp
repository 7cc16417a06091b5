/*
 * Turns the rows of the Buildings config into typed records and answers lookups by building id.
 * InitializeConfig fetches the table, sorts its rows into three lists by the first letter of their
 * ids, and hands each list to Index, which fills the matching map. The info getters read those
 * maps, while GetBuildingsData scans the raw rows. Before InitializeConfig has run, the maps are
 * empty and the table pointer is null, so the getters return null.
 */
#include "board/BuildingsDataDataProvider.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/Log.h"

namespace {

// A straight-line stat from level 1 to `levels`; currency kinds hold roubles with a zero dollar amount.
std::shared_ptr<const StatContainerBase> RangeStat(EStatType type, std::int32_t start, std::int32_t max,
                                                   std::int32_t levels) {
  // The stat kind alone decides the container's value type, so callers pass plain integers for
  // both sorts and the currency wrapping stays in this one place.
  if (StatValueTypeOf(type) == EStatValueType::CurrencyContainer) {
    auto stat = std::make_shared<StatContainerRange<CurrencyContainer>>(type);
    stat->range = {CurrencyContainer::RUB_USD(start, 0), CurrencyContainer::RUB_USD(max, 0)};
    stat->maxLevel = levels;
    return stat;
  }
  auto stat = std::make_shared<StatContainerRange<std::int32_t>>(type);
  stat->range = {start, max};
  stat->maxLevel = levels;
  return stat;
}

// An integer stat the player upgrades step by step, with its line of step prices.
std::shared_ptr<const StatContainerBase> UpgradableStat(EStatType type, std::int32_t start, std::int32_t max,
                                                        CurrencyContainer priceStart,
                                                        CurrencyContainer priceMax, std::int32_t levels) {
  auto stat = std::make_shared<StatContainerUpgradableRange<std::int32_t>>(type);
  stat->range = {start, max};
  stat->maxLevel = levels;
  stat->upgradePriceStart = std::move(priceStart);
  stat->upgradePriceMax = std::move(priceMax);
  return stat;
}

// The three plain stats span Levels, while the two upgradable ones span UpgradeLevels and take
// their step prices in roubles and dollars.
void BuildStats(const BuildingsData& row, BuildingStats& out) {
  out.stats[EStatType::Exp] = RangeStat(EStatType::Exp, row.StatExpStart, row.StatExpMax, row.Levels);
  out.stats[EStatType::Fee] = RangeStat(EStatType::Fee, row.StatFeeRUBStart, row.StatFeeRUBMax, row.Levels);
  out.stats[EStatType::UpgradePrice] = RangeStat(EStatType::UpgradePrice, row.StatUpgradePriceRUBStart,
                                                 row.StatUpgradePriceRUBMax, row.Levels);
  out.upgradableStats[EStatType::Capacity] = UpgradableStat(
      EStatType::Capacity, row.StatCapacityUpgStart, row.StatCapacityUpgMax,
      CurrencyContainer::RUB_USD(row.StatCapacityUpgRUBStart, row.StatCapacityUpgUSDStart),
      CurrencyContainer::RUB_USD(row.StatCapacityUpgRUBMax, row.StatCapacityUpgUSDMax), row.UpgradeLevels);
  out.upgradableStats[EStatType::Sales] = UpgradableStat(
      EStatType::Sales, row.StatSalesUpgStart, row.StatSalesUpgMax,
      CurrencyContainer::RUB_USD(row.StatSalesUpgRUBStart, row.StatSalesUpgUSDStart),
      CurrencyContainer::RUB_USD(row.StatSalesUpgRUBMax, row.StatSalesUpgUSDMax), row.UpgradeLevels);
}

// Takes the list by value so that the records can be moved out of it into the map.
template <class T, class MapT>
void Index(std::vector<std::shared_ptr<const T>> records, MapT& map, const char* kind) {
  // Filled aside and assigned only after the last record went in, so a repeated id leaves the
  // caller's map as it was.
  MapT built;
  for (auto& record : records) {
    // Copied before the record is moved from: the id is still needed as the key and for the error
    // text.
    const std::string id = record->ID;
    if (!built.emplace(id, std::move(record)).second)
      throw std::invalid_argument(fmt::format(
          "[BuildingsDataDataProvider] The {0} id {1} is repeated in config Buildings", kind, id));
  }
  map = std::move(built);
}

}  // namespace

std::vector<std::string> BuildingsDataDataProvider::SplitKeepingEmpty(std::string_view text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    // For "a,,b" the commas are found at 1 and 2, which gives "a", then an empty piece from 2 to
    // 2, then "b" as the rest from 3.
    const std::size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) {
      // After a trailing comma `start` equals the text's length; substr accepts that and yields
      // the last, empty entry.
      parts.emplace_back(text.substr(start));
      return parts;
    }
    parts.emplace_back(text.substr(start, comma - start));
    start = comma + 1;
  }
}

void BuildingsDataDataProvider::InitializeConfig() {
  _data = _remoteConfigs->GetData<std::vector<BuildingsData>>(ERemoteConfigs::Buildings);
  // Cleared before the table is checked, so that a missing config leaves no records from an
  // earlier call behind.
  kioskInfosMap.clear();
  businessInfosMap.clear();
  warehouseInfosMap.clear();
  if (!_data) {
    engine::Log::Error("[BuildingsDataDataProvider] Config Buildings is missing");
    return;
  }

  // The rows are gathered first and indexed after the loop, so the maps are untouched while rows
  // are still being read.
  std::vector<std::shared_ptr<const KioskInfo>> kiosks;
  std::vector<std::shared_ptr<const BusinessInfo>> businesses;
  std::vector<std::shared_ptr<const WarehouseInfo>> warehouses;
  for (const BuildingsData& row : *_data) {
    // The tests are case-sensitive and look at the first letter only. A row with another first
    // letter, or with an empty id, gets no record but can still be found through GetBuildingsData.
    if (row.ID.starts_with('S')) {
      auto warehouse = std::make_shared<WarehouseInfo>();
      warehouse->ID = row.ID;
      warehouse->bannerImageID = row.BannerImageID;
      // A warehouse gets its goods split into a list, one empty entry if the column is empty; a
      // kiosk keeps the same column as unsplit text.
      warehouse->goods = SplitKeepingEmpty(row.GoodsID);
      warehouses.push_back(std::move(warehouse));
      continue;
    }
    if (row.ID.starts_with('T')) {
      auto kiosk = std::make_shared<KioskInfo>();
      BuildStats(row, *kiosk);
      kiosk->ID = row.ID;
      kiosk->goods = row.GoodsID;
      kiosk->mobPowerFactor = row.MobPowerFactor;
      // Splitting an empty text would give one empty preset id, so the list is left alone when the
      // column is empty.
      if (!row.MobsterIDs.empty()) kiosk->GangPresetIds = SplitKeepingEmpty(row.MobsterIDs);
      kiosk->bannerImageID = row.BannerImageID;
      kiosk->cost = CurrencyContainer::RUB_USD(row.CostRUB, row.CostUSD);
      kiosks.push_back(std::move(kiosk));
    } else if (row.ID.starts_with('B')) {
      // A business row carries the upgrade-step columns too; its record has no place for them.
      auto business = std::make_shared<BusinessInfo>();
      BuildStats(row, *business);
      // BuildStats fills both stat maps for either kind of building; only the plain ones are kept
      // here.
      business->upgradableStats.clear();
      business->ID = row.ID;
      business->bannerImageID = row.BannerImageID;
      business->price = CurrencyContainer::RUB_USD(row.CostRUB, row.CostUSD);
      businesses.push_back(std::move(business));
    }
  }
  // The order matters when an id is repeated: a repeated business id throws before warehouses and
  // kiosks are indexed, a repeated kiosk id leaves the other two maps filled.
  Index(std::move(businesses), businessInfosMap, "business");
  Index(std::move(warehouses), warehouseInfosMap, "warehouse");
  Index(std::move(kiosks), kioskInfosMap, "kiosk");
}

std::shared_ptr<const BuildingsData> BuildingsDataDataProvider::GetBuildingsData(
    std::string_view buildingId) const {
  if (_data) {
    for (const BuildingsData& row : *_data)
      if (row.ID == buildingId) return std::shared_ptr<const BuildingsData>(_data, &row);
  }
  engine::Log::Error(fmt::format("[BuildingsDataDataProvider]: Can't find building data for {}", buildingId));
  return nullptr;
}

namespace {
template <class MapT>
auto Lookup(const MapT& map, std::string_view id) -> typename MapT::mapped_type {
  // The maps compare with std::less<>, so the view is looked up directly without building a
  // std::string.
  const auto found = map.find(id);
  // An unknown id gives null without a log entry, unlike GetBuildingsData, which reports it.
  return found == map.end() ? nullptr : found->second;
}
}  // namespace

std::shared_ptr<const KioskInfo> BuildingsDataDataProvider::GetKioskInfo(std::string_view kioskType) const {
  return Lookup(kioskInfosMap, kioskType);
}

std::shared_ptr<const BusinessInfo> BuildingsDataDataProvider::GetBusinessInfo(
    std::string_view businessType) const {
  return Lookup(businessInfosMap, businessType);
}

std::shared_ptr<const WarehouseInfo> BuildingsDataDataProvider::GetWarehouseInfo(
    std::string_view warehouseType) const {
  return Lookup(warehouseInfosMap, warehouseType);
}
