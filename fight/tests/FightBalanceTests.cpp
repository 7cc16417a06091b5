/*
 * Covers the fight's two balance tables, the battle rows per district and fight type and the
 * experience rows per hero level, along with their binary codecs and the installers that bind
 * them. Balance and Experience feed JSON to a provider and initialize it at once, so tests can
 * query it straight away. Loading reports bad rows to the log and carries on, which is why a
 * LogCapture often comes before the provider. The shipped tables are checked against the rules the
 * game's numbers must keep. The installer test pins which services start in which phase, and in
 * what order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/IBinaryConfigCodec.h"
#include "content/FeatureUnloadScheduler.h"
#include "engine/LogCapture.h"
#include "engine/codec/BinaryReader.h"
#include "engine/codec/BinaryWriter.h"
#include "engine/di/Container.h"
#include "engine/fs/File.h"
#include "fight/BattleInfoData.h"
#include "fight/FightAllyResultsController.h"
#include "fight/FightBinaryCodecs.h"
#include "fight/FightDataProvider.h"
#include "fight/FightEndController.h"
#include "fight/FightExperienceInstaller.h"
#include "fight/FightInstaller.h"
#include "fight/FightRestartAdRewardBehavor.h"
#include "fight/FightRestartController.h"
#include "fight/FightSlotSettings.h"
#include "fight/FightUIController.h"
#include "fight/FightUnloadController.h"
#include "fight/FightingExperienceDataProvider.h"
#include "fight/IFightBeginController.h"
#include "fight/presentation/intro/FightBeginController.h"
#include "fight/tests/FightUnloadFakes.h"
#include "startup/foundation/Initializables.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/OneTableConfigs.h"
#include "tests/support/SourceTree.h"
#include "ui/IFightLocalizationProvider.h"
#include "worldmap/districts/DistrictsStorage.h"

namespace fight_balance_tests {

// Only map, type and DeltaPowerUp vary, so tests tell rows apart by DeltaPowerUp. Each row has Id
// 1, which shows that the provider does not use Id as a key. The line breaks inside the raw string
// fall between columns, where JSON ignores them.
std::string Row(int mapId, const std::string& type, float deltaPowerUp) {
  return R"({"Id":1,"MapId":)" + std::to_string(mapId) + R"(,"Type":")" + type +
         R"(","DeltaPowerUp":)" + std::to_string(deltaPowerUp) +
         R"(,"MinPowerUp":0.05,"MaxPowerUp":0.2,"PowerDown":0.1,"MaxPowerDown":0.25,"MinLaps":3,"MaxLaps":5,
            "MaxMobsOnBoard":2,"MobsQtyPerLap":1,"MinLootFactor":0.1,"MaxLootFactor":0.3,"MinRewardFactor":0.5,
            "MaxRewardFactor":1.5,"MinDmgFactor":0.9,"MaxDmgFactor":1.05,"MinHpFactor":0.95,"MaxHpFactor":1.1})";
}

std::string Table(const std::vector<std::string>& rows) {
  std::string text = "[";
  for (std::size_t i = 0; i < rows.size(); ++i) text += (i ? "," : "") + rows[i];
  return text + "]";
}

// Member order matters: members are initialised as declared, and provider is built from configs
// and districts, so it must stay last. Moving it up would hand it pointers that are not yet set.
struct Balance {
  explicit Balance(std::string payload)
      : configs(std::make_shared<OneTableConfigs>(ERemoteConfigs::Fight, std::move(payload))),
        provider(configs, districts) {
    // Parse errors are logged here, during construction, so a LogCapture has to exist before the
    // Balance does.
    provider.InitializeConfig();
  }
  std::shared_ptr<OneTableConfigs> configs;
  // Shared with the provider, so a test can change the current district after the table has
  // loaded.
  std::shared_ptr<DistrictsStorage> districts = std::make_shared<DistrictsStorage>();
  FightDataProvider provider;
};

TEST(FightDataProviderTest, ReadsEveryColumnIntoItsBalanceField) {
  const Balance balance(Table({Row(0, "Defence", 0.5f)}));
  const auto row = balance.provider.GetBattleInfo(0, EFightType::Defence);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->FightType(), EFightType::Defence);
  EXPECT_EQ(row->MapID(), 0);
  EXPECT_FLOAT_EQ(row->DeltaPowerUp(), 0.5f);
  // Each pair of columns becomes one range with the minimum in x and the maximum in y.
  EXPECT_EQ(row->PowerUpRange(), (engine::Vector2{0.05f, 0.2f}));
  // This pair has no "Min" column: PowerDown itself is the lower end and MaxPowerDown the upper.
  EXPECT_EQ(row->PowerDownRange(), (engine::Vector2{0.1f, 0.25f}));
  EXPECT_EQ(row->LapRange(), (engine::Vector2Int{3, 5}));
  EXPECT_EQ(row->MaxMobsOnBoard(), 2);
  EXPECT_EQ(row->MobsPerLap(), 1);
  EXPECT_EQ(row->LootFactorRange(), (engine::Vector2{0.1f, 0.3f}));
  EXPECT_EQ(row->RewardFactorRange(), (engine::Vector2{0.5f, 1.5f}));
  EXPECT_EQ(row->DamageFactorRange(), (engine::Vector2{0.9f, 1.05f}));
  EXPECT_EQ(row->HealthFactorRange(), (engine::Vector2{0.95f, 1.1f}));
}

// Types match without regard to case, so "Attack" with 0.1 and "attack" with 0.7 share a key in
// district 0 and the later row replaces the earlier one. The experience table does the opposite
// and keeps the first.
TEST(FightDataProviderTest, MatchesTheCurrentDistrictAndTypeAndTheLaterDuplicateWins) {
  engine::LogCapture log;
  const Balance balance(Table({Row(0, "Attack", 0.1f), Row(1, "Defence", 0.3f), Row(0, "attack", 0.7f),
                               Row(0, "Ambush", 0.9f), Row(0, "", 0.9f), Row(0, "  ", 0.9f)}));
  const auto attack = balance.provider.GetBattleInfo(0, EFightType::Attack);
  ASSERT_TRUE(attack);
  EXPECT_FLOAT_EQ(attack->DeltaPowerUp(), 0.7f) << "the later, lower-case row";
  EXPECT_EQ(balance.provider.GetBattleInfo(0, EFightType::Claim), nullptr) << "callers ask for Attack";
  EXPECT_EQ(balance.provider.GetBattleInfo(0, EFightType::Defence), nullptr) << "district 1's row";
  // Comparing the whole list proves that the empty type, the type of two spaces and the replaced
  // Attack row add no error of their own.
  EXPECT_EQ(log.Lines(engine::LogType::Error), (std::vector<std::string>{"Config: Couldn't parse fight type 'Ambush'!"}))
      << "blank types are skipped silently";

  // The table is not loaded again: the one load kept the rows of both districts. The stored index
  // and the district asked for are changed together.
  balance.districts->SetDistrictIndex(1);
  const auto defence = balance.provider.GetBattleInfo(1, EFightType::Defence);
  ASSERT_TRUE(defence);
  EXPECT_FLOAT_EQ(defence->DeltaPowerUp(), 0.3f);
  EXPECT_EQ(balance.provider.GetBattleInfo(1, EFightType::Attack), nullptr);
}

TEST(FightDataProviderTest, AnEmptyOrAllBadTableLeavesNoRowsWithItsErrors) {
  struct Case {
    std::string payload;
    std::vector<std::string> errors;
  };
  const std::string empty = "Config: Fight config is null or empty (check baked fallback / offline cache).";
  const std::string noValid =
      "Config: Fight config has no valid entries (storage cache may be a Url/Hash wrapper — clear app data or "
      "rebake).";
  // An empty payload and an empty array give the same single error. In the third case each unknown
  // type logs its own line, the blank type logs none, and the summary comes last because no row
  // survived: three rows, three lines.
  for (const Case& c : std::vector<Case>{
           {"", {empty}},
           {"[]", {empty}},
           {Table({Row(0, "Ambush", 1), Row(0, "", 1), Row(0, "Siege", 1)}),
            {"Config: Couldn't parse fight type 'Ambush'!", "Config: Couldn't parse fight type 'Siege'!", noValid}}}) {
    SCOPED_TRACE(c.payload);
    // Made anew for each case, so the lines of one payload do not leak into the next, and made
    // before Balance, which logs while loading.
    engine::LogCapture log;
    const Balance balance(c.payload);
    EXPECT_EQ(log.Lines(engine::LogType::Error), c.errors);
    EXPECT_EQ(balance.provider.GetBattleInfo(0, EFightType::Attack), nullptr);
  }
}

TEST(FightDataProviderTest, TheShippedTableHasTheThreeFightsOfEveryDistrictWithoutErrors) {
  engine::LogCapture log;
  const Balance balance(engine::fs::ReadAllText(testing_support::ShippedDataFolder() + "/config/Fight.json"));
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
  // Three districts with three fight types each make nine rows that the shipped table must hold.
  // Claim is left out because it has no row of its own.
  for (std::int32_t district = 0; district <= 2; ++district) {
    balance.districts->SetDistrictIndex(district);
    for (const EFightType type : {EFightType::Attack, EFightType::Defence, EFightType::Bossfight}) {
      SCOPED_TRACE(std::to_string(district) + " " + engine::Enum::ToString(type));
      const auto row = balance.provider.GetBattleInfo(district, type);
      ASSERT_TRUE(row);
      EXPECT_LE(row->LapRange().x, row->LapRange().y);
      // With the check above, this means a fight lasts at least one lap.
      EXPECT_GT(row->LapRange().x, 0);
      EXPECT_GT(row->MobsPerLap(), 0);
      // The mobs of a single lap must fit within the board's limit.
      EXPECT_LE(row->MobsPerLap(), row->MaxMobsOnBoard());
      EXPECT_LE(row->DamageFactorRange().x, row->DamageFactorRange().y);
      EXPECT_LE(row->HealthFactorRange().x, row->HealthFactorRange().y);
    }
  }
}

// Like Balance, this loads in its constructor, so errors about the table are logged before the
// first GetData.
struct Experience {
  explicit Experience(std::string payload)
      : provider(std::make_shared<OneTableConfigs>(ERemoteConfigs::FightExp, std::move(payload))) {
    provider.InitializeConfig();
  }
  FightingExperienceDataProvider provider;
};

TEST(FightingExperienceDataProviderTest, AMissingLevelGivesTheZeroRowWithItsError) {
  Experience experience(R"([{"HeroLevel":1,"Exp":100,"LossFactor":0.3},{"HeroLevel":2,"Exp":130,"LossFactor":0.3}])");
  EXPECT_EQ(experience.provider.GetData(2), (FightingExperienceData{2, 130, 0.3f}));
  // Starts after loading and after the successful lookup, so the one line expected below belongs
  // to the missing level.
  engine::LogCapture log;
  // Rows are returned by value, so a missing level cannot show as null; the caller gets a default
  // row, recognisable by HeroLevel 0.
  EXPECT_EQ(experience.provider.GetData(31), FightingExperienceData{});
  EXPECT_EQ(log.Lines(engine::LogType::Error),
            (std::vector<std::string>{"Can't find FightingExperienceData for level 31"}));
}

TEST(FightingExperienceDataProviderTest, ADuplicateLevelSkipsOnlyTheLaterRowNamingTheLevel) {
  engine::LogCapture log;
  // The second row for level 2, with Exp 999, is dropped and 130 stays. Level 3 follows it to show
  // that the duplicate does not end the loading.
  Experience experience(R"([{"HeroLevel":1,"Exp":100,"LossFactor":0.3},{"HeroLevel":2,"Exp":130,"LossFactor":0.3},
                            {"HeroLevel":2,"Exp":999,"LossFactor":1},{"HeroLevel":3,"Exp":170,"LossFactor":0.3}])");
  ASSERT_EQ(log.Count(engine::LogType::Error), 1u) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("hero level 2")) << log.Dump();
  EXPECT_EQ(experience.provider.GetData(2).Exp, 130) << "the first row stays";
  EXPECT_EQ(experience.provider.GetData(1).Exp, 100);
  EXPECT_EQ(experience.provider.GetData(3).Exp, 170) << "rows after the duplicate still count";
}

TEST(FightingExperienceDataProviderTest, TheShippedTableCoversEveryHeroLevelRising) {
  engine::LogCapture log;
  Experience experience(engine::fs::ReadAllText(testing_support::ShippedDataFolder() + "/config/FightExp.json"));
  // Starting from 0 makes level 1 need a positive Exp; from then on each level must ask for
  // strictly more than the one before.
  std::int32_t previous = 0;
  for (std::int32_t level = 1; level <= 30; ++level) {
    const FightingExperienceData row = experience.provider.GetData(level);
    // Catches a gap in the table, since a missing level comes back as the zero row, whose
    // HeroLevel is 0.
    EXPECT_EQ(row.HeroLevel, level);
    EXPECT_GT(row.Exp, previous);
    EXPECT_FLOAT_EQ(row.LossFactor, 0.3f);
    previous = row.Exp;
  }
  EXPECT_EQ(experience.provider.GetData(1).Exp, 100);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
}

TEST(FightBinaryCodecsTest, TheSnapshotCodecsKeepEveryField) {
  std::vector<Fight::Data::FightData> fights(2);
  // Filled by position, so adding or moving a field in FightData shifts what these numbers mean.
  // The second row sets only Type and takes the default values through the codec.
  fights[0] = {3, 1, "Bossfight", 0.5f, 0.05f, 0.2f, 0.1f, 0.25f, 3, 5, 2, 1, 0.1f, 0.3f, 0.5f, 1.5f, 0.9f, 1.1f, 0.95f, 1.05f};
  fights[1].Type = "attack";
  const FightBinaryCodec fightCodec;
  engine::BinaryWriter writer;
  fightCodec.Write(writer, &fights);
  const std::vector<FightingExperienceData> levels = {{1, 100, 0.3f}, {2, 130, 0.25f}};
  const FightExpBinaryCodec expCodec;
  // Both tables go into one stream, one after the other. Each codec must therefore read exactly as
  // much as it wrote, and the reads below must keep the order of the writes, or the second table
  // would start at the wrong byte.
  expCodec.Write(writer, &levels);
  const engine::Bytes bytes = writer.Take();
  engine::BinaryReader reader(bytes);
  EXPECT_EQ(*std::static_pointer_cast<const std::vector<Fight::Data::FightData>>(fightCodec.Read(reader)), fights);
  EXPECT_EQ(*std::static_pointer_cast<const std::vector<FightingExperienceData>>(expCodec.Read(reader)), levels);
}

TEST(FightInstallersTest, BindTheProvidersForTheConfigurationPhaseWithTheirCodecsAndTheTexts) {
  engine::di::Container container;
  container.Bind<IRemoteConfigs>().FromInstance(
      std::make_shared<OneTableConfigs>(std::nullopt, Table({Row(0, "Attack", 0.5f)})));
  container.BindInterfacesTo<DistrictsStorage>().AsSingle();
  container.Bind<ILocalization>().FromInstance(std::make_shared<FakeLocalization>());
  // What the fight unload reaches beyond the fight.
  container.Bind<IScenesController>().FromInstance(std::make_shared<fight_unload_fakes::Scenes>());
  container.BindInterfacesTo<FeatureUnloadScheduler>().AsSingle();
  container.Install<FightInstaller>();
  container.Install<FightExperienceInstaller>();
  // The indexes used below follow the order in which the two installers ran, so swapping the
  // installs would break these checks.
  const auto phase1 = container.ResolveAll<IConfigDataProviderInitializer>();
  ASSERT_EQ(phase1.size(), 2u);
  EXPECT_EQ(dynamic_cast<IFightDataProvider*>(phase1[0].get()), container.Resolve<IFightDataProvider>().get());
  EXPECT_EQ(dynamic_cast<IFightingExperienceDataProvider*>(phase1[1].get()),
            container.Resolve<IFightingExperienceDataProvider>().get());
  // Only the fight provider is initialized, since the test supplies no experience rows.
  phase1[0]->InitializeConfig();
  EXPECT_TRUE(container.Resolve<IFightDataProvider>()->GetBattleInfo(0, EFightType::Attack));
  const auto codecs = container.ResolveAll<IBinaryConfigCodec>();
  ASSERT_EQ(codecs.size(), 2u);
  EXPECT_EQ(codecs[0]->DataType().Type, std::type_index(typeid(std::vector<Fight::Data::FightData>)));
  EXPECT_EQ(codecs[1]->DataType().Type, std::type_index(typeid(std::vector<FightingExperienceData>)));
  // The expected text shows the key itself between # marks, which proves which key the provider
  // asks for.
  EXPECT_EQ(container.Resolve<IFightLocalizationProvider>()->AttackLocalized(), "#Main/attack#");
  // The fight screen's preload, the texts, the fight unload, the intro and the fight's end start with the
  // services.
  const auto phase2 = container.ResolveAll<IInitializable>();
  // Positions 0, 2, 3 and 4 are checked one by one below; the texts at position 1 are covered only
  // by this count. A new service started in this phase changes the count and may shift the
  // indexes.
  ASSERT_EQ(phase2.size(), 5u);
  EXPECT_EQ(dynamic_cast<IFightUIController*>(phase2[0].get()), container.Resolve<IFightUIController>().get());
  // The line above shows that both interfaces lead to one instance; this one shows that it is the
  // real controller class.
  EXPECT_TRUE(dynamic_cast<FightUIController*>(phase2[0].get()));
  EXPECT_EQ(dynamic_cast<IFightUnloadController*>(phase2[2].get()),
            container.Resolve<IFightUnloadController>().get());
  EXPECT_TRUE(dynamic_cast<FightUnloadController*>(phase2[2].get()));
  const auto intro = std::dynamic_pointer_cast<FightBeginController>(container.Resolve<IFightBeginController>());
  // Needed before the comparison: a failed dynamic cast gives null, and two nulls would compare
  // equal.
  ASSERT_TRUE(intro);
  EXPECT_EQ(dynamic_cast<FightBeginController*>(phase2[3].get()), intro.get());
  const auto end = std::dynamic_pointer_cast<FightEndController>(container.Resolve<IFightEndController>());
  ASSERT_TRUE(end);
  EXPECT_EQ(dynamic_cast<FightEndController*>(phase2[4].get()), end.get());
  EXPECT_TRUE(std::dynamic_pointer_cast<FightAllyResultsController>(container.Resolve<IFightAllyResultsController>()));
  EXPECT_TRUE(std::dynamic_pointer_cast<FightRestartController>(container.Resolve<IFightRestartController>()));
  // Two resolves must give two objects here, unlike FightSlotSettings below, where both must give
  // the same one.
  EXPECT_NE(container.Resolve<FightRestartAdRewardBehavor>(), container.Resolve<FightRestartAdRewardBehavor>())
      << "a new reward for each watched ad";

  const auto slots = container.Resolve<FightSlotSettings>();
  EXPECT_EQ(slots, container.Resolve<FightSlotSettings>()) << "one shared instance";
  for (const EDromakClass c : {EDromakClass::Rat, EDromakClass::Fighter, EDromakClass::Toughguy})
    EXPECT_TRUE(slots->GetClassSprite(c)) << engine::Enum::ToString(c);
  // A value outside the three classes gives null rather than an exception or another class's
  // sprite.
  EXPECT_EQ(slots->GetClassSprite(static_cast<EDromakClass>(3)), nullptr);
}

}  // namespace fight_balance_tests
