/*
 * Tests how raid stage rewards are paid out and shown, and how the raid services are bound
 * together. The Rewards fixture feeds small JSON tables to the real level, difficulty and
 * main-value readers, initializes them, and hands them to a RaidRewardProvider together with a
 * container catalogue and a recorder of display lists. A test changes the raid id or difficulty on
 * the shared fake raid between calls and compares the containers as short text. The installer test
 * instead binds fakes into a dependency container, installs the shipped raid setup, resolves its
 * services and sends sample rows through each binary codec.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/RewardContainer.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "economy/rewards/RewardDisplayLists.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/LogCapture.h"
#include "config/IBinaryConfigCodec.h"
#include "engine/codec/BinaryReader.h"
#include "engine/codec/BinaryWriter.h"
#include "engine/di/Container.h"
#include "features/raids/IPerkInfoBuilder.h"
#include "features/raids/IPerksController.h"
#include "features/raids/IRaidController.h"
#include "features/raids/IRaidFightManager.h"
#include "features/raids/IRaidPlayerHealthController.h"
#include "features/raids/RaidController.h"
#include "tests/support/DromaksStorageStub.h"
#include "features/raids/IRaidLocationConfigProvider.h"
#include "features/raids/PerksDataProvider.h"
#include "features/raids/RaidBinaryCodecs.h"
#include "features/raids/RaidInstaller.h"
#include "features/raids/RaidStorage.h"
#include "playerdata/IPlayerDataStorage.h"
#include "startup/foundation/Initializables.h"
#include "tests/support/FakeLocalization.h"
#include "features/raids/RaidDifficultiesDataProvider.h"
#include "features/raids/RaidLevelsDataProvider.h"
#include "features/raids/RaidMainDataProvider.h"
#include "features/raids/RaidRewardProvider.h"
#include "features/raids/tests/RaidTestSupport.h"
#include "ui/items/ItemCommonVisualData.h"

namespace raid_reward_provider_tests {

using raid_test_support::FakeGangs;
using raid_test_support::FakeSelection;
using raid_test_support::RaidTables;
using testing::ElementsAre;

// A raid whose answers are constants apart from raidId and difficulty, which the tests change
// between calls to the same provider. The default id "r" matches the rows the tests write, and the
// default difficulty 0 has no row in the fixture's table.
struct FixedRaid final : IRaidController {
  // Both accessors hand out the same event, so a handler added through either would hear one
  // raise. Nothing in these tests raises it.
  engine::Event<>& OnStarted() override { return events; }
  engine::Event<>& OnCompleted() override { return events; }
  ERaidStatus Status() const override { return ERaidStatus::InProgress; }
  void PrepareFightData() override {}
  std::string RaidId() const override { return raidId; }
  std::string LocationId() const override { return {}; }
  std::int32_t Difficulty() const override { return difficulty; }
  // Fixed at 1, so the scaled amounts the tests expect come from the RewardsCoef column, such as
  // 100 becoming 200 at difficulty 1.
  float RewardMultiplier() const override { return 1; }
  std::int32_t CurrentStage() const override { return 1; }
  std::int32_t TotalStages() const override { return 1; }
  std::int32_t AttemptsOnCurrentStage() const override { return 0; }
  std::int32_t SessionsOnCurrentStage() const override { return 1; }
  void StartRaid() override {}
  void SetDifficulty(std::int32_t) override {}
  bool HasMoreStages() const override { return false; }
  void NextStage() override {}
  void IncrementAttemptsOnCurrentStage() override {}
  engine::Event<> events;
  std::string raidId = "r";
  std::int32_t difficulty = 0;
};

// A catalogue of containers by id; ids it lacks are left out.
class Catalogue final : public ILootboxDataProvider {
 public:
  // Adding an id again replaces its container. Opens defaults to 0, which Describe prints as "x0".
  void Add(const std::string& id, EItemType type, int min, int max, int opens = 0) {
    // The container is stored as const and shared, so a caller gets the very object the catalogue
    // holds and has to build another one to change an amount.
    rewards[id] = std::make_shared<const RewardContainer>(id, std::nullopt, type, std::nullopt, min, max, opens, "", "");
  }
  bool IsDataReady() const override { return true; }
  bool HasItem(const std::string& id) const override { return rewards.contains(id); }
  bool IsAvailable(const std::string&) const override { return true; }
  bool IsAvailable(const RewardContainer*) const override { return true; }
  RewardContainerPtr WithId(const std::string& id) const override {
    // A const lookup that adds nothing: a missing id gives null instead of an empty map entry.
    const auto it = rewards.find(id);
    return it == rewards.end() ? nullptr : it->second;
  }
  // HasItem and the two WithId overloads read the stored containers; the predicate, type and
  // amount queries below answer as if nothing had been added.
  RewardContainerPtr FirstOrDefault(const Predicate&) const override { return nullptr; }
  RewardContainerList Where(const Predicate&) const override { return {}; }
  RewardContainerList WithId(const std::vector<std::string>& ids) const override {
    RewardContainerList found;
    // Follows the order of the ids and does not merge repeats, so "rub, box, rub" gives three
    // entries whose first and last are the same pointer.
    for (const std::string& id : ids)
      if (RewardContainerPtr reward = WithId(id)) found.push_back(reward);
    return found;
  }
  RewardContainerList WithType(EItemType) const override { return {}; }
  bool HaveItem(const std::string&, EItemType) const override { return false; }
  std::vector<std::string> SortedByClosestAmount(const std::vector<std::string>&, EItemType, std::int32_t,
                                                 std::int32_t) const override {
    return {};
  }
  std::map<std::string, RewardContainerPtr> rewards;
};

// Keeps the containers each display list was made of.
class ShownRewards final : public IItemVisualProvider {
 public:
  engine::Task<VisualRef> CreateVisual(RewardRef) override { co_return nullptr; }
  engine::Task<VisualListRef> CreateVisual(std::vector<RewardRef>) override { co_return nullptr; }
  // Records the request and returns an empty but non-null list, so a test can tell a call that got
  // this far from one that ended earlier with null. The body awaits nothing, which lets the tests
  // read the result at once.
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> CreateVisualList(std::vector<RewardRef> items) override {
    shown.push_back(std::move(items));
    co_return std::make_shared<ItemCommonVisualList>(std::make_shared<ItemCommonVisualDataList>());
  }
  engine::Task<VisualRef> CreateVisualOfKind(RewardRef, VisualKind) override { co_return nullptr; }
  engine::Task<VisualListRef> CreateVisualOfKind(std::vector<RewardRef>, VisualKind) override { co_return nullptr; }
  engine::Task<std::shared_ptr<const ItemCommonVisualData>> CreateCurrencyVisual(EItemType, std::string) override {
    co_return nullptr;
  }
  // One entry for each CreateVisualList call, in call order; the merge test reads the stage list
  // at index 0 and the whole raid at index 1.
  std::vector<std::vector<RewardRef>> shown;
};

// Puts id, both bounds and opens into one string, such as "box 1..1 x3", so a failed match shows
// the whole container. The pointer must not be null.
std::string Describe(const std::shared_ptr<const RewardContainer>& reward) {
  return reward->Id + " " + std::to_string(reward->CountMin) + ".." + std::to_string(reward->CountMax) + " x" +
         std::to_string(reward->OpensAmount);
}

// Keeps the order of the list, so ElementsAre also checks the order in which rewards are claimed.
std::vector<std::string> Describe(const std::vector<std::shared_ptr<const RewardContainer>>& rewards) {
  std::vector<std::string> described;
  for (const auto& reward : rewards) described.push_back(Describe(reward));
  return described;
}

// The raid "r" with the given stage rows, difficulty coefficients 2, 0.5 and 0.9 and the scaled types.
struct Rewards {
  // The scaled text is pasted unescaped into the JSON of the RewardTypeModify row, so it must not
  // contain quotes or backslashes.
  Rewards(const std::string& levels, const std::string& scaled = "RUB") {
    auto tables = std::make_shared<RaidTables>();
    tables->With(ERemoteConfigs::RaidLevels, levels)
        .With(ERemoteConfigs::RaidDifficulties,
              R"([{"RaidDifficult":1,"RewardsCoef":2},{"RaidDifficult":2,"RewardsCoef":0.5},)"
              R"({"RaidDifficult":3,"RewardsCoef":0.9}])")
        .With(ERemoteConfigs::RaidMain, R"([{"Name":"RewardTypeModify","Value":")" + scaled + R"("}])");
    levelsData = std::make_shared<RaidLevelsDataProvider>(tables);
    difficulties = std::make_shared<RaidDifficultiesDataProvider>(tables);
    mainData = std::make_shared<RaidMainDataProvider>(tables);
    // The readers are initialized by hand because no container drives them here. It happens after
    // the three tables are filled and before a test can make its first claim.
    levelsData->InitializeConfig();
    difficulties->InitializeConfig();
    mainData->InitializeConfig();
    catalogue->Add("rub", EItemType::RUB, 100, 150);
    // The small odd bounds make the rounding visible: at 0.5 they become 1.5 and 2.5, paid as 1
    // and 2.
    catalogue->Add("rub_small", EItemType::RUB, 3, 5);
    catalogue->Add("one_rub", EItemType::RUB, 1, 1);
    catalogue->Add("rub_50", EItemType::RUB, 50, 50);
    // The one entry with a non-zero opens count, so a claim that dropped the count would show "x0"
    // instead of "x3".
    catalogue->Add("box", EItemType::Lootbox, 1, 1, 3);
    catalogue->Add("energy", EItemType::Energy, 10, 20);
    catalogue->Add("fighter", EItemType::RandomDromak, 1, 1);
    provider = std::make_shared<RaidRewardProvider>(raid, levelsData, difficulties, catalogue, visuals, mainData,
                                                    std::make_shared<RewardDisplayLists>());
  }

  // Stages count from 1, so Claim(1) pays the first row of the raid.
  std::vector<std::string> Claim(int stage) { return Describe(provider->GetStageRewardContainers(stage)); }

  // These three are created by their initializers and so exist before the constructor body uses
  // them; the readers and the provider below stay null until that body sets them.
  std::shared_ptr<FixedRaid> raid = std::make_shared<FixedRaid>();
  std::shared_ptr<Catalogue> catalogue = std::make_shared<Catalogue>();
  std::shared_ptr<ShownRewards> visuals = std::make_shared<ShownRewards>();
  std::shared_ptr<RaidLevelsDataProvider> levelsData;
  std::shared_ptr<RaidDifficultiesDataProvider> difficulties;
  std::shared_ptr<RaidMainDataProvider> mainData;
  std::shared_ptr<RaidRewardProvider> provider;
};

// Only the scaled types change, each bound rounded down on its own, the box's opens kept and the
// catalogue untouched; difficulty 0 warns and pays unscaled; a repeated id is claimed twice.
TEST(RaidRewardProviderTest, TheCoefficientScalesOnlyTheListedTypesRoundingEachBoundDown) {
  // Two rows with the same RaidID are two stages, numbered in row order.
  Rewards r(R"([{"RaidID":"r","Rewards":"rub, box, energy, rub"},{"RaidID":"r","Rewards":"rub_small, one_rub"}])");
  engine::LogCapture log;
  // The difficulty table has rows for 1 to 3, so difficulty 0 finds no coefficient.
  EXPECT_THAT(r.Claim(1), ElementsAre("rub 100..150 x0", "box 1..1 x3", "energy 10..20 x0", "rub 100..150 x0"));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "[RaidRewardProvider] Failed to get reward multiplier for difficulty 0"));
  // The same provider is asked again, so the difficulty has to be read on each claim and not kept
  // from the first one.
  r.raid->difficulty = 1;
  EXPECT_THAT(r.Claim(1), ElementsAre("rub 200..300 x0", "box 1..1 x3", "energy 10..20 x0", "rub 200..300 x0"));
  EXPECT_EQ(Describe(r.catalogue->WithId("rub")), "rub 100..150 x0") << "the catalogue keeps its container";
  r.raid->difficulty = 2;
  // 3 and 5 at 0.5 are 1.5 and 2.5, cut to 1 and 2. A single rouble becomes 0.5 and then 0, and
  // its container stays in the claim with a zero amount.
  EXPECT_THAT(r.Claim(2), ElementsAre("rub_small 1..2 x0", "one_rub 0..0 x0"));
  r.raid->difficulty = 3;
  // At 0.9 the bounds are 2.7 and 4.5, so cutting gives 2 and 4 where rounding to nearest would
  // give 3 for the lower one.
  EXPECT_THAT(r.Claim(2), ElementsAre("rub_small 2..4 x0", "one_rub 0..0 x0"));

  // Difficulty 1 would double the amount, but "Rubles" selects no type to scale, unlike the "RUB"
  // used above.
  Rewards unscaled(R"([{"RaidID":"r","Rewards":"rub"}])", "Rubles");
  unscaled.raid->difficulty = 1;
  EXPECT_THAT(unscaled.Claim(1), ElementsAre("rub 100..150 x0")) << "no set scales nothing";
}

// The claim keeps a random character, the display list leaves it out; the whole raid shows a currency
// paid by several stages once, as the sum of the lower bounds.
TEST(RaidRewardProviderTest, DisplayListsMergeCurrenciesAndLeaveOutRandomCharacters) {
  // The currency appears in three stages and the box in one, so the whole-raid list has both
  // something to merge and something to pass through.
  Rewards r(R"([{"RaidID":"r","Rewards":"fighter, rub_50"},{"RaidID":"r","Rewards":"rub_50"},)"
            R"({"RaidID":"r","Rewards":"rub_50, box"}])");
  r.raid->difficulty = 1;
  EXPECT_THAT(r.Claim(1), ElementsAre("fighter 1..1 x0", "rub_50 100..100 x0"));

  auto stage = r.provider->GetStageRewardsAsync(1);
  // The fakes finish without waiting, so the task is done when the call returns. The check is
  // fatal because Result is read next.
  ASSERT_TRUE(stage.IsCompleted());
  EXPECT_TRUE(stage.Result());
  ASSERT_EQ(r.visuals->shown.size(), 1u);
  // A stage list keeps the container's own id and its scaled amount; compare the merged entry
  // below, which is named after the type.
  EXPECT_THAT(Describe(r.visuals->shown[0]), ElementsAre("rub_50 100..100 x0"));

  // The argument is a difficulty and wins over the raid's own, which is still 1: 50 at 0.9 is 45,
  // and three stages make 135. At the raid's coefficient of 2 the sum would be 300.
  auto full = r.provider->GetFullRaidRewardsAsync(3);
  ASSERT_TRUE(full.IsCompleted());
  EXPECT_TRUE(full.Result());
  ASSERT_EQ(r.visuals->shown.size(), 2u);
  std::vector<std::string> shown = Describe(r.visuals->shown[1]);
  // Sorting keeps the test independent of the order in which merged and unmerged rewards are
  // listed. Capitals sort before small letters, so "RUB" comes first.
  std::sort(shown.begin(), shown.end());
  EXPECT_THAT(shown, ElementsAre("RUB 135..135 x1", "box 1..1 x3")) << "three stages of 45 RUB at 0.9";
}

// Stage 0 and past the last give an empty claim and no display list, each with its warning; a raid
// without levels has no whole-raid list.
TEST(RaidRewardProviderTest, AStageOutsideTheRaidPaysNothingAndShowsNoList) {
  // One row means stage 1 is the whole raid, so 0 and 2 are the nearest stages on either side of
  // it.
  Rewards r(R"([{"RaidID":"r","Rewards":"rub"}])");
  r.raid->difficulty = 1;
  engine::LogCapture log;
  for (int stage : {0, 2}) {
    SCOPED_TRACE(stage);
    EXPECT_TRUE(r.Claim(stage).empty());
    auto shown = r.provider->GetStageRewardsAsync(stage, 1);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(shown.Result());
    // One warning comes from the claim and one from the display list. The stage number is part of
    // the text, so the count starts afresh in each round of the loop.
    EXPECT_EQ(log.Count("[RaidRewardProvider] Failed to get level for raid r, stage " + std::to_string(stage)), 2u)
        << log.Dump();
  }
  // No row carries this id, so the level lookup for the whole raid finds nothing.
  r.raid->raidId = "other";
  auto full = r.provider->GetFullRaidRewardsAsync();
  ASSERT_TRUE(full.IsCompleted());
  EXPECT_FALSE(full.Result());
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[RaidRewardProvider] Failed to get levels for raid other"));
  // Checked last, so it covers the three display calls above: none of them reached the visual
  // provider.
  EXPECT_TRUE(r.visuals->shown.empty());
}

// Writes the rows, reads them back from the bytes and compares them with operator==. The cast on
// the result is unchecked, so Row must be the element type the codec reports in DataType; the
// caller compares the types first.
template <class Row>
void ExpectRoundTrip(const IBinaryConfigCodec& codec, const std::vector<Row>& rows) {
  engine::BinaryWriter writer;
  codec.Write(writer, &rows);
  const engine::Bytes bytes = writer.Take();
  engine::BinaryReader reader(bytes);
  EXPECT_EQ(*std::static_pointer_cast<const std::vector<Row>>(codec.Read(reader)), rows);
}

// The installer binds the readers in the order the offers need (main values first, offers last), each
// service once under all its interfaces, the shipped locations, and the five snapshot codecs, which keep
// their rows, a main value of any kind included.
TEST(RaidInstallerTest, EachServiceIsOneInstanceAndTheCodecsKeepTheirRows) {
  engine::di::Container container;
  // Each fake is cast to its interface, so BindInstance is called with the type the services ask
  // for and not with the type of the fake.
  container.BindInstance(std::static_pointer_cast<IRemoteConfigs>(raid_test_support::ShippedRaidTables()));
  container.BindInstance(std::static_pointer_cast<ILocalization>(std::make_shared<FakeLocalization>()));
  container.BindInstance(std::static_pointer_cast<ILootboxDataProvider>(std::make_shared<Catalogue>()));
  container.BindInstance(std::static_pointer_cast<IItemVisualProvider>(std::make_shared<ShownRewards>()));
  container.BindInstance(std::static_pointer_cast<IRewardDisplayLists>(std::make_shared<RewardDisplayLists>()));
  container.BindInstance(std::static_pointer_cast<IAllySelectionController>(std::make_shared<FakeSelection>()));
  container.BindInstance(std::static_pointer_cast<IMobGenerationService>(std::make_shared<FakeGangs>()));
  container.BindInstance(
      std::static_pointer_cast<IRaidFightSurfaceProvider>(std::make_shared<raid_test_support::FakeFightSurface>()));
  container.BindInstance(
      std::static_pointer_cast<IDromaksStorage>(std::make_shared<testing_support::DromaksStorageStub>()));
  auto installer = RaidInstaller::Shipped();
  EXPECT_EQ(installer.refreshHourUtc, 3);
  container.Install(installer);
  // The hour set on the installer is also reachable from the container, as a time span bound under
  // a name.
  EXPECT_EQ(container.Resolve<engine::TimeSpan>("RaidRefreshTimeUtc")->TotalHours(), 3);

  const auto readers = container.ResolveAll<IConfigDataProviderInitializer>();
  ASSERT_EQ(readers.size(), 6u);
  EXPECT_TRUE(std::dynamic_pointer_cast<RaidMainDataProvider>(readers.front()));
  EXPECT_TRUE(std::dynamic_pointer_cast<PerksDataProvider>(readers.back()));
  // Initializes in the resolved order, which is why the front and the back of the list are checked
  // first: the perks reader uses values that the main reader has to load before it.
  for (const auto& reader : readers) reader->InitializeConfig();
  EXPECT_EQ(container.Resolve<IPerksDataProvider>()->MaxPerksStack(), 3) << "the offers read the main values";
  // Both lookups must give the same object; a second instance would never have been initialized by
  // the loop above.
  EXPECT_EQ(std::dynamic_pointer_cast<IPerksDataProvider>(readers.back()), container.Resolve<IPerksDataProvider>());

  const auto storage = container.Resolve<IRaidStorage>();
  const auto saves = container.ResolveAll<IPlayerDataStorage>();
  ASSERT_EQ(saves.size(), 1u);
  // The save list and the storage interface must lead to one object, or changes made through one
  // would be absent from the other.
  EXPECT_EQ(std::dynamic_pointer_cast<IRaidStorage>(saves[0]), storage);
  EXPECT_TRUE(container.Resolve<IPerksController>());
  EXPECT_TRUE(container.Resolve<IPerkInfoBuilder>());
  EXPECT_TRUE(container.Resolve<IRaidRewardProvider>());
  // Set on the storage and read back through the controller below, which shows that both work on
  // the same saved state.
  storage->SetDifficulty(2);
  const auto raid = container.Resolve<IRaidController>();
  EXPECT_TRUE(std::dynamic_pointer_cast<RaidController>(raid));
  EXPECT_EQ(raid->Difficulty(), 2);
  EXPECT_TRUE(container.Resolve<IRaidFightManager>());
  EXPECT_TRUE(container.Resolve<IRaidPlayerHealthController>());
  RaidLocationConfig location;
  EXPECT_TRUE(container.Resolve<IRaidLocationConfigProvider>()->TryGetConfig("loc_market", location));

  // A text, a number and an empty value, so the codec has to keep the kind of each value as well
  // as its content.
  RaidMainConfigItem text{"UnlockCondition", engine::Value(std::string("raid_unlock"))};
  RaidMainConfigItem real{"RevivePriceCoef", engine::Value(1.5)};
  RaidMainConfigItem none{"RewardTypeModify", engine::Value()};
  RaidLevelDataRaw level{"r", 2, "a, b", 800, "RUB_S"};
  RaidBuffData buff{"dmg_rare", "BuffDamage", "Rare", 0.08f, "t", "d", "s"};
  int checked = 0;
  // Codecs come out of the container without their row type, so the reported type picks the sample
  // rows. A type that is not listed fails the test instead of being skipped.
  for (const auto& codec : container.ResolveAll<IBinaryConfigCodec>()) {
    const std::type_index type = codec->DataType().Type;
    if (type == typeid(std::vector<RaidMainConfigItem>))
      ExpectRoundTrip(*codec, std::vector<RaidMainConfigItem>{text, real, none});
    else if (type == typeid(std::vector<RaidEventData>))
      ExpectRoundTrip(*codec, std::vector<RaidEventData>{{"raid_docks", "raid_unlock", "loc_docks", "title"}, {}});
    else if (type == typeid(std::vector<RaidDifficultyData>))
      ExpectRoundTrip(*codec, std::vector<RaidDifficultyData>{{3, 1.8f, 2.2f, "raid_diff_3"}});
    else if (type == typeid(std::vector<RaidLevelDataRaw>))
      ExpectRoundTrip(*codec, std::vector<RaidLevelDataRaw>{level});
    else if (type == typeid(std::vector<RaidBuffData>))
      ExpectRoundTrip(*codec, std::vector<RaidBuffData>{buff});
    else
      ADD_FAILURE() << "an unexpected codec";
    ++checked;
  }
  EXPECT_EQ(checked, 5);
  container.Dispose();
}

}  // namespace raid_reward_provider_tests
