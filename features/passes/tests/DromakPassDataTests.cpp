/*
 * Checks how the pass's config tables become settings, seasons and reward lines, and how its save,
 * binary codecs and UI conditions behave. DataTest joins the main, season and reward providers
 * under one facade and runs them on a virtual clock, since the current season selects which reward
 * rows count. A test writes JSON into the tables, calls Load and then asks the facade. The
 * storage, codec and UI tests need none of this and build their own objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "engine/LogCapture.h"
#include "engine/TimeSource.h"
#include "engine/codec/BinaryReader.h"
#include "engine/codec/BinaryWriter.h"
#include "features/passes/dromakpass/DromakPassBinaryCodecs.h"
#include "features/passes/dromakpass/DromakPassDataProvider.h"
#include "features/passes/dromakpass/DromakPassMainDataProvider.h"
#include "features/passes/dromakpass/DromakPassRewardDataProvider.h"
#include "features/passes/dromakpass/DromakPassSeasonDataProvider.h"
#include "features/passes/dromakpass/DromakPassStorage.h"
#include "features/passes/dromakpass/DromakPassUIConditionsChecker.h"
#include "features/passes/tests/PassTestSupport.h"

namespace dromak_pass_data_tests {

using engine::DateTime;
using engine::DateTimeKind;

DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return DateTime(y, mo, d, h, mi, s, 0, DateTimeKind::Utc);
}

// The four tables over a virtual game clock.
class DataTest : public ::testing::Test {
 protected:
  // The time source is global, so the destructor puts the real one back; without that, later tests
  // would run on this fixture's clock.
  DataTest() {
    TimeManager::ResetForTests();
    engine::TimeSource::Set(clock);
    clock->SetUtcNow(Utc(2026, 2, 1));
  }
  ~DataTest() override {
    engine::TimeSource::ResetToReal();
    TimeManager::ResetForTests();
  }

  // Reads whatever the tables hold at this moment. Call it after filling them, and after creating
  // a LogCapture if the messages of loading are to be checked.
  void Load() {
    main->InitializeConfig();
    seasons->InitializeConfig();
    rewards->InitializeConfig();
  }

  std::shared_ptr<engine::VirtualTimeSource> clock = std::make_shared<engine::VirtualTimeSource>();
  std::shared_ptr<pass_tests::TablesConfigs> configs = std::make_shared<pass_tests::TablesConfigs>();
  std::shared_ptr<DromakPassMainDataProvider> main = std::make_shared<DromakPassMainDataProvider>(configs);
  std::shared_ptr<DromakPassSeasonDataProvider> seasons = std::make_shared<DromakPassSeasonDataProvider>(configs);
  std::shared_ptr<DromakPassRewardDataProvider> rewards =
      std::make_shared<DromakPassRewardDataProvider>(configs, seasons);
  // Takes no season provider of its own; the season reaches it through the reward provider.
  DromakPassDataProvider data{main, rewards};
};

// Names must match exactly, so dailyQuestLimit with a small d is logged and its value is lost. A
// repeated name takes the later row, so 150 replaces 100. The text "500" converts to a number,
// while "five" does not and falls back to 0 with a log.
TEST_F(DataTest, MainValuesAreReadByExactNameInTheKindAsked) {
  configs->tables[ERemoteConfigs::DromakPassMain] = R"([
    {"Name":"PaylableDromakPassExp","Value":100},
    {"Name":"dailyQuestLimit","Value":3},
    {"Name":"PassPlusExpBoost","Value":0.25},
    {"Name":"PassPlusExpBonus","Value":"500"},
    {"Name":"WeeklyQuestLimit","Value":"five"},
    {"Name":"DromakPassBasicIapId","Value":"dromakpass_regular"},
    {"Name":"DromakPassPlusIapId","Value":"dromakpass_plus"},
    {"Name":"DromakPassUpgradeIapId","Value":"dromakpass_upgrade"},
    {"Name":"PaylableDromakPassExp","Value":150}])";
  engine::LogCapture log;
  Load();
  EXPECT_TRUE(log.Contains("Error parse name: dailyQuestLimit to EDromakPassMainType")) << log.Dump();
  EXPECT_EQ(data.GetPaylableBPexp(), 150);
  EXPECT_FLOAT_EQ(data.GetPassPlusExpBoost(), 0.25f);
  EXPECT_EQ(data.GetPassPlusExpBonus(), 500);
  // The misspelled row did not fill this setting, so it reads as 0 and the log names the setting
  // that has no value.
  EXPECT_EQ(data.GetDailyQuestLimit(), 0);
  EXPECT_TRUE(log.Contains("[DromakPassMainDataProvider] No value for 'DailyQuestLimit'.")) << log.Dump();
  EXPECT_EQ(data.GetWeeklyQuestLimit(), 0);
  EXPECT_TRUE(log.ContainsPart("[DromakPassMainDataProvider] Cannot convert 'five' (System.String) to System.Int32 "
                               "for 'WeeklyQuestLimit'"))
      << log.Dump();

  // The product order is fixed: regular, plus, upgrade. Each table id serves as both the ID and
  // the Sku, and the price is 0 in IAP currency.
  const std::vector<ShopData> products = data.GetAllShopProducts();
  ASSERT_EQ(products.size(), 3u);
  const char* ids[] = {"dromakpass_regular", "dromakpass_plus", "dromakpass_upgrade"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(ids[i]);
    EXPECT_EQ(products[i].ID, ids[i]);
    EXPECT_EQ(products[i].Sku, ids[i]);
    EXPECT_EQ(products[i].PriceCurrency, EItemType::IAP);
    EXPECT_EQ(products[i].ProductCurrency, EItemType::IAP);
    EXPECT_EQ(products[i].PriceQuantity, 0);
    EXPECT_TRUE(products[i].Enabled);
  }
}

// An empty table is not fatal: numbers read as 0 and product ids as empty text, and the log says
// that the table has no rows.
TEST_F(DataTest, AnEmptyMainTableLeavesEverySettingAtItsDefaultWithItsLog) {
  configs->tables[ERemoteConfigs::DromakPassMain] = "[]";
  engine::LogCapture log;
  Load();
  EXPECT_TRUE(log.ContainsPart("[DromakPassMainDataProvider] The DromakPassMain table is empty")) << log.Dump();
  EXPECT_EQ(data.GetUnlockCondition(), 0);
  EXPECT_EQ(data.GetPremiumShopData().Sku, "");
}

TEST_F(DataTest, TheCurrentSeasonHoldsFromItsStartToItsEndInclusiveAndTheEarlierRowWinsAnOverlap) {
  // The first row has a start date that cannot be parsed. Its end date would cover all the moments
  // tested, yet it is never chosen. The rows spring and late overlap throughout May.
  configs->tables[ERemoteConfigs::DromakPassSeasons] = R"([
    {"EventID":"broken","StartDate":"someday","EndDate":"2026-12-31 23:59:59","RewardsGroupID":"g"},
    {"EventID":"spring","StartDate":"2026-03-01 00:00:00","EndDate":"2026-05-31 23:59:59","RewardsGroupID":"g"},
    {"EventID":"late","StartDate":"2026-05-01 00:00:00","EndDate":"2026-08-31 23:59:59","RewardsGroupID":"g"}])";
  Load();
  struct Case {
    DateTime now;
    const char* season;  // null for none
  };
  // The second before the start has no season and the start itself has one. On 15 May both rows
  // fit and spring wins as the earlier row; it still holds in its last second, and late takes over
  // on 1 June.
  const Case cases[] = {
      {Utc(2026, 2, 28, 23, 59, 59), nullptr}, {Utc(2026, 3, 1), "spring"}, {Utc(2026, 5, 15), "spring"},
      {Utc(2026, 5, 31, 23, 59, 59), "spring"}, {Utc(2026, 6, 1), "late"},  {Utc(2026, 9, 1), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now.ToString("u", engine::CultureInfo::Invariant()));
    // The clock moves without another Load, so the season must be worked out at the time of each
    // call and not kept from loading.
    clock->SetUtcNow(c.now);
    const auto season = seasons->GetCurrentSeason();
    EXPECT_EQ(season.has_value(), c.season != nullptr);
    EXPECT_EQ(seasons->HasActiveSeason(), c.season != nullptr);
    // Guards the dereference: if the check above has failed, the test goes on to the next case
    // without reading an empty optional.
    if (season && c.season) {
      EXPECT_EQ(season->EventID, c.season);
    }
  }
  DateTime parsed;
  EXPECT_TRUE(DromakPassSeasonDataProvider::TryParseDate("2026-03-01T10:30:00Z", parsed));
  EXPECT_EQ(parsed, Utc(2026, 3, 1, 10, 30));
  EXPECT_FALSE(DromakPassSeasonDataProvider::TryParseDate("", parsed));
  // A failed parse resets the out value, so the date of the successful call before it does not
  // linger.
  EXPECT_EQ(parsed, DateTime());
}

// The rows are out of order on purpose. Sorted by level they cost 10, 20 and 30, which add up to
// required progress of 10, 30 and 60. The row of the other group, with its 999, must not enter the
// sum.
TEST_F(DataTest, TheLineTemplateRunsTheSeasonLevelsInLevelOrderWithRunningTotals) {
  configs->tables[ERemoteConfigs::DromakPassSeasons] =
      R"([{"EventID":"s","StartDate":"2026-01-01 00:00:00","EndDate":"2026-12-31 23:59:59","RewardsGroupID":"g"}])";
  configs->tables[ERemoteConfigs::DromakPassRewards] = R"([
    {"RewardsGroupID":"g","Level":3,"BPexp":30,"RewardsFree":"RUB_L","RewardsPass":"USD_L"},
    {"RewardsGroupID":"other","Level":1,"BPexp":999,"RewardsFree":"X","RewardsPass":"X"},
    {"RewardsGroupID":"g","Level":0,"BonusEventID":1,"BonusBPexp":500,"BonusReward":"Common_Case_1"},
    {"RewardsGroupID":"g","Level":1,"BPexp":10,"RewardsFree":"RUB_S","RewardsPass":""},
    {"RewardsGroupID":"g","Level":2,"BPexp":20,"RewardsFree":"RUB_M","RewardsPass":"USD_M"}])";
  Load();
  const auto lines = data.GetBattlePassLines();
  ASSERT_EQ(lines.size(), 2u);
  std::vector<std::int32_t> required;
  std::vector<std::string> free, pass;
  for (std::size_t i = 0; i < lines[0].Rewards.size(); ++i) {
    required.push_back(lines[0].Rewards[i].RequiredProgress);
    // Both lines share the same thresholds, index by index, so one progress value serves both.
    EXPECT_EQ(lines[1].Rewards[i].RequiredProgress, lines[0].Rewards[i].RequiredProgress);
    free.push_back(lines[0].Rewards[i].Id);
    pass.push_back(lines[1].Rewards[i].Id);
  }
  EXPECT_EQ(required, (std::vector<std::int32_t>{10, 30, 60}));
  EXPECT_EQ(free, (std::vector<std::string>{"RUB_S", "RUB_M", "RUB_L"}));
  // A level without a pass reward keeps its place with an empty id. Dropping it would shift the
  // later rewards against the free line.
  EXPECT_EQ(pass, (std::vector<std::string>{"", "USD_M", "USD_L"}));
  // The template leaves even the free line locked; unlocking it is left to whoever starts the
  // pass.
  EXPECT_FALSE(lines[0].IsUnlocked);
  EXPECT_EQ(data.GetMaxLevel(), 3);
  EXPECT_EQ(data.GetBonusBPexp(), 500);
  EXPECT_EQ(data.GetBonusReward(), "Common_Case_1");
  // The count covers the three levels and the bonus row of the current group. The bonus row has
  // level 0, but asking for level 0 as a level gives nothing.
  EXPECT_EQ(rewards->GetAllRewardData().size(), 4u);
  ASSERT_TRUE(data.GetLevelData(2));
  EXPECT_EQ(data.GetLevelData(2)->RewardsPass, "USD_M");
  EXPECT_FALSE(data.GetLevelData(0));
}

// Levels 1, 2 and 5 give three rewards but a maximum of 5. The maximum is a level number, so it
// must not be used as the count of rewards or as an index into them.
TEST_F(DataTest, LevelNumbersWithGapsGiveOneRewardPerRowAndTheLargestNumberAsMax) {
  configs->tables[ERemoteConfigs::DromakPassSeasons] =
      R"([{"EventID":"s","StartDate":"2026-01-01 00:00:00","EndDate":"2026-12-31 23:59:59","RewardsGroupID":""}])";
  configs->tables[ERemoteConfigs::DromakPassRewards] = R"([
    {"Level":1,"BPexp":10,"RewardsFree":"A"},{"RewardsGroupID":"g","Level":2,"BPexp":10,"RewardsFree":"X"},
    {"Level":2,"BPexp":10,"RewardsFree":"B"},{"Level":5,"BPexp":10,"RewardsFree":"C"}])";
  Load();
  // The season without a group takes the rows without one.
  EXPECT_EQ(data.GetBattlePassLines().at(0).Rewards.size(), 3u);
  EXPECT_EQ(data.GetMaxLevel(), 5);
  // The table has no bonus row here, so the bonus reads as 0 with an empty reward.
  EXPECT_EQ(data.GetBonusBPexp(), 0);
  EXPECT_EQ(data.GetBonusReward(), "");
}

// The clock stands in February 2026 and the season starts in 2027. The reward row is there, but
// without a current season no group is selected, so lines, maximum and level data are all empty.
TEST_F(DataTest, WithoutACurrentSeasonThereAreNoLevels) {
  configs->tables[ERemoteConfigs::DromakPassSeasons] =
      R"([{"EventID":"s","StartDate":"2027-01-01 00:00:00","EndDate":"2027-12-31 23:59:59","RewardsGroupID":"g"}])";
  configs->tables[ERemoteConfigs::DromakPassRewards] = R"([{"RewardsGroupID":"g","Level":1,"BPexp":10}])";
  Load();
  EXPECT_TRUE(data.GetBattlePassLines().empty());
  EXPECT_EQ(data.GetMaxLevel(), 0);
  EXPECT_FALSE(data.GetLevelData(1));
}

TEST(DromakPassStorageTest, AFreshSaveHasNoSeasonAndEverySetterWrites) {
  DromakPassStorage storage;
  int writes = 0;
  storage.OnDataChanged().Subscribe([&](IPlayerDataStorage&) { ++writes; });
  // Reading before any model has been set must work and give an empty id.
  EXPECT_EQ(storage.LastSeasonEventId(), "");
  storage.SetData(ModelObject::Of(std::make_shared<DromakPassSavingModel>()));
  EXPECT_EQ(storage.LastSeasonEventId(), "");
  storage.SetLastSeasonEventId("s1");
  storage.SetHasPassPlus(false);
  storage.SetInfiniteRewardsClaimed(2);
  storage.SetWasButtonTooltipShown(true);
  storage.SetWasButtonFirstShown(true);
  // Five setters make five writes. Setting a model is not counted as one, and
  // SetHasPassPlus(false) is, although it turns nothing on.
  EXPECT_EQ(writes, 5);
  EXPECT_EQ(storage.LastSeasonEventId(), "s1");
  EXPECT_EQ(storage.InfiniteRewardsClaimed(), 2);
  const auto model = storage.GetData().As<DromakPassSavingModel>();
  EXPECT_FALSE(model->IsTutorialCompleted);
}

// The five rows cover an integer, a fraction, a text, a boolean and an empty value.
TEST(DromakPassCodecsTest, RowsComeBackAsWrittenAndValuesKeepTheirKind) {
  const std::vector<DromakPassMainData> main{{"A", engine::Value(std::int64_t{100})},
                                             {"B", engine::Value(0.25)},
                                             {"C", engine::Value("dromakpass_plus")},
                                             {"D", engine::Value(true)},
                                             {"E", engine::Value()}};
  engine::BinaryWriter writer;
  DromakPassMainBinaryCodec codec;
  codec.Write(writer, &main);
  engine::BinaryReader reader(writer.Data());
  // Read returns a pointer without the row type, and this cast is not checked at run time, so the
  // type must be the one the codec writes.
  const auto read = std::static_pointer_cast<const std::vector<DromakPassMainData>>(codec.Read(reader));
  ASSERT_EQ(read->size(), main.size());
  for (std::size_t i = 0; i < main.size(); ++i) {
    SCOPED_TRACE(main[i].Name);
    EXPECT_EQ((*read)[i].Name, main[i].Name);
    // The kind is compared apart from the value, because the settings are converted by kind and an
    // integer must not come back as a fraction.
    EXPECT_EQ((*read)[i].Value.GetKind(), main[i].Value.GetKind());
    EXPECT_EQ((*read)[i].Value, main[i].Value);
  }

  // The values are given by position, so changing the field order of the struct would move them.
  // One row is a level and the other a bonus, so together they fill fields that each leaves empty.
  const std::vector<DromakPassRewardData> rewardRows{{1, "g", 2, 110, "RUB_S", "", 0, 0, ""},
                                                     {1, "g", 0, 0, "", "", 1, 500, "Common_Case_1"}};
  engine::BinaryWriter rewardWriter;
  DromakPassRewardBinaryCodec rewardCodec;
  rewardCodec.Write(rewardWriter, &rewardRows);
  engine::BinaryReader rewardReader(rewardWriter.Data());
  const auto back = std::static_pointer_cast<const std::vector<DromakPassRewardData>>(rewardCodec.Read(rewardReader));
  ASSERT_EQ(back->size(), 2u);
  EXPECT_EQ((*back)[0].BPexp, 110);
  EXPECT_EQ((*back)[1].BonusReward, "Common_Case_1");
  EXPECT_EQ((*back)[1].BonusEventID, 1);
}

}  // namespace dromak_pass_data_tests

namespace dromak_pass_ui_tests {

class Hud final : public IHudState {
 public:
  bool IsGameReady() const override { return exists; }
  bool HudExists() const override { return exists; }
  // Without a HUD no state matches, whatever the state field still holds.
  bool IsState(EGameUIState s) const override { return exists && s == state; }
  engine::Event<EGameUIState>* StateChanged() override { return nullptr; }
  engine::Object* HudObject() const override { return nullptr; }
  engine::Ref<engine::Transform> SlotsPanelLeft() const override { return {}; }
  engine::Ref<engine::Transform> SlotsPanelRight() const override { return {}; }
  void ApplyTesterControls() override {}
  bool exists = true;
  EGameUIState state = EGameUIState::Vovurido;
};

// The right state is not enough by itself: the last case has it but no HUD, and both the tooltip
// and the tutorial stay hidden.
TEST(DromakPassUIConditionsTest, TheTooltipAndTutorialShowOnlyOverTheBoard) {
  struct Case {
    bool exists;
    EGameUIState state;
    bool shown;
  };
  const Case cases[] = {{true, EGameUIState::Vovurido, true}, {true, EGameUIState::Home, false},
                        {false, EGameUIState::Vovurido, false}};
  // One HUD is shared with the checker and changed between cases, so the checker must ask it anew
  // on each call.
  auto hud = std::make_shared<Hud>();
  DromakPassUIConditionsChecker checker(pass_tests::LazyOf<IHudState>(hud));
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::Enum::ToString(c.state) + (c.exists ? "" : " without a HUD"));
    hud->exists = c.exists;
    hud->state = c.state;
    EXPECT_EQ(checker.CanShowButtonTooltip(), c.shown);
    EXPECT_EQ(checker.CanShowTutorial(), c.shown);
  }
}

}  // namespace dromak_pass_ui_tests
