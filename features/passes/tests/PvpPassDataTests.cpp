/*
 * Feeds JSON tables to the PvP pass config providers and checks what comes out: the level list of
 * a season, the two reward lines, the bonus row and the shop products. The fixture puts the main
 * and reward providers over fake configs and fake season parameters, with the combined provider on
 * top. A test fills `configs->tables`, calls `Load`, and then reads through `data`. The season id
 * is different: it may change between two reads without a new load. The last test leaves the
 * fixture aside and sends rows through the binary codecs and back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/codec/BinaryReader.h"
#include "engine/codec/BinaryWriter.h"
#include "features/passes/pvppass/PvpPassBinaryCodecs.h"
#include "features/passes/pvppass/PvpPassDataProvider.h"
#include "features/passes/pvppass/PvpPassMainDataProvider.h"
#include "features/passes/pvppass/PvpPassRewardDataProvider.h"
#include "features/passes/tests/PassTestSupport.h"
#include "features/passes/tests/PvpPassTestSupport.h"

namespace pvp_pass_data_tests {

// The two tables over a season whose event id the test sets.
class PvpPassDataTest : public ::testing::Test {
 protected:
  // Call it after the tables are filled: the providers take in the tables here, and a table
  // changed later needs another `InitializeConfig`. The two table providers go before the one
  // built on them.
  void Load() {
    main->InitializeConfig();
    rewards->InitializeConfig();
    data.InitializeConfig();
  }

  // Returns the `RequiredProgress` of each reward on one line, in order. The lines are held in a
  // named local so that the rewards stay alive through the loop; a bad line index throws from
  // `at`.
  std::vector<std::int32_t> Thresholds(std::int32_t line) {
    std::vector<std::int32_t> out;
    const std::vector<BattlePassLineSavingModel> lines = data.GetBattlePassLines();
    for (const auto& reward : lines.at(line).Rewards) out.push_back(reward.RequiredProgress);
    return out;
  }

  // Declaration order matters here: `main`, `rewards` and `data` are built from the members above
  // them. The providers share these pointers, so what a test changes in `configs` or `params` is
  // what they see.
  std::shared_ptr<pass_tests::TablesConfigs> configs = std::make_shared<pass_tests::TablesConfigs>();
  std::shared_ptr<pvp_pass_tests::FakeEventParams> params = std::make_shared<pvp_pass_tests::FakeEventParams>();
  std::shared_ptr<PvpPassMainDataProvider> main = std::make_shared<PvpPassMainDataProvider>(configs);
  std::shared_ptr<PvpPassRewardDataProvider> rewards = std::make_shared<PvpPassRewardDataProvider>(configs, params);
  PvpPassDataProvider data{main, rewards};
};

// The rows are deliberately out of order. Rows of equal level keep their table order: `s1_2`
// stands before `shared2` in the table and in the list, while `s2_1` stands after `shared1` in
// both.
TEST_F(PvpPassDataTest, ASeasonsLevelsAreItsOwnRowsAndTheSharedOnesSortedTogetherByLevel) {
  configs->tables[ERemoteConfigs::PvpPassRewards] = R"([
    {"EventId":"","Level":3,"Points":30,"RewardsFree":"shared3"},
    {"EventId":"s1","Level":2,"Points":20,"RewardsFree":"s1_2"},
    {"EventId":"","Level":1,"Points":10,"RewardsFree":"shared1"},
    {"EventId":"s2","Level":1,"Points":15,"RewardsFree":"s2_1"},
    {"EventId":"","Level":2,"Points":20,"RewardsFree":"shared2"},
    {"EventId":"","Level":0,"Points":5,"RewardsFree":"zero","BonusPoints":50,"BonusReward":"bonus"}])";
  Load();
  struct Case {
    bool hasData;
    const char* eventId;
    std::vector<std::string> freeIds;  // in level order
  };
  // Event ids match by exact case, so "S1" gets the shared rows alone. With `hasData` false the
  // fake returns a null run, and again the shared rows are what remains.
  const Case cases[] = {
      {true, "s1", {"shared1", "s1_2", "shared2", "shared3"}},
      {true, "S1", {"shared1", "shared2", "shared3"}},
      {true, "s2", {"shared1", "s2_1", "shared2", "shared3"}},
      {false, "s1", {"shared1", "shared2", "shared3"}},
      // Back to the first season: the list follows the id, not the first build.
      {true, "s1", {"shared1", "s1_2", "shared2", "shared3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.eventId) + (c.hasData ? "" : " without data"));
    params->hasData = c.hasData;
    params->run.EventId = c.eventId;
    std::vector<std::string> ids;
    for (const PvpPassLevelData& level : data.GetLevels()) ids.push_back(level.RewardsFree);
    EXPECT_EQ(ids, c.freeIds);
    // The maximum level is the length of the list, not the highest `Level` in it: season s1 has
    // four rows although its last one says level 3.
    EXPECT_EQ(data.GetMaxLevel(), static_cast<std::int32_t>(c.freeIds.size()));
  }
  // The level 0 row is no level but is the bonus row.
  EXPECT_EQ(data.GetBonusPoints(), 50);
  EXPECT_EQ(data.GetBonusReward(), "bonus");
}

TEST_F(PvpPassDataTest, TheLinesRunTheLevelsWithTheirRunningTotalsAndNormalisedIds) {
  // `Points` is the cost of a single level, while the lines carry the sum so far: 100, then 100 +
  // 150 = 250, then 250 + 250 = 500. The ids hold stray spaces and commas on purpose: " RUB_M , ,"
  // must come out as "RUB_M" and "a, b" as "a,b".
  configs->tables[ERemoteConfigs::PvpPassRewards] = R"([
    {"EventId":"","Level":1,"Points":100,"RewardsFree":" RUB_M , ,","RewardsPass":"USD_M"},
    {"EventId":"","Level":2,"Points":150,"RewardsFree":"Energy_M","RewardsPass":""},
    {"EventId":"","Level":3,"Points":250,"RewardsFree":"a, b","RewardsPass":" ,Big_Case_1"}])";
  Load();
  const std::vector<BattlePassLineSavingModel> lines = data.GetBattlePassLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(Thresholds(PvpPassLines::Free), (std::vector<std::int32_t>{100, 250, 500}));
  EXPECT_EQ(Thresholds(PvpPassLines::Premium), (std::vector<std::int32_t>{100, 250, 500}));
  const std::string freeIds[] = {"RUB_M", "Energy_M", "a,b"};
  // A level without a premium reward keeps its place with an empty id, so the same index means the
  // same level on both lines.
  const std::string premiumIds[] = {"USD_M", "", "Big_Case_1"};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lines[0].Rewards[i].Id, freeIds[i]);
    EXPECT_EQ(lines[1].Rewards[i].Id, premiumIds[i]);
    EXPECT_FALSE(lines[0].Rewards[i].IsClaimed);
  }
  // Lines built from the tables start with nothing claimed and neither line unlocked, since the
  // tables know nothing of the player.
  EXPECT_FALSE(lines[0].IsUnlocked);
  EXPECT_FALSE(lines[1].IsUnlocked);
}

TEST_F(PvpPassDataTest, TheBonusRowIsTheFirstFilledRowOfAnySeason) {
  // A filled row needs both points and a reward. The first row has 40 points but no reward, the
  // second a reward but 0 points, so the third wins with 300. It belongs to "other" although the
  // run is "pvp_season", and the fourth row comes too late.
  configs->tables[ERemoteConfigs::PvpPassRewards] = R"([
    {"EventId":"","Level":1,"Points":100,"BonusPoints":40,"BonusReward":""},
    {"EventId":"other","Level":0,"BonusPoints":0,"BonusReward":"nothing"},
    {"EventId":"other","Level":0,"BonusPoints":300,"BonusReward":"Big_Case_1"},
    {"EventId":"","Level":0,"BonusPoints":500,"BonusReward":"Common_Case_1"}])";
  Load();
  EXPECT_EQ(data.GetBonusPoints(), 300);
  EXPECT_EQ(data.GetBonusReward(), "Big_Case_1");
}

TEST_F(PvpPassDataTest, MainRowsAreReadByExactNameAndTheLaterRowWins) {
  // `PaylablePoints` appears twice, so 100 replaces 50. The lower-case row with 7 must not touch
  // that value; it is skipped with a log line.
  configs->tables[ERemoteConfigs::PvpPassMain] = R"([
    {"Name":"PaylablePoints","Value":50},
    {"Name":"paylablepoints","Value":7},
    {"Name":"PvpPassBasicIapId","Value":"pvppass_regular"},
    {"Name":"PvpPassPlusIapId","Value":"pvppass_plus"},
    {"Name":"PvpPassUpgradeIapId","Value":"pvppass_upgrade"},
    {"Name":"PaylablePoints","Value":100}])";
  // The capture starts before `Load` because the unknown row is reported while the table is read.
  engine::LogCapture log;
  Load();
  EXPECT_TRUE(log.Contains("[PvpPassMainDataProvider] Unknown PvpPassMain row 'paylablepoints'. Skipped.")) << log.Dump();
  EXPECT_EQ(data.GetPaylablePoints(), 100);

  const std::vector<ShopData> products = data.GetAllShopProducts();
  ASSERT_EQ(products.size(), 3u);
  const char* ids[] = {"pvppass_regular", "pvppass_plus", "pvppass_upgrade"};
  // Listed in the same order as `ids` and as the combined product list, so that one index compares
  // all three.
  const ShopData single[] = {data.GetPremiumShopData(), data.GetPassPlusShopData(), data.GetUpgradeShopData()};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(ids[i]);
    // The table's product id fills both `ID` and `Sku`; quantities stay 0 and `Args` stays empty.
    EXPECT_EQ(products[i].ID, ids[i]);
    EXPECT_EQ(products[i].Sku, ids[i]);
    EXPECT_EQ(products[i].ProductCurrency, EItemType::IAP);
    EXPECT_EQ(products[i].PriceCurrency, EItemType::IAP);
    EXPECT_TRUE(products[i].Enabled);
    EXPECT_EQ(products[i].ProductQuantity, 0);
    EXPECT_EQ(products[i].PriceQuantity, 0);
    EXPECT_EQ(products[i].ConsumeQuantity, 0);
    EXPECT_EQ(products[i].Args, "");
    EXPECT_EQ(single[i].Sku, ids[i]);
  }
}

// No table is set here, so `Load` has to get through without either of them, and the getters
// answer with zeros and empty values.
TEST_F(PvpPassDataTest, MissingTablesAreLoggedAndSellAndHoldNothing) {
  engine::LogCapture log;
  Load();
  EXPECT_TRUE(log.Contains("[PvpPassMainDataProvider] Config 'PvpPassMain' is missing. PVP pass will stay disabled."))
      << log.Dump();
  EXPECT_TRUE(
      log.Contains("[PvpPassRewardDataProvider] Config 'PvpPassRewards' is missing. PVP pass will stay disabled."))
      << log.Dump();
  EXPECT_EQ(data.GetPremiumShopData().Sku, "");
  EXPECT_EQ(data.GetPaylablePoints(), 0);
  EXPECT_TRUE(log.Contains("[PvpPassMainDataProvider] No value for 'PaylablePoints'.")) << log.Dump();
  EXPECT_EQ(data.GetMaxLevel(), 0);
  EXPECT_EQ(data.GetBonusPoints(), 0);
  // Both lines exist even without levels, so code that indexes them by line number still works.
  const auto lines = data.GetBattlePassLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[0].Rewards.empty());
  EXPECT_TRUE(lines[1].Rewards.empty());
}

TEST_F(PvpPassDataTest, AReloadedRewardTableReplacesTheCachedLevels) {
  configs->tables[ERemoteConfigs::PvpPassRewards] = R"([{"EventId":"","Level":1,"Points":10}])";
  Load();
  // This read comes before the table changes so that a level list has already been built and could
  // go stale.
  EXPECT_EQ(data.GetMaxLevel(), 1);
  configs->tables[ERemoteConfigs::PvpPassRewards] =
      R"([{"EventId":"","Level":1,"Points":10},{"EventId":"","Level":2,"Points":10}])";
  // Just the reward provider is initialised again. `data` must therefore pass the new list on
  // without being reloaded itself.
  rewards->InitializeConfig();
  EXPECT_EQ(data.GetMaxLevel(), 2);
}

TEST(PvpPassCodecsTest, RowsComeBackAsWritten) {
  // One value is a number and the other a string, as the `Value` column may hold either kind.
  const std::vector<PvpPassMainDataRaw> main{{"PaylablePoints", engine::Value(std::int64_t{100})},
                                             {"PvpPassPlusIapId", engine::Value("pvppass_plus")}};
  engine::BinaryWriter writer;
  PvpPassMainBinaryCodec codec;
  codec.Write(writer, &main);
  engine::BinaryReader reader(writer.Data());
  // `Read` gives back a pointer without the row type. The static cast checks nothing at run time,
  // so the type named here must be the one that the codec writes.
  const auto read = std::static_pointer_cast<const std::vector<PvpPassMainDataRaw>>(codec.Read(reader));
  ASSERT_EQ(read->size(), 2u);
  EXPECT_EQ((*read)[0].Value, main[0].Value);
  EXPECT_EQ((*read)[1].Value, main[1].Value);

  // The second row has an empty event id, level 0 and no level rewards, so empty strings and zeros
  // make the trip too.
  const std::vector<PvpPassRewardDataRaw> rows{{"pvp_season", 2, 150, "RUB_M", "USD_M", 0, ""},
                                               {"", 0, 0, "", "", 500, "Common_Case_1"}};
  engine::BinaryWriter rowWriter;
  PvpPassRewardBinaryCodec rowCodec;
  rowCodec.Write(rowWriter, &rows);
  engine::BinaryReader rowReader(rowWriter.Data());
  const auto back = std::static_pointer_cast<const std::vector<PvpPassRewardDataRaw>>(rowCodec.Read(rowReader));
  ASSERT_EQ(back->size(), 2u);
  EXPECT_EQ((*back)[0].EventId, "pvp_season");
  EXPECT_EQ((*back)[0].Points, 150);
  EXPECT_EQ((*back)[0].RewardsPass, "USD_M");
  EXPECT_EQ((*back)[1].BonusPoints, 500);
  EXPECT_EQ((*back)[1].BonusReward, "Common_Case_1");
}

}  // namespace pvp_pass_data_tests
