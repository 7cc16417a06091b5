/*
 * Tests the authority feature from its config row to its container bindings. The fixture joins a
 * real controller, storage and statistics storage to a fixed data row, and records the pairs the
 * controller publishes and how often the storage reports a change. Tests clear these records after
 * their preparing writes, so that what remains comes from the step under test. The tests without
 * the fixture cover the config table, the legacy import and the installer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/IBinaryConfigCodec.h"
#include "engine/LogCapture.h"
#include "engine/codec/BinaryReader.h"
#include "engine/codec/BinaryWriter.h"
#include "engine/di/Container.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "player/AuthorityController.h"
#include "player/AuthorityDataProvider.h"
#include "player/AuthorityInstaller.h"
#include "player/AuthorityMigration_1_36_0.h"
#include "player/AuthorityModel.h"
#include "player/AuthorityStorage.h"
#include "player/PlayerStatsStorage.h"
#include "player/tests/PlayerTestSupport.h"
#include "playerdata/ILegacyPlayerDataMigration.h"
#include "playerdata/SaveJsonSettings.h"
#include "tests/support/OneTableConfigs.h"
#include "tests/support/SourceTree.h"

namespace authority_tests {

using Pair = std::pair<std::int32_t, std::int32_t>;

// The Authority table from a payload text; no table when empty.
class AuthorityTableConfigs final : public OneTableConfigs {
 public:
  explicit AuthorityTableConfigs(std::string payload)
      : OneTableConfigs(ERemoteConfigs::Authority, std::move(payload)) {}
};

// Serves every value from a public row that a test can change between two calls, without a config
// table.
class FixedAuthorityData final : public IAuthorityDataProvider {
 public:
  std::int32_t GetMaxOnStart() const override { return row.MaxOnStart; }
  std::int32_t GetOnStart() const override { return row.OnStart; }
  float GetKnockdownLossesPercent() const override { return row.KnockdownLossesPercent; }
  std::int32_t GetRange1() const override { return row.Range1; }
  std::int32_t GetRange2() const override { return row.Range2; }
  float GetProfitPercent1() const override { return row.ProfitPercent1; }
  float GetProfitPercent2() const override { return row.ProfitPercent2; }
  float GetProfitPercent3() const override { return row.ProfitPercent3; }
  float GetLossesInFights() const override { return row.LossesInFights; }
  float GetReceivedInFights() const override { return row.ReceivedInFights; }
  // The range ends 100 and 300, the maximum 1000 and the starting value 150 are the numbers the
  // fixture's tests expect.
  AuthorityData row{1000, 150, 0.1f, 100, 300, 0.5f, 1.0f, 1.5f, 0.03f, 0.05f};
};

class AuthorityTest : public testing::Test {
 protected:
  void SetUp() override {
    controller.Initialize();
    subscription = controller.OnAuthorityChanged().Subscribe(
        [this](const Pair& p) { published.push_back(p); }, [this] { completed = true; });
    storage->OnDataChanged().Subscribe([this](IPlayerDataStorage&) { ++queued; });
  }
  void TearDown() override {
    if (subscription) subscription->Dispose();
  }

  std::shared_ptr<FixedAuthorityData> data = std::make_shared<FixedAuthorityData>();
  std::shared_ptr<AuthorityStorage> storage = std::make_shared<AuthorityStorage>();
  std::shared_ptr<PlayerStatsStorage> stats = std::make_shared<PlayerStatsStorage>();
  // Members are built in the order of declaration, so the three objects passed here must be
  // declared above the controller.
  AuthorityController controller{data, storage, stats};
  engine::rx::Disposable subscription;
  std::vector<Pair> published;
  bool completed = false;
  int queued = 0;
};

TEST_F(AuthorityTest, WritesAreClampedToTheRangeAndEveryWriteIsPublishedAndSaved) {
  struct Case {
    const char* name;
    std::int32_t start;
    bool add;
    std::int32_t value, stored;
  };
  // The loss takes 120 to -380, which is stored as 0. In the last case 1000 + 2147483647 does not
  // fit in 32 bits, so the sum has to saturate before it is clamped to 1000.
  for (const Case& c :
       {Case{"a loss below 0", 120, true, -500, 0}, Case{"above the maximum", 10, false, 5000, 1000},
        Case{"the current value", 40, false, 40, 40}, Case{"a gain in range", 40, true, 20, 60},
        Case{"a saturating gain", 1000, true, 2147483647, 1000}}) {
    SCOPED_TRACE(c.name);
    controller.SetAuthority(c.start);
    published.clear();
    queued = 0;
    player_testing::PlayEventLog events;
    if (c.add)
      controller.AddAuthority(c.value);
    else
      controller.SetAuthority(c.value);
    EXPECT_EQ(controller.Authority(), c.stored);
    EXPECT_EQ(storage->Authority(), c.stored);
    // One pair per write, with the stored value and not the requested one: the loss gives (120,
    // 0), and writing 40 over 40 still gives (40, 40).
    EXPECT_EQ(published, (std::vector<Pair>{{c.start, c.stored}}));
    EXPECT_EQ(queued, 1);
    // Only an addition reports the requested amount, not the clamped change.
    EXPECT_EQ(events.lines, c.add ? std::vector<std::string>{"Collect Authority " + std::to_string(c.value)}
                                  : std::vector<std::string>{});
  }
}

TEST_F(AuthorityTest, TheProfitFactorFollowsTheInclusiveRanges) {
  // Each range end is paired with the value after it: 100 still has the first factor and 101 the
  // second, 300 still the second and 301 the third.
  for (const auto& [authority, factor] : std::vector<std::pair<std::int32_t, float>>{
           {0, 0.5f}, {100, 0.5f}, {101, 1.0f}, {300, 1.0f}, {301, 1.5f}, {1000, 1.5f}}) {
    controller.SetAuthority(authority);
    EXPECT_EQ(controller.GetProfitPercent(), factor) << authority;
  }
}

TEST_F(AuthorityTest, FightChangesAreTheFactorsTimesAHundredRoundedHalfToEvenInSinglePrecision) {
  struct Case {
    float received, losses;
    EFightResult result;
    std::int32_t expected;
  };
  // 0.025 gives 2.5, which rounds to the even 2, and 0.035 gives 3.5, which rounds to 4. In double
  // precision 0.025f times 100 lies just above 2.5 and would round to 3. A zero factor still
  // yields 1 or -1, and the result None counts as a loss.
  for (const Case& c : {Case{0.0f, 0, EFightResult::Victory, 1}, Case{0.025f, 0, EFightResult::Victory, 2},
                        Case{0.035f, 0, EFightResult::Victory, 4}, Case{0.05f, 0, EFightResult::Victory, 5},
                        Case{0, 0.0f, EFightResult::Defeat, -1}, Case{0, 0.025f, EFightResult::Defeat, -2},
                        Case{0, 0.035f, EFightResult::None, -4}, Case{0, 0.03f, EFightResult::Defeat, -3}}) {
    data->row.ReceivedInFights = c.received;
    data->row.LossesInFights = c.losses;
    // The power factor must not change the result, so each case is repeated with three of them.
    for (const float powerFactor : {0.0f, 0.5f, 3.0f})
      EXPECT_EQ(controller.GetFightAuthority(powerFactor, c.result), c.expected)
          << c.received << " " << c.losses << " " << engine::Enum::ToString(c.result) << " " << powerFactor;
  }
}

TEST_F(AuthorityTest, InitSetsTheStartingValueOnTheFirstGameStartOnly) {
  // Only a count of exactly 1 sets the starting 150; with 0, 2 and 5 the 7 written before Init
  // must survive.
  for (const auto& [enters, expected] : std::vector<Pair>{{0, 7}, {1, 150}, {2, 7}, {5, 7}}) {
    controller.SetAuthority(7);
    stats->SetStat(EPlayerStatInt::GameEntersCount, enters);
    controller.Init();
    EXPECT_EQ(controller.Authority(), expected) << enters;
  }
  EXPECT_EQ(controller.GetStartingAuthority(), 150);
}

TEST_F(AuthorityTest, AReplacedModelIsPublishedFromZeroAndDisposeCompletesTheStream) {
  // No authority in this test is -1, so a handler that was not called shows.
  int storageHeard = -1;
  storage->OnAuthorityChanged().Subscribe([&](std::int32_t v) { storageHeard = v; });
  controller.SetAuthority(40);
  published.clear();
  auto model = std::make_shared<AuthorityModel>();
  model->Authority = 75;
  storage->SetData(ModelObject::Of(model));
  // The pair starts at 0 and not at the 40 of the model that was replaced.
  EXPECT_EQ(published, (std::vector<Pair>{{0, 75}}));
  EXPECT_EQ(storageHeard, 75);
  // The first load installs silently: nothing is published.
  storage->SetDataSilent(ModelObject::Of(std::make_shared<AuthorityModel>()));
  EXPECT_EQ(published.size(), 1u);

  controller.Dispose();
  EXPECT_TRUE(completed);
  // The storage still takes data after the controller is disposed, but the controller's stream
  // must stay silent.
  storage->SetData(ModelObject::Of(model));
  EXPECT_EQ(published.size(), 1u);
}

TEST(AuthorityDataProviderTest, TheFirstRowIsKeptAndAnEmptyTableFallsBackToTheShippedRowWithAnError) {
  const std::string shipped =
      engine::fs::ReadAllText(testing_support::ShippedDataFolder() + "/config/Authority.json");
  AuthorityDataProvider rows(std::make_shared<AuthorityTableConfigs>(shipped));
  rows.InitializeConfig();
  // The shipped table has a single row, so no second one is silently ignored.
  EXPECT_EQ(engine::json::Parse(shipped).size(), 1u);
  // The fallback is the shipped row, so a lost table plays as a shipped one.
  EXPECT_EQ(rows.Data(), AuthorityData::Fallback());
  const AuthorityData& row = rows.Data();
  // The shipped row must keep its order: a start below the maximum, rising range ends and rising
  // profit factors.
  EXPECT_LT(row.OnStart, row.MaxOnStart);
  EXPECT_LT(row.Range1, row.Range2);
  EXPECT_LT(row.ProfitPercent1, row.ProfitPercent2);
  EXPECT_LT(row.ProfitPercent2, row.ProfitPercent3);

  // The second row has a maximum of 9, so reading 50 proves that the first row was kept.
  AuthorityDataProvider two(std::make_shared<AuthorityTableConfigs>(
      R"([{"MaxOnStart":50,"OnStart":5,"KnockdownLossesPercent":0,"Range1":1,"Range2":2,"ProfitPercent1":0.1,)"
      R"("ProfitPercent2":0.2,"ProfitPercent3":0.3,"LossesInFights":0.01,"ReceivedInFights":0.02},{"MaxOnStart":9}])"));
  two.InitializeConfig();
  EXPECT_EQ(two.GetMaxOnStart(), 50);
  EXPECT_EQ(two.GetReceivedInFights(), 0.02f);

  // Both payloads leave the provider without a row, and both must end in the same fallback and the
  // same error.
  for (const char* payload : {"", "[]"}) {
    engine::LogCapture log;
    AuthorityDataProvider empty(std::make_shared<AuthorityTableConfigs>(payload));
    EXPECT_EQ(empty.Data(), AuthorityData{}) << "all zero until read";
    empty.InitializeConfig();
    EXPECT_EQ(empty.Data(), AuthorityData::Fallback());
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error,
                     "[AuthorityDataProvider] Config Authority has no rows: the shipped row is used."));
  }
}

TEST(AuthorityMigrationTest, TheLegacyValueIsImportedAndAMissingOrDamagedOneKeepsZeroWithAWarning) {
  struct Case {
    const char* legacy;
    std::int32_t expected;
    bool warns;
  };
  // Only an integer is imported. A missing key, null, a text, the fraction 2.5 and a root that is
  // an array each leave the 0 of the target data and log exactly one warning, not an error.
  for (const Case& c : {Case{R"({"authority":230})", 230, false}, Case{R"({"coins":5})", 0, true},
                        Case{R"({"authority":null})", 0, true}, Case{R"({"authority":"many"})", 0, true},
                        Case{R"({"authority":2.5})", 0, true}, Case{"[]", 0, true}}) {
    engine::LogCapture log;
    AuthorityMigration_1_36_0 migration;
    const engine::Json result = migration.Migrate(
        engine::json::Parse(R"({"Version":"1.36.0","Authority":0})"), engine::json::Parse(c.legacy));
    EXPECT_EQ(result.at("Authority").get<std::int32_t>(), c.expected) << c.legacy;
    EXPECT_EQ(log.Count(engine::LogType::Warning), c.warns ? 1u : 0u) << c.legacy << log.Dump();
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
  }
  EXPECT_EQ(AuthorityMigration_1_36_0().DataType(), ModelType::Of<AuthorityModel>());
  EXPECT_EQ(AuthorityModel().Version, "1.36.0");
}

TEST(AuthorityInstallerTest, EveryPieceIsBoundBehindItsInterfacesAndTheCodecKeepsTheRows) {
  engine::di::Container container;
  container.BindInstance(
      std::static_pointer_cast<IRemoteConfigs>(std::make_shared<AuthorityTableConfigs>("")));
  // The authority controller needs the statistics, which the test binds itself beside the
  // installer.
  container.Bind<IPlayerStatsStorage>().To<PlayerStatsStorage>().AsSingle();
  container.Install<AuthorityInstaller>();
  EXPECT_EQ(container.ResolveAll<IConfigDataProviderInitializer>().size(), 1u);
  EXPECT_EQ(container.ResolveAll<IInitializable>().size(), 1u);
  EXPECT_EQ(container.ResolveAll<ILegacyPlayerDataMigration>().size(), 1u);
  const auto storages = container.ResolveAll<IPlayerDataStorage>();
  ASSERT_EQ(storages.size(), 1u);
  EXPECT_EQ(storages[0]->DataType(), ModelType::Of<AuthorityModel>());
  // Both ways of resolving must reach one object; with two, the authority in use would not be the
  // one that is saved.
  EXPECT_EQ(std::dynamic_pointer_cast<IAuthorityStorage>(storages[0]),
            container.Resolve<IAuthorityStorage>());
  EXPECT_TRUE(container.Resolve<IAuthorityController>());

  const auto codecs = container.ResolveAll<IBinaryConfigCodec>();
  ASSERT_EQ(codecs.size(), 1u);
  // The second row differs from the fallback in every field and includes a negative number, so
  // that a swapped, dropped or repeated field shows after the round trip.
  const std::vector<AuthorityData> rows = {AuthorityData::Fallback(),
                                           {1, 2, 0.5f, 3, 4, 0.25f, 1.5f, 2.0f, 0.75f, -1}};
  engine::BinaryWriter writer;
  codecs[0]->Write(writer, &rows);
  const engine::Bytes bytes = writer.Take();
  engine::BinaryReader reader(bytes);
  // The cast is unchecked, so it must name the very vector type that the codec creates.
  EXPECT_EQ(*std::static_pointer_cast<const std::vector<AuthorityData>>(codecs[0]->Read(reader)), rows);
  container.Dispose();
}

}  // namespace authority_tests
