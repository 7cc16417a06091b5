/*
 * Checks the hero's level rules, storage, save migration and bindings. HeroWorld wires the
 * installers over fake stats, a fake premium and a table text, so a test writes experience or the
 * entry count into the stats and then reads the outcome from the hero, economy or energy object.
 * That order matters: the stats first, then the question or Init. The storage, codec and migration
 * tests need no container and work on their objects directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/HeroBinaryCodec.h"
#include "board/HeroController.h"
#include "board/HeroInstaller.h"
#include "board/HeroMigrations.h"
#include "board/HeroModel.h"
#include "board/HeroProvider.h"
#include "board/HeroStorage.h"
#include "core/IPlayerStatsStorage.h"
#include "core/ServiceLocator.h"
#include "economy/currency/EconomyInstaller.h"
#include "economy/currency/IEconomyStorage.h"
#include "economy/currency/IEnergyController.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "features/shop/IPremiumDataProvider.h"
#include "features/shop/IPremiumService.h"
#include "hud/GameUI.h"
#include "hud/HudLink.h"
#include "playerdata/SaveJsonSettings.h"
#include "tests/support/Harness.h"
#include "tests/support/OneTableConfigs.h"
#include "tests/support/PlayerStatsStorageStub.h"
#include "tests/support/SourceTree.h"
#include "ui/UIScreen.h"
#include "worldmap/districts/DistrictsStorage.h"
#include "worldmap/districts/MapsBalanceStorage.h"
#include "tests/support/ShopStubs.h"

namespace hero_controller_tests {

// The Hero table from a payload text; no table when empty.
class HeroTableConfigs final : public OneTableConfigs {
 public:
  explicit HeroTableConfigs(std::string payload) : OneTableConfigs(ERemoteConfigs::Hero, std::move(payload)) {}
};

// A stat that was never written reads as 0, so a fresh world has no experience and no game entry.
// The dates and the play time are constants, and writing a date does nothing, so a rule that
// depends on them cannot be tested with this fake.
class FakeStats final : public testing_support::PlayerStatsStorageStub {
 public:
  std::int32_t GetStat(EPlayerStatInt stat) const override {
    const auto found = ints.find(stat);
    return found == ints.end() ? 0 : found->second;
  }
  void SetStat(EPlayerStatInt stat, std::int32_t value) override { ints[stat] = value; }
  engine::DateTime GetStat(EPlayerStatDateTime) const override { return engine::DateTime::MinValue(); }
  void SetStat(EPlayerStatDateTime, engine::DateTime) override {}
  engine::TimeSpan TotalTimeInGame() const override { return engine::TimeSpan::Zero(); }
  std::map<EPlayerStatInt, std::int32_t> ints;
};

// One object plays both premium interfaces, so a test changes the same state whichever interface
// is asked. The 1.5 has no effect on the level info until active is set.
class FakePremium final : public PremiumServiceStub, public PremiumDataProviderStub {
 public:
  bool active = false;
  float maxDices = 1.5f;
  bool IsActive() const override { return active; }
  float GetDiceRegenerationMultiplier() const override { return 1; }
  float GetMaxDicesMultiplier() const override { return maxDices; }
};

constexpr const char* kTable =
    R"([{"Level":1,"Exp":0,"Seeds":50,"Turns":25,"Rubles":1000,"Dollars":10},)"
    R"({"Level":2,"Exp":100,"Seeds":40,"Turns":30,"Rubles":700,"Dollars":3},)"
    R"({"Level":3,"Exp":250,"Seeds":60,"Turns":35,"Rubles":900,"Dollars":5}])";

// The hero's installer with the economy it credits, over a table payload, reached as in the game.
struct HeroWorld {
  explicit HeroWorld(std::string table = kTable) {
    container.BindInstance(std::static_pointer_cast<IRemoteConfigs>(std::make_shared<HeroTableConfigs>(table)));
    container.Bind<IPlayerStatsStorage>().FromInstance(stats);
    container.Bind<IPremiumService>().FromInstance(premium);
    container.Bind<IPremiumDataProvider>().FromInstance(premium);
    container.BindInterfacesTo<DistrictsStorage>().AsSingle();
    container.BindInterfacesTo<MapsBalanceStorage>().AsSingle();
    container.Install<EconomyInstaller>();
    container.Install<HeroInstaller>();
    container.Install<ServiceLocatorInstaller>();
    container.Install<HudInstaller>();
    // The bindings are complete before anything is resolved, and the config providers are
    // initialized before a test can ask for a level. A table without rows is logged by the time
    // the constructor ends.
    container.ResolveNonLazy();
    for (const auto& initializer : container.ResolveAll<IConfigDataProviderInitializer>())
      initializer->InitializeConfig();
    hero = container.Resolve<IHeroController>();
    economy = container.Resolve<IEconomyStorage>();
    energy = container.Resolve<IEnergyController>();
  }
  // The body of a destructor runs before the members go, so the container is disposed while the
  // fakes and the resolved objects are still held.
  ~HeroWorld() { container.Dispose(); }

  std::shared_ptr<FakeStats> stats = std::make_shared<FakeStats>();
  std::shared_ptr<FakePremium> premium = std::make_shared<FakePremium>();
  engine::di::Container container;
  std::shared_ptr<IHeroController> hero;
  std::shared_ptr<IEconomyStorage> economy;
  std::shared_ptr<IEnergyController> energy;
};

TEST(HeroControllerTest, TheLevelIsTheLastRowWhoseExperienceIsReached) {
  HeroWorld world;
  struct Case {
    std::int32_t experience, level;
  };
  // 99 is one short of the second row's 100 and 249 one short of the third row's 250, so both stay
  // on the row below. Experience past the last row keeps level 3, and -1 does not reach even the
  // first row's 0, which gives 0 for no level.
  for (const Case c : {Case{99, 1}, Case{100, 2}, Case{249, 2}, Case{10'000, 3}, Case{-1, 0}}) {
    SCOPED_TRACE(c.experience);
    world.stats->ints[EPlayerStatInt::Experience] = c.experience;
    EXPECT_EQ(world.hero->GetCurrentHeroLevel(), c.level);
  }
  EXPECT_EQ(world.hero->GetHeroLevelsCount(), 3);
  world.stats->ints[EPlayerStatInt::Experience] = 120;
  // The info lists the energy before the seeds, the reverse of the table: 120 reaches the second
  // row, with 30 turns and 40 seeds.
  EXPECT_EQ(world.hero->GetCurrentHeroInfo(), (HeroLevelInfoData{2, 100, 30, 40, 700, 3}));
}

TEST(HeroControllerTest, LevelInfoTakesThePremiumShareOfTheMaximumEnergyTruncated) {
  HeroWorld world;
  EXPECT_EQ(world.hero->GetHeroInfo(1), (HeroLevelInfoData{1, 0, 25, 50, 1000, 10}));
  // 25 * 1.5 is 37.5 and 35 * 1.5 is 52.5, and both lose their half. The switch acts on the next
  // call, without a new Init.
  world.premium->active = true;
  EXPECT_EQ(world.hero->GetHeroInfo(1).MaxEnergy, 37);
  EXPECT_EQ(world.hero->GetHeroInfo(3).MaxEnergy, 52);
  // A level outside the table gives an info of zeros even with premium on, not the nearest row.
  EXPECT_EQ(world.hero->GetHeroInfo(7), HeroLevelInfoData{});
}

TEST(HeroControllerTest, TheFirstGameEntryGrantsTheStartingEnergyAndMoneyAndNoLaterOne) {
  HeroWorld world;
  int energyEvents = 0;
  // Subscribed before Init, so the count of 0 further down means that the starting energy is set
  // without an event.
  world.energy->OnEnergyChangedEvent().Subscribe([&](std::int32_t) { ++energyEvents; });
  // With no experience written the hero is at level 1, so the grant is the first row: 25 turns,
  // 1000 roubles, 10 dollars and 50 seeds.
  world.stats->ints[EPlayerStatInt::GameEntersCount] = 1;
  world.hero->Init();
  EXPECT_EQ(world.energy->Energy(), 25);
  EXPECT_EQ(energyEvents, 0);
  EXPECT_EQ(world.economy->GetCurrency(EItemType::RUB).amount, 1000);
  EXPECT_EQ(world.economy->GetCurrency(EItemType::USD).amount, 10);
  EXPECT_EQ(world.economy->GetCurrency(EItemType::Seeds).amount, 50);

  // The money is the telling part: a second grant would make 2000 roubles and 100 seeds, while
  // energy set to 25 again would look the same.
  world.stats->ints[EPlayerStatInt::GameEntersCount] = 2;
  world.hero->Init();
  EXPECT_EQ(world.energy->Energy(), 25);
  EXPECT_EQ(world.economy->GetCurrency(EItemType::RUB).amount, 1000);
  EXPECT_EQ(world.economy->GetCurrency(EItemType::Seeds).amount, 50);
}

TEST(HeroControllerTest, AnEmptyOrMissingTableIsLoggedLevelsReadAsZerosAndTheEnergyStays) {
  for (const char* table : {"[]", ""}) {
    SCOPED_TRACE(table);
    // The capture has to exist before the world, because the message is logged while the world is
    // being built.
    engine::LogCapture log;
    HeroWorld world(table);
    EXPECT_TRUE(log.ContainsPart("[HeroProvider] Config Hero")) << log.Dump();
    world.stats->ints[EPlayerStatInt::Experience] = 500;
    EXPECT_EQ(world.hero->GetCurrentHeroLevel(), 0);
    EXPECT_EQ(world.hero->GetCurrentHeroInfo(), HeroLevelInfoData{});
    // Energy gets a value of its own first, so a start that wrote the empty level's 0 would show.
    world.energy->SetEnergyWithoutNotify(5);
    world.stats->ints[EPlayerStatInt::GameEntersCount] = 1;
    world.hero->Init();
    EXPECT_EQ(world.energy->Energy(), 5);
    EXPECT_EQ(world.economy->GetCurrency(EItemType::RUB).amount, 0);
  }
}

TEST(HeroControllerTest, TheShippedTableStartsAtLevelOneAndRises) {
  HeroWorld world(engine::fs::ReadAllText(testing_support::ShippedDataFolder() + "/config/Hero.json"));
  const auto& rows = world.container.Resolve<IHeroProvider>()->GetData();
  // This has to end the test when it fails, since front() on an empty vector is undefined.
  ASSERT_GE(rows.size(), 25u);
  EXPECT_EQ(rows.front().Level, 1);
  EXPECT_EQ(rows.front().Exp, 0);
  EXPECT_GT(rows.front().Turns, 0);
  // Starts at 1 because each row is compared with the one before. Experience has to rise strictly:
  // the last row reached wins, so of two rows with the same Exp the lower level could never be
  // current.
  for (std::size_t i = 1; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i].Level, rows[i - 1].Level + 1);
    EXPECT_GT(rows[i].Exp, rows[i - 1].Exp);
    EXPECT_GT(rows[i].Turns, rows[i - 1].Turns);
    EXPECT_GT(rows[i].Seeds, 0);
    EXPECT_GT(rows[i].Rubles, 0);
  }
}

TEST(HeroControllerTest, TheSnapshotCodecKeepsEveryField) {
  const std::vector<HeroData> rows = {{1, 0, 50, 25, 1000, 10}, {2, 100, -4, 30, 700, 3}};
  HeroBinaryCodec codec;
  engine::BinaryWriter writer;
  codec.Write(writer, &rows);
  const engine::Bytes bytes = writer.Take();
  engine::BinaryReader reader(bytes);
  EXPECT_EQ(*std::static_pointer_cast<const std::vector<HeroData>>(codec.Read(reader)), rows);
}

TEST(HeroStorageTest, SettersStoreQueueASaveAndRaiseTheirEventEvenForTheSameValue) {
  HeroStorage storage;
  EXPECT_EQ(storage.HeroCharacter(), -1);
  EXPECT_EQ(storage.HeroAvatar(), -1);
  int saves = 0;
  std::vector<std::string> raised;
  storage.OnDataChanged().Subscribe([&](IPlayerDataStorage&) { ++saves; });
  storage.OnHeroCharacterChanged().Subscribe([&](std::int32_t v) { raised.push_back("character " + std::to_string(v)); });
  storage.OnHeroNameChanged().Subscribe([&](const std::string& v) { raised.push_back("name " + v); });
  storage.OnCustomNameChanged().Subscribe([&](bool v) { raised.push_back(v ? "custom" : "not custom"); });
  storage.OnHeroAvatarChanged().Subscribe([&](std::int32_t v) { raised.push_back("avatar " + std::to_string(v)); });
  // The second, equal name is not filtered out: five setter calls make five saves and five events.
  storage.SetHeroName("Vasya");
  storage.SetHeroName("Vasya");
  storage.SetHeroCharacter(3);
  storage.SetCustomName(true);
  storage.SetHeroAvatar(4);
  EXPECT_EQ(saves, 5);
  EXPECT_EQ(raised, (std::vector<std::string>{"name Vasya", "name Vasya", "character 3", "custom", "avatar 4"}));
  EXPECT_EQ(storage.HeroName(), "Vasya");

  raised.clear();
  // Only two fields are set, so the other two must come out as the model's defaults, not custom
  // and avatar -1, in place of the values the setters left.
  auto model = std::make_shared<HeroModel>();
  model->HeroCharacter = 7;
  model->HeroName = "Petya";
  int updates = 0;
  storage.OnModelUpdated().Subscribe([&] { ++updates; });
  // Replacing the data raises all four field events, in the order character, name, custom, avatar,
  // and one update for the whole model.
  storage.SetData(ModelObject::Of(model));
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(raised, (std::vector<std::string>{"character 7", "name Petya", "not custom", "avatar -1"}));

  raised.clear();
  // After Dispose the subscribers hear nothing more, neither from new data nor from a setter.
  storage.Dispose();
  storage.SetData(ModelObject::Of(model));
  storage.SetHeroAvatar(1);
  EXPECT_TRUE(raised.empty());
  EXPECT_EQ(updates, 1);
}

TEST(HeroMigrationTest, TheFourLegacyKeysAreCopiedAndAMissingOneKeepsItsDefault) {
  struct Case {
    const char* legacy;
    std::int32_t character;
    const char* name;
    bool custom;
    std::int32_t avatar;
    const char* warning;  // empty when none
  };
  // A null counts as a missing key. In the last row both the character and the name have the wrong
  // type and fall back to their defaults, but just the name's warning is looked for.
  const std::vector<Case> cases = {
      {R"({"heroCharacter":2,"heroName":"Vasya","customName":true,"heroAvatar":5})", 2, "Vasya", true, 5, ""},
      {R"({"heroName":"Vasya","customName":true,"heroAvatar":5})", -1, "Vasya", true, 5, "no \"heroCharacter\""},
      {R"({"heroCharacter":2,"customName":true,"heroAvatar":5})", 2, "", true, 5, "no \"heroName\""},
      {R"({"heroCharacter":2,"heroName":null,"customName":true,"heroAvatar":5})", 2, "", true, 5,
       "no \"heroName\""},
      {R"({"heroCharacter":2,"heroName":"Vasya","heroAvatar":5})", 2, "Vasya", false, 5, "no \"customName\""},
      {R"({"heroCharacter":2,"heroName":"Vasya","customName":true})", 2, "Vasya", true, -1, "no \"heroAvatar\""},
      {R"({"heroCharacter":"two","heroName":7,"customName":true,"heroAvatar":5})", -1, "", true, 5,
       "\"heroName\" is no text"},
  };
  HeroMigration_1_36_0 migration;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legacy);
    engine::LogCapture log;
    // The old keys are carried into a document of defaults, so whatever is missing among them
    // stays at -1, empty or false.
    engine::Json migrated =
        migration.Migrate(ModelType::Of<HeroModel>().DefaultDocument(), engine::json::Parse(c.legacy));
    if (*c.warning) EXPECT_TRUE(log.ContainsPart(c.warning)) << log.Dump();
    else EXPECT_FALSE(log.ContainsPart("[HeroMigration_1_36_0]")) << log.Dump();
    const auto model = ModelType::Of<HeroModel>().Read(migrated, SaveJsonSettings()).As<HeroModel>();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->HeroCharacter, c.character);
    EXPECT_EQ(model->HeroName, c.name);
    EXPECT_EQ(model->IsCustomName, c.custom);
    EXPECT_EQ(model->HeroAvatar, c.avatar);
  }
}

TEST(HeroInstallerTest, OneControllerMadeWithTheContainerAndOneStorageBehindTheirInterfaces) {
  HeroWorld world;
  const auto storage = world.container.Resolve<IHeroStorage>();
  bool found = false;
  // The cast goes sideways from one interface to the other and gives null for storages of another
  // kind. Comparing addresses proves that the storage listed for saving is the one resolved as
  // IHeroStorage, not a second instance.
  for (const auto& saved : world.container.ResolveAll<IPlayerDataStorage>())
    found = found || dynamic_cast<IHeroStorage*>(saved.get()) == storage.get();
  EXPECT_TRUE(found);
  EXPECT_EQ(world.container.Resolve<IHeroController>(), world.hero);
  bool migrates = false;
  for (const auto& migration : world.container.ResolveAll<ILegacyPlayerDataMigration>())
    migrates = migrates || migration->DataType() == ModelType::Of<HeroModel>();
  EXPECT_TRUE(migrates);
}

// The installer's close listener: a screen of the UI kit that closes clears a card view the hero token was
// left in, once the HUD is back on the board.
TEST(HeroInstallerTest, AClosingScreenClearsACardViewLeftOverOnceTheHudIsOnTheBoard) {
  testing_support::Harness harness;
  harness.Boot();
  HeroWorld world;
  auto& hud = engine::GameObject::Create("hud").AddComponent<GameUI>();
  auto& token = engine::GameObject::Create("hero").AddComponent<HeroBehaviour>();
  engine::GameObject::Create("game").AddComponent<Game>();
  ASSERT_TRUE(Game::inst);
  Game::inst->hero = &token;
  engine::GameObject& screenObject = engine::GameObject::CreateUI("screen");
  engine::GameObject& content = engine::GameObject::CreateUI("content", &screenObject.transform());
  content.SetActive(false);
  auto& screen = screenObject.AddComponent<UIScreen>();
  screen.contentRootT = static_cast<engine::RectTransform*>(&content.transform());

  // The first close happens with the HUD on a tile and must leave the card view alone; only the
  // second, after the switch to Vovurido, may clear it. Running both on one token shows that the
  // HUD state makes the difference.
  token.PushState(EHeroState::ViewingCard);
  hud.state = GameUI::EGameUIState::Tile;
  screen.Show(true);
  screen.Show(false);
  EXPECT_EQ(token.state, EHeroState::ViewingCard) << "the HUD is not on the board";
  hud.state = GameUI::EGameUIState::Vovurido;
  screen.Show(true);
  screen.Show(false);
  EXPECT_EQ(token.state, EHeroState::None);
  // The pointer is static and outlives this test, so a later one would still find this game in it.
  Game::inst = nullptr;
}

}  // namespace hero_controller_tests
