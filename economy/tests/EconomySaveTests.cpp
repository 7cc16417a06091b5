/*
 * Checks how the wallet, its energy and the regeneration carry are stored, read back from JSON,
 * imported from a legacy save and wired into the container. The storage tests work on a bare
 * EconomyStorage, while the controller and installer tests go through EconomyWorld, where the
 * energy controller and the save system share one storage object. The storage accepts any number;
 * the floor at zero belongs to the controller. Wallets are compared as lists, so the order of
 * entries counts as much as the amounts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/EconomyMigrations.h"
#include "economy/currency/EconomyModel.h"
#include "economy/currency/EconomyStorage.h"
#include "economy/currency/EnergyController.h"
#include "economy/currency/EnergyRegenClock.h"
#include "economy/tests/EconomyTestSupport.h"
#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "playerdata/ILegacyPlayerDataMigration.h"
#include "playerdata/SaveJsonSettings.h"
#include "startup/foundation/Initializables.h"
#include "tests/support/Harness.h"

namespace economy_save_tests {

using EconomyTests::EconomyWorld;
using EconomyTests::PlayEventLog;
using Entry = PlayEventLog::Entry;

// Lists the wallet in its stored order, which lets a test see that an entry was appended at the
// end or overwritten in place.
std::vector<Currency> Entries(IEconomyStorage& storage) {
  return storage.GetCurrencyValues().Values();
}

// Parses the text with the same settings object that the migration tests use for saves. Callers
// assert the result before dereferencing it, since a failed read would otherwise crash the test
// instead of failing it.
std::shared_ptr<EconomyModel> ReadModel(const std::string& text) {
  return ModelType::Of<EconomyModel>().Read(std::string_view(text), SaveJsonSettings()).As<EconomyModel>();
}

TEST(EconomyStorageTest, AFreshModelHoldsRoublesAndDollarsAndReadsAddZeroEntriesWithoutASave) {
  EconomyStorage storage;
  int saves = 0;
  storage.OnDataChanged().Subscribe([&](IPlayerDataStorage&) { ++saves; });
  EXPECT_EQ(Entries(storage), (std::vector<Currency>{{EItemType::RUB, 0}, {EItemType::USD, 0}}));
  // Asking for a currency the wallet lacks inserts a zero entry at its end. That read must not
  // count as a change, so the save counter stays at 0.
  EXPECT_EQ(storage.GetCurrency(EItemType::Energy), Currency(EItemType::Energy, 0));
  EXPECT_EQ(Entries(storage).back(), Currency(EItemType::Energy, 0));
  EXPECT_EQ(saves, 0);

  // Each of the three setters announces one change, which takes the counter from 0 to 3.
  storage.SetCurrency({EItemType::RUB, 1500});
  storage.SetEnergy(-4);
  storage.SetEnergyCarrySeconds(2.5f);
  EXPECT_EQ(saves, 3);
  EXPECT_EQ(storage.GetCurrency(EItemType::Energy).amount, -4) << "the storage stores any energy";
  // The type tag is checked by itself and then removed, so that the rest can be compared as one
  // exact text, including the order of its members.
  engine::Json document = *storage.GetJsonToken();
  EXPECT_EQ(document["$type"], "Economy.EconomyModel, Dromak.Game");
  document.erase("$type");
  EXPECT_EQ(
      engine::json::Write(document),
      R"({"Version":"1.36.0","Currencies":{"dict":{"RUB":{"type":"RUB","amount":1500},)"
      R"("USD":{"type":"USD","amount":0},"Energy":{"type":"Energy","amount":-4}}},"EnergyCarrySeconds":2.5})");
}

TEST(EconomyStorageTest, AStoredWalletReplacesTheDefaultOne) {
  // The second entry uses the number 2 both as key and as type, and must read as USD just like the
  // named form.
  const auto model = ReadModel(
      R"({"Version":"1.36.0","Currencies":{"dict":{"Energy":{"type":"Energy","amount":30},"2":{"type":2,"amount":20}}},)"
      R"("EnergyCarrySeconds":2.5})");
  ASSERT_TRUE(model);
  EconomyStorage storage;
  storage.SetDataSilent(ModelObject::Of(model));
  // The stored wallet is taken as a whole: the default RUB entry is gone, and the entries keep the
  // order of the text.
  EXPECT_EQ(Entries(storage), (std::vector<Currency>{{EItemType::Energy, 30}, {EItemType::USD, 20}}));
  EXPECT_EQ(storage.EnergyCarrySeconds(), 2.5f);
}

// Records the two notifications of the controller apart: details holds the analytics payloads,
// balances the plain energy values. Several tests expect one without the other, so the two lists
// must not be merged.
class EnergyControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.energy->OnEnergyChanged().Subscribe(
        [this](const Analytics::Data::EnergyDetails& d) { details.push_back(d); });
    world.energy->OnEnergyChangedEvent().Subscribe([this](std::int32_t e) { balances.push_back(e); });
  }
  EconomyWorld world;
  PlayEventLog events;
  std::vector<Analytics::Data::EnergyDetails> details;
  std::vector<std::int32_t> balances;
};

TEST_F(EnergyControllerTest, SetEnergyFloorsAtZeroAndWithoutNotifyStoresAnyValueSilently) {
  // A null payload suppresses the analytics event but not the balance event, which carries the
  // floored value: -5 is stored and announced as 0.
  world.energy->SetEnergy(-5, nullptr);
  EXPECT_EQ(world.energy->Energy(), 0);
  EXPECT_TRUE(details.empty());
  EXPECT_EQ(balances, (std::vector<std::int32_t>{0}));

  // This path skips both the floor and the events, so -7 is stored as it is and balances still has
  // its single entry.
  world.energy->SetEnergyWithoutNotify(-7);
  EXPECT_EQ(world.energy->Energy(), -7);
  EXPECT_EQ(balances.size(), 1u);

  Analytics::Data::EnergyDetails payload;
  payload.GetSpent = "Get";
  world.energy->SetEnergy(12, &payload);
  EXPECT_EQ(details.size(), 1u);
  EXPECT_EQ(balances.back(), 12);
  world.energy->SetEnergyCarrySeconds(1.25f);
  EXPECT_EQ(world.storage->EnergyCarrySeconds(), 1.25f);
}

TEST_F(EnergyControllerTest, AddEnergyReportsTheUnclampedBalanceAndCollectsEveryAmount) {
  // Starting from 2, a change of -3 gives -1 before the floor. The stored energy becomes 0, while
  // the payload keeps the requested -3 as EnergyCurrent and the unfloored -1 as EnergyBalance.
  world.energy->SetEnergyWithoutNotify(2);
  CurrencyOpArgs args;
  args.MechanicName = EMechanicName::Roll;
  args.MechanicDetail = EMechanicDetail::Roll;
  args.ObjectName = "dice";
  world.energy->AddEnergy(-3, &args);
  EXPECT_EQ(world.energy->Energy(), 0);
  ASSERT_EQ(details.size(), 1u);
  EXPECT_EQ(details[0].GetSpent, "Spend");
  EXPECT_EQ(details[0].MechanicName, "Roll");
  EXPECT_EQ(details[0].MechanicDetail, "Roll");
  EXPECT_EQ(details[0].ObjectName, "dice");
  EXPECT_EQ(details[0].EnergyCurrent, -3);
  EXPECT_EQ(details[0].EnergyBalance, -1);

  // A set From text takes the place of the mechanic's name. An amount of 0 is still reported, and
  // it counts as "Spend".
  args.From = "Daily";
  world.energy->AddEnergy(0, &args);
  EXPECT_EQ(details.back().GetSpent, "Spend");
  EXPECT_EQ(details.back().MechanicName, "Daily");

  // Without args there is no analytics payload, so details stays at two entries, yet the balance
  // event and the play event still go out.
  world.energy->AddEnergy(5, nullptr);
  EXPECT_EQ(details.size(), 2u);
  EXPECT_EQ(world.energy->Energy(), 5);
  EXPECT_EQ(balances, (std::vector<std::int32_t>{0, 0, 5}));
  constexpr std::int32_t kEnergy = static_cast<std::int32_t>(Collectable::Energy);
  // The controller publishes "Collect" for losses and zero amounts too, with the signed amount as
  // requested and not the part that was really taken.
  EXPECT_EQ(events.entries,
            (std::vector<Entry>{{"Collect", kEnergy, -3}, {"Collect", kEnergy, 0}, {"Collect", kEnergy, 5}}));
}

TEST_F(EnergyControllerTest, AReplacedModelRefreshesTheEnergyOnceInitialisedAndDisposalDropsTheListeners) {
  // Start-up finds the controller through IInitializable, so the binding must expose that
  // interface on the same object that IEnergyController resolves to.
  const auto initialisables = world.container.ResolveAll<IInitializable>();
  ASSERT_EQ(initialisables.size(), 1u) << "the controller is reached by the start-up initialisation";
  EXPECT_EQ(dynamic_cast<IEnergyController*>(initialisables[0].get()), world.energy.get());

  auto& storage = *world.data;
  // The controller starts following model replacements in Initialize. A model set earlier raises
  // no balance event; the one set afterwards raises exactly one, with 21.
  auto model = std::make_shared<EconomyModel>();
  model->Currencies.Set({EItemType::Energy, 9});
  storage.SetData(ModelObject::Of(model));
  EXPECT_TRUE(balances.empty()) << "not initialised yet";

  initialisables[0]->Initialize();
  auto restored = std::make_shared<EconomyModel>();
  restored->Currencies.Set({EItemType::Energy, 21});
  storage.SetData(ModelObject::Of(restored));
  EXPECT_EQ(balances, (std::vector<std::int32_t>{21}));

  // The world's destructor disposes the container again, so a second Dispose has to be harmless.
  // The controller can still be queried here because the world holds a shared pointer to it.
  world.container.Dispose();
  EXPECT_FALSE(world.energy->OnEnergyChangedEvent().HasSubscribers());
}

// Take turns the time since FromUtc into whole units, at most as many as are missing, and moves
// FromUtc so that a started period is not lost.
TEST(EnergyRegenClockTest, TakeHandsOutWholePeriodsAndKeepsTheStartedOne) {
  const engine::DateTime now = engine::DateTime(2026, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc);
  // Times are in seconds. sinceOrigin is how far FromUtc lies before now, so a negative value puts
  // it in the future.
  struct Case {
    double sinceOrigin;
    double cooldown;
    std::int32_t missing;
    std::int32_t taken;
    double originAfterNow;  // seconds of FromUtc relative to now afterwards
  };
  // With 10 s and a period of 3, three units use 9 s and the origin ends 1 s before now. If those
  // units fill everything missing, even exactly, the origin moves to now and the surplus is
  // dropped. The same happens when nothing is missing, when the period is zero or negative, and
  // when the origin lies in the future. In the last row 7.2 s hold four periods of 1.5, or 6 s,
  // which leaves 1.2.
  for (const Case& c : std::vector<Case>{{10, 3, 5, 3, -1},
                                         {10, 3, 2, 2, 0},
                                         {10, 3, 3, 3, 0},
                                         {10, 3, 0, 0, 0},
                                         {10, 0, 5, 0, 0},
                                         {10, -1, 5, 0, 0},
                                         {-4, 3, 5, 0, 0},
                                         {2.5, 3, 5, 0, -2.5},
                                         {7.2, 1.5, 10, 4, -1.2}}) {
    SCOPED_TRACE(testing::Message() << c.sinceOrigin << "s, period " << c.cooldown << ", missing "
                                    << c.missing);
    EnergyRegenClock clock;
    clock.FromUtc = now.AddSeconds(-c.sinceOrigin);
    EXPECT_EQ(clock.Take(now, c.cooldown, c.missing), c.taken);
    EXPECT_EQ(clock.FromUtc, now.AddSeconds(c.originAfterNow));
  }
}

TEST(EnergyRegenClockTest, ResetElapsedAndShiftOnTheVirtualClock) {
  // The harness must exist before the first UtcNow call, because start and later are both read
  // from the clock it controls.
  testing_support::Harness harness;
  const engine::DateTime start = engine::DateTime::UtcNow();
  EnergyRegenClock clock;
  clock.Shift(engine::TimeSpan::FromSeconds(30));
  EXPECT_EQ(clock.FromUtc, engine::DateTime::MinValue()) << "an unset clock stays unset";

  // A negative carry is treated as 0, while a positive one puts the origin that many seconds
  // before the given time.
  clock.Reset(start, -4);
  EXPECT_EQ(clock.FromUtc, start);
  clock.Reset(start, 1.5);
  EXPECT_EQ(clock.FromUtc, start.AddSeconds(-1.5));
  // A time before the origin counts as 0 elapsed seconds, not as a negative span.
  EXPECT_EQ(clock.ElapsedSeconds(start.AddSeconds(-10)), 0.0);

  harness.JumpWallClock(7);
  const engine::DateTime later = engine::DateTime::UtcNow();
  // The carry of 1.5 s plus the jump of 7 s gives 8.5. Two periods of 4 s are taken from it and
  // 0.5 s remains.
  EXPECT_DOUBLE_EQ(clock.ElapsedSeconds(later), 8.5);
  EXPECT_EQ(clock.Take(later, 4, 5), 2);
  EXPECT_DOUBLE_EQ(clock.ElapsedSeconds(later), 0.5);

  // Moving the origin 2 s back lengthens the elapsed time from 0.5 to 2.5 s.
  clock.Shift(engine::TimeSpan::FromSeconds(-2));
  EXPECT_DOUBLE_EQ(clock.ElapsedSeconds(later), 2.5);
  // Seconds become durations to the nearest millisecond.
  clock.Reset(later, 0.0004);
  // 0.4 ms rounds to 0, so the origin lands exactly on later.
  EXPECT_EQ(clock.FromUtc, later);
}

TEST(EconomyMigrationTest, ImportsTheLegacyWalletEnergyAndCarry) {
  EconomyMigration_1_36_0 migration;
  EXPECT_EQ(migration.ToVersion(), engine::Version(1, 36, 0));
  EXPECT_EQ(migration.DataType(), ModelType::Of<EconomyModel>());

  struct Case {
    const char* legacy;
    std::vector<Currency> entries;
    float carry;
  };
  // The legacy wallet replaces the default one, so the first case ends without a USD entry. The
  // separate energy number is appended when the wallet has no Energy entry; otherwise it
  // overwrites that entry in place, as 12 does with 99. Fractions do not survive: 12.5 energy
  // becomes 12 and a carry of 3.5 becomes 4.
  const std::vector<Case> cases = {
      {R"({"energy":12,"currencies":{"dict":{"RUB":{"type":"RUB","amount":700}}}})",
       {{EItemType::RUB, 700}, {EItemType::Energy, 12}},
       0},
      {R"({"energy":12.5,"energyCarrySeconds":3.5,"currencies":{"dict":{"1":{"type":1,"amount":5},)"
       R"("Energy":{"type":"Energy","amount":99},"2":{"type":2,"amount":8}}}})",
       {{EItemType::RUB, 5}, {EItemType::Energy, 12}, {EItemType::USD, 8}},
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legacy);
    engine::Json migrated =
        migration.Migrate(ModelType::Of<EconomyModel>().DefaultDocument(), engine::json::Parse(c.legacy));
    migrated["Version"] = "1.36.0";
    const auto model = ModelType::Of<EconomyModel>().Read(migrated, SaveJsonSettings()).As<EconomyModel>();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Currencies.dict.Values(), c.entries);
    EXPECT_EQ(model->EnergyCarrySeconds, c.carry);
  }
}

TEST(EconomyMigrationTest, ALegacySaveMissingItsWalletOrEnergyKeepsTheNewValuesWithAWarning) {
  struct Case {
    const char* legacy;
    std::vector<Currency> entries;
    const char* warning;
  };
  // A wallet without a usable dict object leaves the default RUB and USD entries, and the energy
  // is appended to them. Energy that is missing or not a number adds no entry. An empty dict is a
  // valid wallet, so the last case ends with no entries at all.
  const std::vector<Case> cases = {
      {R"({"energy":3})",
       {{EItemType::RUB, 0}, {EItemType::USD, 0}, {EItemType::Energy, 3}},
       R"(no "currencies" object)"},
      {R"({"energy":3,"currencies":{"list":[]}})",
       {{EItemType::RUB, 0}, {EItemType::USD, 0}, {EItemType::Energy, 3}},
       R"(no "currencies"."dict" object)"},
      {R"({"currencies":{"dict":{"USD":{"type":"USD","amount":4}}}})",
       {{EItemType::USD, 4}},
       R"(no "energy" number)"},
      {R"({"energy":"full","currencies":{"dict":{}}})", {}, R"(no "energy" number)"},
  };
  EconomyMigration_1_36_0 migration;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legacy);
    // A new capture for each case keeps a warning from an earlier case from satisfying a later
    // check. It has to be alive while Migrate runs.
    engine::LogCapture log;
    const engine::Json migrated =
        migration.Migrate(ModelType::Of<EconomyModel>().DefaultDocument(), engine::json::Parse(c.legacy));
    EXPECT_TRUE(log.ContainsPart(std::string("[EconomyMigration_1_36_0] The legacy save has ") + c.warning))
        << log.Dump();
    const auto model = ModelType::Of<EconomyModel>().Read(migrated, SaveJsonSettings()).As<EconomyModel>();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Currencies.dict.Values(), c.entries);
  }
}

TEST(EconomyInstallerTest, OneStorageForItsReadersThePlayerDataAndTheEnergyController) {
  EconomyWorld world;
  // Filtering by data type lets the container hold other player data storages without upsetting
  // the count.
  std::vector<std::shared_ptr<IPlayerDataStorage>> economy;
  for (const auto& storage : world.container.ResolveAll<IPlayerDataStorage>())
    if (storage->DataType() == ModelType::Of<EconomyModel>()) economy.push_back(storage);
  ASSERT_EQ(economy.size(), 1u);
  // Comparing addresses across the two interfaces proves that both bindings lead to one object.
  // With two objects, the game could change one wallet and save the other.
  EXPECT_EQ(dynamic_cast<IEconomyStorage*>(economy[0].get()), world.storage.get());
  EXPECT_EQ(economy[0]->DataType().Name(), "EconomyModel");
  const auto legacy = world.container.ResolveAll<ILegacyPlayerDataMigration>();
  ASSERT_EQ(legacy.size(), 1u);
  EXPECT_EQ(legacy[0]->DataType(), ModelType::Of<EconomyModel>());
  world.storage->SetCurrency({EItemType::Energy, 6});
  EXPECT_EQ(world.energy->Energy(), 6);
}

}  // namespace economy_save_tests
