/*
 * Runs a DromakManager component in a booted harness against a fake hero and a card roster with
 * flat rules. Static and member calls read the roster the test has just filled, so the sums can be
 * checked without Init. The hero tests call Init first, which loads the skin assets over several
 * frames and subscribes to the hero's change event; raising that event then selects the current
 * asset and sets up the token.
 */
#include "characters/DromakManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/DromakAbilitySO.h"
#include "characters/IHeroDromakSource.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "tests/support/FlatCardRules.h"
#include "tests/support/Harness.h"

namespace dromak_manager_tests {

// The hero's skins: one asset per skin number it knows (loaded a frame later), and the token set-ups.
class Hero final : public IHeroDromakSource {
 public:
  std::int32_t HeroCharacter() const override { return 0; }
  engine::Event<std::int32_t>& OnHeroCharacterChanged() override { return changed; }
  engine::Task<DromakSORef> GetHeroSO(std::int32_t skinNumber) override {
    // The asset is not ready when the call returns, so a caller has to await it, and Init needs
    // frames to complete.
    co_await engine::NextFrame();
    const auto found = skins.find(skinNumber);
    co_return found == skins.end() ? nullptr : found->second;
  }
  void ReinitHeroToken() override { ++tokenInits; }

  static DromakSORef Skin(const std::string& id) { return std::make_shared<DromakSO>(DromakSO{id, {}, nullptr}); }

  // Skin 1 is left out on purpose: its load gives null, which the Init test expects to find at
  // index 1.
  std::map<std::int32_t, DromakSORef> skins{{0, Skin("hero_0")}, {2, Skin("hero_2")}};
  engine::Event<std::int32_t> changed;
  int tokenInits = 0;
};

class DromakManagerTest : public ::testing::Test {
 protected:
  // The harness is booted and the services are put in place before the component is created, so
  // the manager can find them from its first call on.
  DromakManagerTest() {
    harness.Boot();
    rules.container.Bind<IHeroDromakSource>().FromInstance(hero);
    rules.Locate();
    manager = &engine::GameObject::Create("Game").AddComponent<DromakManager>();
  }

  // Steps the harness until the task completes, because the fake assets arrive a frame late; the
  // result is taken only after that.
  void Init() {
    engine::Task<> init = manager->Init();
    harness.RunUntil([&init] { return init.IsCompleted(); });
    init.Result();
  }

  // A roster of cards with the given power and eDPS, ids 1, 2, ... in order.
  void Roster(const std::vector<std::pair<std::int32_t, std::int32_t>>& measures) {
    rules.roster->cards.clear();
    std::int32_t id = 1;
    for (const auto& [power, eDPS] : measures) rules.roster->cards.push_back(rules.Card(id++, power, eDPS));
  }

  // Declared first and therefore destroyed last, after the rules and the hero that were set up on
  // top of it.
  testing_support::Harness harness;
  testing_support::FlatCardRules rules;
  std::shared_ptr<Hero> hero = std::make_shared<Hero>();
  // Not owned here: the component lives on its game object, and two tests destroy that object
  // themselves.
  DromakManager* manager = nullptr;
};

TEST_F(DromakManagerTest, TheGangMeasuresSumTheFiveMostPowerfulCards) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::int32_t, std::int32_t>> roster;  // power, eDPS
    std::int32_t power;
    std::int32_t eDPS;
  };
  // In the order case the five strongest give 500 + 400 + 300 + 200 + 100 = 1500 and 5 + 4 + 3 + 2
  // + 1 = 15. In the tie case the first card of power 50 adds eDPS 7 to four ones, making 11; the
  // last card would have made 13.
  const std::vector<Case> cases = {
      {"empty roster", {}, 0, 0},
      {"three cards count whole", {{100, 10}, {300, 30}, {200, 20}}, 600, 60},
      // The two best hitters are the two weakest cards: they stay out of the eDPS.
      {"eDPS follows the power order",
       {{10, 900}, {500, 5}, {400, 4}, {20, 800}, {300, 3}, {200, 2}, {100, 1}},
       1500,
       15},
      // Equal power at the fifth place: the card earlier in the roster is taken.
      {"a tie at fifth keeps roster order",
       {{50, 7}, {90, 1}, {80, 1}, {70, 1}, {60, 1}, {50, 9}},
       350,
       11},
  };
  for (const Case& c : cases) {
    Roster(c.roster);
    EXPECT_EQ(DromakManager::GetMaxPlayerPower(), c.power) << c.name;
    EXPECT_EQ(manager->GetMaxPlayerEDPS(), c.eDPS) << c.name;
  }
}

TEST_F(DromakManagerTest, TheMaxEDPSIsRaisedToItsListenersOnEveryRead) {
  Roster({{100, 10}, {200, 25}});
  std::vector<std::int32_t> raised;
  manager->MaxPlayerEDPSCalculated.Subscribe([&raised](std::int32_t eDPS) { raised.push_back(eDPS); });
  // 10 + 25 = 35. Reading the value is what raises the event, so the two reads in this test leave
  // two entries in raised.
  EXPECT_EQ(manager->GetMaxPlayerEDPS(), 35);
  rules.roster->cards.push_back(rules.Card(3, 50, 5));
  EXPECT_EQ(manager->GetMaxPlayerEDPS(), 40);
  EXPECT_EQ(raised, (std::vector<std::int32_t>{35, 40}));
  // Destroyed, the manager drops its listeners and the singleton.
  Init();
  EXPECT_EQ(DromakManager::inst.get(), manager);
  // The destruction takes effect within this call, so inst is checked without running another
  // frame.
  engine::Object::DestroyImmediate(&manager->gameObject());
  EXPECT_FALSE(DromakManager::inst);
}

