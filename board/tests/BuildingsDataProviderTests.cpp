/*
 * Checks how rows of the buildings table turn into kiosk, business and warehouse records. Most
 * tests pass handmade rows through Load, which also runs InitializeConfig, the step that builds
 * the records, and read stat values back with IntAt and BagAt. One test makes that step fail,
 * another reaches the provider through the installer and JSON text. The last reads the shipped
 * JSON files and compares buildings with the boards, goods and starting money.
 */
#include "board/BuildingsDataDataProvider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "board/BuildingsInstaller.h"
#include "board/ETileType.h"
#include "board/HeroData.h"
#include "board/MapsData.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "tests/support/OneTableConfigs.h"
#include "tests/support/SourceTree.h"

namespace buildings_data_provider_tests {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The table is passed with its type erased, as a shared pointer to const void, which still frees
// the vector correctly. An exception from InitializeConfig leaves through this function, and the
// caller then gets no provider.
std::shared_ptr<BuildingsDataDataProvider> Load(std::vector<BuildingsData> rows) {
  auto table = std::make_shared<const std::vector<BuildingsData>>(std::move(rows));
  auto provider = std::make_shared<BuildingsDataDataProvider>(
      std::make_shared<OneTableConfigs>(ERemoteConfigs::Buildings, std::shared_ptr<const void>(table)));
  provider->InitializeConfig();
  return provider;
}

// Five levels and three upgrade levels fit the rule the shipped table is held to: 1 + 2 * (3 - 1)
// = 5. Prices and stats keep the row type's defaults until a test sets them.
BuildingsData Row(std::string id, std::string goods = {}, std::string mobsters = {}) {
  BuildingsData row;
  row.ID = std::move(id);
  row.GoodsID = std::move(goods);
  row.MobsterIDs = std::move(mobsters);
  row.Levels = 5;
  row.UpgradeLevels = 3;
  return row;
}

// The stat must exist and have a value at that level. A value of another type makes std::get
// throw, so the helper checks the stat's type as well.
std::int32_t IntAt(const StatContainerBase* stat, int level) {
  return std::get<std::int32_t>(*stat->GetValue(level));
}
CurrencyContainer BagAt(const StatContainerBase* stat, int level) {
  return std::get<CurrencyContainer>(*stat->GetValue(level));
}

TEST(BuildingsDataProviderTest, TheFirstLetterOfTheIdGivesTheKind) {
  const auto buildings = Load({Row("T1_01"), Row("B1_01"), Row("S1_01"), Row("X1"), Row("t1_02")});
  struct Case {
    const char* id;
    bool kiosk, business, warehouse;
  };
  // The row is found for every id, while a record needs an upper-case T, B or S: "X1" and "t1_02"
  // have a row and no record.
  for (const Case& c : {Case{"T1_01", true, false, false}, Case{"B1_01", false, true, false},
                        Case{"S1_01", false, false, true}, Case{"X1", false, false, false},
                        Case{"t1_02", false, false, false}}) {
    SCOPED_TRACE(c.id);
    ASSERT_TRUE(buildings->GetBuildingsData(c.id));
    EXPECT_EQ(buildings->GetBuildingsData(c.id)->ID, c.id);
    EXPECT_EQ(buildings->GetKioskInfo(c.id) != nullptr, c.kiosk);
    EXPECT_EQ(buildings->GetBusinessInfo(c.id) != nullptr, c.business);
    EXPECT_EQ(buildings->GetWarehouseInfo(c.id) != nullptr, c.warehouse);
  }
}

TEST(BuildingsDataProviderTest, CommaListsKeepTheirEmptyEntries) {
  const auto buildings = Load({Row("S1_01", "kvass,,jeans"), Row("S1_02", ""), Row("T1_01", "kvass", ""),
                               Row("T1_02", "kvass", "gang_a,,gang_b"), Row("T1_03", "kvass", "gang_a")});
  // Splitting keeps the gap between two commas, and an empty goods text still gives one empty
  // entry. The kiosk's gang list differs: an empty text gives an empty list.
  EXPECT_THAT(buildings->GetWarehouseInfo("S1_01")->goods, ElementsAre("kvass", "", "jeans"));
  EXPECT_THAT(buildings->GetWarehouseInfo("S1_02")->goods, ElementsAre(""));
  EXPECT_THAT(buildings->GetKioskInfo("T1_01")->GangPresetIds, IsEmpty());
  EXPECT_THAT(buildings->GetKioskInfo("T1_02")->GangPresetIds, ElementsAre("gang_a", "", "gang_b"));
  EXPECT_THAT(buildings->GetKioskInfo("T1_03")->GangPresetIds, ElementsAre("gang_a"));
}

TEST(BuildingsDataProviderTest, AKioskRecordCarriesItsRowAndItsFiveStats) {
  BuildingsData row = Row("T1_01", "kvass", "gang_a");
  row.MobPowerFactor = 0.75f;
  row.BannerImageID = 4;
  row.CostRUB = 0;
  row.CostUSD = 500;
  row.StatExpStart = 10, row.StatExpMax = 50;
  // The dollar fees are filled so that the zero dollars expected below can't be explained by an
  // empty column.
  row.StatFeeRUBStart = 100, row.StatFeeRUBMax = 500, row.StatFeeUSDStart = 7, row.StatFeeUSDMax = 9;
  row.StatUpgradePriceRUBStart = 200, row.StatUpgradePriceRUBMax = 800;
  row.StatCapacityUpgStart = 10, row.StatCapacityUpgMax = 30;
  row.StatCapacityUpgRUBStart = 100, row.StatCapacityUpgRUBMax = 300;
  row.StatCapacityUpgUSDStart = 1, row.StatCapacityUpgUSDMax = 5;
  row.StatSalesUpgStart = 2, row.StatSalesUpgMax = 8;
  row.StatSalesUpgRUBStart = 50, row.StatSalesUpgRUBMax = 250;
  const auto buildings = Load({row});
  const auto kiosk = buildings->GetKioskInfo("T1_01");
  ASSERT_TRUE(kiosk);
  EXPECT_EQ(kiosk->goods, "kvass");
  EXPECT_FLOAT_EQ(kiosk->mobPowerFactor, 0.75f);
  EXPECT_EQ(kiosk->bannerImageID, 4);
  // Both price entries are kept, the zero one too.
  EXPECT_TRUE(kiosk->cost.Has(EItemType::RUB));
  EXPECT_EQ(kiosk->cost.Get(EItemType::RUB).amount, 0);
  EXPECT_EQ(kiosk->cost.Get(EItemType::USD).amount, 500);

  ASSERT_TRUE(kiosk->GetStat(EStatType::Exp) && kiosk->GetStat(EStatType::Fee) &&
              kiosk->GetStat(EStatType::UpgradePrice));
  // Capacity is not a plain level stat; it is reached through GetUpgradableStat, and the last
  // check shows the reverse for Fee.
  EXPECT_EQ(kiosk->GetStat(EStatType::Capacity), nullptr);
  EXPECT_EQ(IntAt(kiosk->GetStat(EStatType::Exp), 1), 10);
  // Values lie on a straight line from start to maximum: (50 - 10) / 4 = 10 a level, so level 3
  // gives 10 + 2 * 10 = 30.
  EXPECT_EQ(IntAt(kiosk->GetStat(EStatType::Exp), 3), 30);
  EXPECT_EQ(IntAt(kiosk->GetStat(EStatType::Exp), 5), 50);
  // Fees read the rouble columns only.
  EXPECT_EQ(BagAt(kiosk->GetStat(EStatType::Fee), 1), CurrencyContainer::RUB_USD(100, 0));
  EXPECT_EQ(BagAt(kiosk->GetStat(EStatType::Fee), 5), CurrencyContainer::RUB_USD(500, 0));
  // The upgrade price line ends one level before the top.
  EXPECT_EQ(BagAt(kiosk->GetStat(EStatType::UpgradePrice), 4), CurrencyContainer::RUB_USD(800, 0));

  // The concrete type is needed for maxLevel and GetUpgradePrice.
  const auto* capacity = dynamic_cast<const StatContainerUpgradableRange<std::int32_t>*>(
      kiosk->GetUpgradableStat(EStatType::Capacity));
  ASSERT_TRUE(capacity);
  // Comes from UpgradeLevels, which is 3, and not from the building's 5 levels. Level 2 is
  // therefore the midpoint, 10 + (30 - 10) / 2 = 20.
  EXPECT_EQ(capacity->maxLevel, 3);
  EXPECT_EQ(IntAt(capacity, 1), 10);
  EXPECT_EQ(IntAt(capacity, 2), 20);
  EXPECT_EQ(IntAt(capacity, 3), 30);
  // Three levels have two upgrades between them, so the price at level 1 is the start pair and at
  // level 2 already the maximum pair.
  EXPECT_EQ(capacity->GetUpgradePrice(1), CurrencyContainer::RUB_USD(100, 1));
  EXPECT_EQ(capacity->GetUpgradePrice(2), CurrencyContainer::RUB_USD(300, 5));
  const auto* sales = kiosk->GetUpgradableStat(EStatType::Sales);
  ASSERT_TRUE(sales);
  EXPECT_EQ(IntAt(sales, 3), 8);
  EXPECT_EQ(kiosk->GetUpgradableStat(EStatType::Fee), nullptr);
}

TEST(BuildingsDataProviderTest, ABusinessRecordHasItsPriceAndLevelStatsOnly) {
  BuildingsData row = Row("B1_01");
  row.CostRUB = 1500;
  row.BannerImageID = 2;
  row.StatFeeRUBStart = 150, row.StatFeeRUBMax = 750;
  // Filled on purpose: a business has no upgradable capacity even when its row has the numbers.
  row.StatCapacityUpgStart = 10, row.StatCapacityUpgMax = 30;
  // The provider is a temporary that is gone after this statement, so the record has to stay valid
  // without it.
  const auto business = Load({row})->GetBusinessInfo("B1_01");
  ASSERT_TRUE(business);
  EXPECT_EQ(business->price, CurrencyContainer::RUB_USD(1500, 0));
  EXPECT_EQ(business->bannerImageID, 2);
  EXPECT_EQ(BagAt(business->GetStat(EStatType::Fee), 5), CurrencyContainer::RUB_USD(750, 0));
  const auto* upgrade =
      dynamic_cast<const StatContainerRange<CurrencyContainer>*>(business->GetStat(EStatType::UpgradePrice));
  ASSERT_TRUE(upgrade);
  // The price line covers all five levels here, while a kiosk with as many levels reaches its
  // maximum price at level 4.
  EXPECT_EQ(upgrade->maxLevel, 5);
  EXPECT_EQ(business->GetUpgradableStat(EStatType::Capacity), nullptr);
}

TEST(BuildingsDataProviderTest, OneLevelGivesTheStartValuesAtEveryLevel) {
  BuildingsData row = Row("T1_01");
  // With one level there is no distance to spread the values over, so the maxima 99 and 400 must
  // not show, not even at levels 2 and 9, past the top.
  row.Levels = 1;
  row.StatExpStart = 12, row.StatExpMax = 99;
  row.StatFeeRUBStart = 40, row.StatFeeRUBMax = 400;
  const auto kiosk = Load({row})->GetKioskInfo("T1_01");
  for (const int level : {1, 2, 9}) {
    SCOPED_TRACE(level);
    EXPECT_EQ(IntAt(kiosk->GetStat(EStatType::Exp), level), 12);
    EXPECT_EQ(BagAt(kiosk->GetStat(EStatType::Fee), level), CurrencyContainer::RUB_USD(40, 0));
  }
}

TEST(BuildingsDataProviderTest, ARepeatedIdFailsTheConfigurationNamingIt) {
  // The two equal ids are kept apart by another row, so the check can't rest on comparing
  // neighbours.
  const auto table = std::make_shared<const std::vector<BuildingsData>>(
      std::vector<BuildingsData>{Row("B1_01"), Row("T1_02"), Row("T1_01"), Row("T1_02")});
  // Built without Load, because the provider is still examined after InitializeConfig has thrown.
  BuildingsDataDataProvider buildings(
      std::make_shared<OneTableConfigs>(ERemoteConfigs::Buildings, std::shared_ptr<const void>(table)));
  try {
    buildings.InitializeConfig();
    // FAIL returns from the test, so the checks after the catch block are reached when the
    // exception came.
    FAIL() << "a repeated id was accepted";
  } catch (const std::exception& e) {
    EXPECT_THAT(e.what(), HasSubstr("T1_02"));
  }
  // Businesses are indexed before kiosks, so theirs stand.
  EXPECT_TRUE(buildings.GetBusinessInfo("B1_01"));
  // T1_01 is not repeated itself, but it is not available either once indexing the kiosks has
  // failed.
  EXPECT_FALSE(buildings.GetKioskInfo("T1_01"));
}

TEST(BuildingsDataProviderTest, AnUnknownIdIsLoggedForTheRowAndSilentForTheRecords) {
  BuildingsData first = Row("T1_01");
  // Differs from the 5 that Row sets, so the check below reads this row's own value.
  first.Levels = 3;
  const auto buildings = Load({first, Row("B1_01")});
  // Starts after loading, so it counts messages from the lookups alone.
  engine::LogCapture log;
  EXPECT_EQ(buildings->GetBuildingsData("T1_01")->Levels, 3);
  EXPECT_FALSE(buildings->GetBuildingsData("T1_99"));
  EXPECT_FALSE(buildings->GetKioskInfo("T1_99"));
  // T1_01 exists as a kiosk; asking for it as a business gives nothing and logs nothing.
  EXPECT_FALSE(buildings->GetBusinessInfo("T1_01"));
  EXPECT_FALSE(buildings->GetWarehouseInfo("S1_01"));
  EXPECT_EQ(log.Count("[BuildingsDataDataProvider]: Can't find building data for T1_99"), 1u);
  // One line in total: the row lookup logged T1_99, and the three record lookups stayed silent.
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(BuildingsDataProviderTest, TheInstallerBindsOneProviderBehindBothInterfaces) {
  engine::di::Container container;
  // The table is given as JSON text here, so parsing is covered too. It is bound before the
  // provider that needs it is resolved.
  container.BindInstance(std::static_pointer_cast<IRemoteConfigs>(
      std::make_shared<OneTableConfigs>(ERemoteConfigs::Buildings, std::string(R"([{"ID":"T1_01"}])"))));
  container.Install<BuildingsInstaller>();
  const auto provider = container.Resolve<IBuildingsDataProvider>();
  const auto initializer = container.Resolve<IConfigDataProviderInitializer>();
  ASSERT_TRUE(provider && initializer);
  // Initialised through one interface and read through the other: with two separate objects the
  // kiosk would be missing.
  initializer->InitializeConfig();
  EXPECT_TRUE(provider->GetKioskInfo("T1_01"));
  container.Dispose();
}

// The baked table gives every kiosk, business and warehouse on the baked boards its record, sells only
// baked goods, covers each kiosk's top level and lets a first start buy a kiosk.
TEST(BuildingsDataProviderTest, TheShippedTableCoversEveryBuildingOnTheShippedBoards) {
  const std::string data = testing_support::ShippedDataFolder() + "/config/";
  // Buildings.json goes through the provider; the other three files are parsed directly, so the
  // comparison does not depend on their providers.
  const auto buildings = std::make_shared<BuildingsDataDataProvider>(std::make_shared<OneTableConfigs>(
      ERemoteConfigs::Buildings, engine::fs::ReadAllText(data + "Buildings.json")));
  ASSERT_NO_THROW(buildings->InitializeConfig());
  std::set<std::string> goods;
  for (const auto& row : engine::json::Parse(engine::fs::ReadAllText(data + "Goods.json")))
    goods.insert(row.at("ID").get<std::string>());
  // The first hero row holds the money a new game starts with.
  const engine::Json hero = engine::json::Parse(engine::fs::ReadAllText(data + "Hero.json")).at(0);
  const CurrencyContainer firstMoney = CurrencyContainer::RUB_USD(hero.at("Rubles").get<std::int32_t>(),
                                                                  hero.at("Dollars").get<std::int32_t>());

  for (const auto& map : engine::json::Parse(engine::fs::ReadAllText(data + "Maps.json"))) {
    const std::string district = map.at("Id").get<std::string>();
    SCOPED_TRACE(district);
    bool affordable = false;
    for (const std::string& id :
         BuildingsDataDataProvider::SplitKeepingEmpty(map.at("Values").get<std::string>())) {
      // The split keeps empty entries, and those name no building.
      if (id.empty()) continue;
      SCOPED_TRACE(id);
      switch (TileTypes::GetTileType(id)) {
        case ETileType::Trade: {
          const auto kiosk = buildings->GetKioskInfo(id);
          ASSERT_TRUE(kiosk);
          EXPECT_TRUE(goods.contains(kiosk->goods));
          const auto row = buildings->GetBuildingsData(id);
          // Capacity and sales each offer UpgradeLevels - 1 upgrades. With 3 upgrade levels that
          // is 2 + 2 = 4 steps above level 1, so the top level is 5.
          EXPECT_EQ(row->Levels, 1 + 2 * (row->UpgradeLevels - 1));
          EXPECT_GT(row->UpgradeLevels, 1);
          // Gathered over the whole ring, since one kiosk within reach is enough.
          affordable = affordable || firstMoney >= kiosk->cost;
          break;
        }
        case ETileType::Business:
          ASSERT_TRUE(buildings->GetBusinessInfo(id));
          // A single level would leave the business at its start values, with nothing to upgrade.
          EXPECT_GT(buildings->GetBuildingsData(id)->Levels, 1);
          break;
        case ETileType::Store: {
          const auto warehouse = buildings->GetWarehouseInfo(id);
          ASSERT_TRUE(warehouse);
          // An empty goods column would arrive here as one empty kind and be looked up like the
          // others.
          for (const std::string& kind : warehouse->goods) EXPECT_TRUE(goods.contains(kind)) << kind;
          break;
        }
        // Other tile types need no building record.
        default:
          break;
      }
    }
    // Starting money has to reach for a kiosk in the first district; later ones may cost more.
    if (district == "district_1") {
      EXPECT_TRUE(affordable);
    }
  }
}

}  // namespace buildings_data_provider_tests
