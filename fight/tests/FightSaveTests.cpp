/*
 * Checks how the fight's saved state lives in FightStorage, travels through JSON and is imported
 * from an older save. The setters change a model and raise events, GetJsonToken writes that model
 * out and ReadModel reads it back as the player data would. The migration starts from the default
 * document and lays the old values over it. The last test makes sure that the installer gives
 * readers and the save system the same storage object.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/json/Json.h"
#include "fight/FightInstaller.h"
#include "fight/FightMigration_1_36_0.h"
#include "fight/FightModel.h"
#include "fight/FightStorage.h"
#include "playerdata/ILegacyPlayerDataMigration.h"
#include "playerdata/ModelType.h"
#include "playerdata/SaveJsonSettings.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/OneTableConfigs.h"
#include "worldmap/districts/DistrictsStorage.h"

namespace fight_save_tests {

using testing::ElementsAre;

// Uses the save's own JSON settings, so null values and field names are treated as in a real file.
// The callers check the pointer before they use the model.
std::shared_ptr<FightModel> ReadModel(const engine::Json& document) {
  return ModelType::Of<FightModel>().Read(document, SaveJsonSettings()).As<FightModel>();
}

TEST(FightStorageTest, AFreshSaveHasTheDefaults) {
  FightStorage storage;
  // A power of -1 marks a value not set yet, whereas the streak and the lap really start at 0.
  EXPECT_EQ(storage.NextMobPower(), -1);
  EXPECT_EQ(storage.LostFightsStreak(), 0);
  EXPECT_EQ(storage.NextLapCount(), 0);
  ASSERT_TRUE(storage.GeneratedBossFightData());
  // A new save holds an empty lineup and not a null one; null appears only after a lineup is
  // cleared.
  EXPECT_EQ(*storage.GeneratedBossFightData(), MobInfo{});
  EXPECT_EQ(storage.GeneratedBossFightData()->power, -1);

  const auto model = ReadModel(ModelType::Of<FightModel>().DefaultDocument());
  ASSERT_TRUE(model);
  EXPECT_EQ(model->Version, "1.36.0");
  EXPECT_EQ(model->BossfightPower, -1);
}

TEST(FightStorageTest, SettersMarkTheChangeBeforeTheirEventAndOnlyThePowerAndStreakHaveOne) {
  FightStorage storage;
  // All handlers write to one list, which is what makes their order visible. "changed" must come
  // before the value's own event, so that a listener of the latter finds the storage already
  // marked for saving.
  std::vector<std::string> order;
  storage.OnDataChanged().Subscribe([&](IPlayerDataStorage&) { order.push_back("changed"); });
  storage.OnNextMobPowerChanged().Subscribe([&](std::int32_t v) { order.push_back("power " + std::to_string(v)); });
  storage.OnLostFightsStreakChanged().Subscribe(
      [&](std::int32_t v) { order.push_back("streak " + std::to_string(v)); });

  storage.SetNextMobPower(1200);
  storage.SetLostFightsStreak(3);
  storage.SetNextLapCount(7);
  MobInfo boss;
  boss.type = EFightType::Bossfight;
  boss.power = 900;
  boss.mobsterIDs = {101, 1001};
  storage.SetBossFightData(std::make_shared<const MobInfo>(boss));
  // Four setters ran but only six entries appear: the lap and the boss lineup report the general
  // change and have no event of their own.
  EXPECT_THAT(order, ElementsAre("changed", "power 1200", "changed", "streak 3", "changed", "changed"));
  EXPECT_EQ(storage.NextMobPower(), 1200);
  EXPECT_EQ(storage.LostFightsStreak(), 3);
  EXPECT_EQ(storage.NextLapCount(), 7);
  EXPECT_EQ(*storage.GeneratedBossFightData(), boss);

  const engine::Json saved = *storage.GetJsonToken();
  EXPECT_EQ(saved["NextMobPower"], 1200);
  EXPECT_EQ(saved["NextLapCount"], 7);
  EXPECT_EQ(saved["GeneratedBossFightData"]["mobsterIDs"], engine::json::Parse("[101,1001]"));

  // The null has to be written and read as null. If it were left out of the file, reading could
  // bring back the default empty lineup instead.
  storage.SetBossFightData(nullptr);
  EXPECT_EQ(storage.GeneratedBossFightData(), nullptr);
  const auto reread = ReadModel(*storage.GetJsonToken());
  ASSERT_TRUE(reread);
  EXPECT_EQ(reread->GeneratedBossFightData, nullptr) << "a cleared lineup stays cleared through the file";
}

TEST(FightStorageTest, ReplacingTheModelRaisesBothEventsPowerFirstAndDisposeDropsThem) {
  FightStorage storage;
  std::vector<std::string> order;
  storage.OnNextMobPowerChanged().Subscribe([&](std::int32_t v) { order.push_back("power " + std::to_string(v)); });
  storage.OnLostFightsStreakChanged().Subscribe(
      [&](std::int32_t v) { order.push_back("streak " + std::to_string(v)); });
  auto model = std::make_shared<FightModel>();
  model->NextMobPower = 800;
  model->LostFightsStreak = 2;
  // The silent way swaps the same model in without a word, so the two events that follow can only
  // come from SetData.
  storage.SetDataSilent(ModelObject::Of(model));
  EXPECT_TRUE(order.empty()) << "a silent replacement raises nothing";
  storage.SetData(ModelObject::Of(model));
  EXPECT_THAT(order, ElementsAre("power 800", "streak 2"));

  storage.Dispose();
  order.clear();
  storage.SetNextMobPower(5);
  // Both ways of raising the events are tried after Dispose, a setter and a new model, since each
  // could still reach the old subscribers.
  storage.SetData(ModelObject::Of(model));
  EXPECT_TRUE(order.empty());
}

TEST(FightMigrationTest, ImportsTheLegacyValuesAndTheLapFromTheDefenceData) {
  struct Case {
    const char* legacy;
    std::int32_t bossfightPower, nextMobPower, streak, lap;
    std::size_t warnings;
  };
  // The defence data may be an object or a string that itself holds JSON; both yield lap 7. A
  // missing block or one without nextLapCount gives lap 0 and no warning. The last row has four
  // faults, two absent numbers, a word in place of a number and defence data that does not parse,
  // so it gives four warnings and keeps the defaults.
  const Case cases[] = {
      {R"({"bossfightPower":5000,"nextMobPower":1200,"lostFightsStreak":2,"defenceData":{"nextLapCount":7}})", 5000,
       1200, 2, 7, 0},
      {R"({"bossfightPower":5000,"nextMobPower":1200,"lostFightsStreak":2,"defenceData":"{\"nextLapCount\":7}"})",
       5000, 1200, 2, 7, 0},
      {R"({"bossfightPower":1,"nextMobPower":2,"lostFightsStreak":3,"defenceData":{"lapsLeft":4}})", 1, 2, 3, 0, 0},
      {R"({"bossfightPower":1,"nextMobPower":2,"lostFightsStreak":3})", 1, 2, 3, 0, 0},
      {R"({"nextMobPower":"lots","defenceData":"not json"})", -1, -1, 0, 0, 4},
  };
  FightMigration_1_36_0 migration;
  EXPECT_EQ(migration.ToVersion(), engine::Version(1, 36, 0));
  EXPECT_EQ(migration.DataType(), ModelType::Of<FightModel>());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legacy);
    // A capture made anew for each case keeps the warnings of one document out of the count of the
    // next.
    engine::LogCapture log;
    const engine::Json migrated =
        migration.Migrate(ModelType::Of<FightModel>().DefaultDocument(), engine::json::Parse(c.legacy));
    const auto model = ReadModel(migrated);
    ASSERT_TRUE(model) << engine::json::Write(migrated);
    EXPECT_EQ(model->BossfightPower, c.bossfightPower);
    EXPECT_EQ(model->NextMobPower, c.nextMobPower);
    EXPECT_EQ(model->LostFightsStreak, c.streak);
    EXPECT_EQ(model->NextLapCount, c.lap);
    EXPECT_EQ(log.Count(engine::LogType::Warning), c.warnings) << log.Dump();
  }
}

TEST(FightInstallerTest, TheStorageIsOneInstanceForItsReadersAndThePlayerDataWithItsImport) {
  engine::di::Container container;
  container.Bind<IRemoteConfigs>().FromInstance(std::make_shared<OneTableConfigs>(std::nullopt, std::string()));
  container.BindInterfacesTo<DistrictsStorage>().AsSingle();
  container.Bind<ILocalization>().FromInstance(std::make_shared<FakeLocalization>());
  container.Install<FightInstaller>();
  const auto storage = container.Resolve<IFightStorage>();
  std::size_t fightStorages = 0;
  // Other player data is registered under the same interface, so the storage is picked out by the
  // type of its model.
  for (const auto& saved : container.ResolveAll<IPlayerDataStorage>())
    if (saved->DataType() == ModelType::Of<FightModel>()) {
      ++fightStorages;
      // The two pointers have different interface types, so the saved one is cast to IFightStorage
      // before the addresses are compared. Two separate instances would let the game change one
      // and save the other.
      EXPECT_EQ(dynamic_cast<IFightStorage*>(saved.get()), storage.get());
    }
  EXPECT_EQ(fightStorages, 1u);
  const auto legacy = container.ResolveAll<ILegacyPlayerDataMigration>();
  // Exactly one import is registered; a second one for the same model would run over the values of
  // the first.
  ASSERT_EQ(legacy.size(), 1u);
  EXPECT_EQ(legacy[0]->DataType(), ModelType::Of<FightModel>());
}

}  // namespace fight_save_tests