TEST_F(DromakManagerTest, TheGangEDPSSumsThePresetCardsAndCountsAMissingOneZero) {
  Roster({{100, 10}, {200, 25}, {300, 40}});
  EXPECT_EQ(DromakManager::GetGangEDPS(), 0) << "an empty preset";
  // Card 3 gives 40, the unknown id 77 gives 0 and card 1 gives 10, in total 50. The preset
  // decides here, not the power order.
  rules.roster->gangPreset = {3, 77, 1};
  EXPECT_EQ(DromakManager::GetGangEDPS(), 50);
  rules.roster->gangPreset = {3, 3};
  EXPECT_EQ(DromakManager::GetGangEDPS(), 80) << "an id twice counts twice";
}

TEST_F(DromakManagerTest, AbilitiesFollowTheTemplateOrderAtTheCardLevel) {
  auto& info = rules.Template(5, 100, 10);
  info.abilities = {{EDromakAbilityType::HealTarget, 1},
                    {EDromakAbilityType::Berserk, 4},
                    {EDromakAbilityType::ParalyzeTarget, 2},
                    {EDromakAbilityType::BuffArmor, 2}};
  auto berserk = std::make_shared<DromakAbilitySO>(EDromakAbilityType::Berserk);
  auto berserkAgain = std::make_shared<DromakAbilitySO>(EDromakAbilityType::Berserk);
  auto heal = std::make_shared<DromakAbilitySO>(EDromakAbilityType::HealTarget);
  auto buff = std::make_shared<DromakAbilitySO>(EDromakAbilityType::BuffArmor);
  // No ParalyzeTarget asset: that type is skipped; a null entry is passed over.
  manager->abilitiesSO = {nullptr, buff, berserk, heal, berserkAgain};

  using List = std::vector<std::shared_ptr<DromakAbilitySO>>;
  struct Case {
    std::int32_t level;
    List abilities;
  };
  // An ability counts once the card level reaches its unlock level: at 3 HealTarget (1) and
  // BuffArmor (2), at 9 also Berserk (4). Berserk then stands before BuffArmor as in the template,
  // although abilitiesSO lists buff first. Of the two Berserk assets the earlier one is taken.
  const std::vector<Case> cases = {{0, {}}, {1, {heal}}, {3, {heal, buff}}, {9, {heal, berserk, buff}}};
  for (const Case& c : cases) {
    DromakCard card;
    card.ID = 5;
    card.level = c.level;
    EXPECT_EQ(manager->GetDromakAbilities(&card), c.abilities) << "level " << c.level;
  }
  DromakCard orphan;
  orphan.ID = 404;
  orphan.level = 9;
  EXPECT_TRUE(manager->GetDromakAbilities(&orphan).empty()) << "a card without a template";
  EXPECT_TRUE(manager->GetDromakAbilities(nullptr).empty());
}

TEST_F(DromakManagerTest, InitCollectsTheHeroAssetsInSkinOrderKeepingMissingOnesInPlace) {
  Init();
  // The index in this list is the skin number. Dropping the null for skin 1 would move skin 2 to
  // index 1 and give the hero the wrong asset.
  ASSERT_EQ(manager->HeroDromakSOs().size(), 3u);
  EXPECT_EQ(manager->HeroDromakSOs()[0], hero->skins[0]);
  EXPECT_EQ(manager->HeroDromakSOs()[1], nullptr);
  EXPECT_EQ(manager->HeroDromakSOs()[2], hero->skins[2]);
  EXPECT_EQ(manager->CurrentHeroDromakSO(), nullptr) << "set by the first hero change only";
}

TEST_F(DromakManagerTest, InitRunTwiceFollowsOneHeroChangeOnce) {
  Init();
  Init();
  // A second subscription left by the repeated Init would handle this one change twice and bring
  // tokenInits to 2.
  hero->changed.Raise(2);
  EXPECT_EQ(hero->tokenInits, 1);
  EXPECT_EQ(manager->CurrentHeroDromakSO(), hero->skins[2]);
  EXPECT_EQ(hero->changed.SubscriberCount(), 1u);
}

TEST_F(DromakManagerTest, ASkinOutsideTheAssetsIsLoggedAndKeepsThePreviousAsset) {
  Init();
  hero->changed.Raise(0);
  // With three assets the valid skins are 0 to 2, so 3 is the first number past the end and -1
  // lies below the start.
  for (const std::int32_t skin : {3, -1}) {
    engine::LogCapture log;
    hero->changed.Raise(skin);
    EXPECT_TRUE(log.ContainsPart("[DromakManager] No hero character asset for skin " + std::to_string(skin)))
        << skin;
    EXPECT_EQ(manager->CurrentHeroDromakSO(), hero->skins[0]) << skin;
  }
  EXPECT_EQ(hero->tokenInits, 1) << "the token is not set up again for a skin it cannot wear";
}

TEST_F(DromakManagerTest, ADestroyedManagerNoLongerFollowsTheHero) {
  Init();
  engine::Object::DestroyImmediate(&manager->gameObject());
  // The subscription must end with the component; otherwise the event raised next would call into
  // a destroyed manager.
  EXPECT_EQ(hero->changed.SubscriberCount(), 0u);
  hero->changed.Raise(0);
  EXPECT_EQ(hero->tokenInits, 0);
}

}  // namespace dromak_manager_tests
