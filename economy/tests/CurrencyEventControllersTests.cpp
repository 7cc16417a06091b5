/*
 * Raises currency changes by hand and compares the analytics events that result, which a recording
 * dispatcher keeps as text. The single-currency controllers send one event per change at once,
 * with the common block in front. The rouble aggregate instead sums board changes in a pending
 * storage and sends the sums when the district changes, the player levels up or a new session
 * starts. The economy's events are static and outlive a test, so each test disposes its
 * controllers at the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/IHeroController.h"
#include "economy/analytics/CurrencyEventControllers.h"
#include "economy/analytics/RublesAggEventController.h"
#include "economy/analytics/RublesAggPendingStorage.h"
#include "economy/currency/Economy.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "player/IPlayerExperienceController.h"
#include "playerdata/ModelType.h"
#include "tests/support/DistrictsStorageStub.h"
#include "tests/support/GameSessionEventsStub.h"
#include "tests/support/Harness.h"
#include "tests/support/RecordingAnalyticsDispatcher.h"

namespace currency_event_controllers_tests {

using Lines = std::vector<std::string>;
using testing_support::GameSessionEventsStub;
using testing_support::RecordingAnalyticsDispatcher;
using testing_support::SwitchableGameLoadState;

// The block expected in front of each single-currency event; 4, 2 and 7 are the values the world
// below puts into the common data.
constexpr const char* kCommon = "LevelProfile=4 MapNum=2 LapNum=7 Subscription=";

// Fixes the detail and the object so that direction, mechanic and amounts vary. The delta is the
// signed change and the balance the total: -30 and 70 print as RublesCurrent=-30 RublesBalance=70.
// The object level is not set and prints as 0.
RublesDetails Rubles(const char* getSpent, const char* mechanic, std::int32_t delta, std::int32_t balance = 0) {
  RublesDetails details;
  details.GetSpent = getSpent;
  details.MechanicName = mechanic;
  details.MechanicDetail = "Tile";
  details.ObjectName = "kiosk_3";
  details.RublesCurrent = delta;
  details.RublesBalance = balance;
  return details;
}

// The setters do nothing, so energy changes are reported only when a test raises the event itself.
class NoEnergyController final : public IEnergyController {
 public:
  engine::Event<const Analytics::Data::EnergyDetails&>& OnEnergyChanged() override { return changed; }
  engine::Event<std::int32_t>& OnEnergyChangedEvent() override { return balance; }
  std::int32_t Energy() override { return 0; }
  float EnergyCarrySeconds() const override { return 0; }
  void SetEnergyCarrySeconds(float) override {}
  void SetEnergyWithoutNotify(std::int32_t) override {}
  void SetEnergy(std::int32_t, const Analytics::Data::EnergyDetails*) override {}
  void AddEnergy(std::int32_t, const CurrencyOpArgs*) override {}
  engine::Event<const Analytics::Data::EnergyDetails&> changed;
  engine::Event<std::int32_t> balance;
};

// The aggregate stamps this level on the items it sums, as LevelProfile; a test changes the field
// to imitate a level-up.
class HeroLevel final : public IHeroController {
 public:
  std::int32_t GetCurrentHeroLevel() const override { return level; }
  void Init() override {}
  HeroLevelInfoData GetHeroInfo(std::int32_t) const override { return {}; }
  HeroLevelInfoData GetCurrentHeroInfo() const override { return {}; }
  std::int32_t GetHeroLevelsCount() const override { return 0; }
  std::int32_t level = 5;
};

// Raising the level event here does not touch the hero's level. A test that wants both to move
// sets the hero's level first.
class LevelEvents final : public IPlayerExperienceController {
 public:
  engine::Event<std::int32_t, std::int32_t>& OnExperienceChangedEvent() override { return experienceChanged; }
  engine::Event<std::int32_t>& PlayerLevelChanged() override { return levelChanged; }
  std::int32_t Experience() const override { return 0; }
  void AddExperience(std::int32_t) override {}
  void SetExperience(std::int32_t) override {}
  engine::Event<std::int32_t, std::int32_t> experienceChanged;
  engine::Event<std::int32_t> levelChanged;
};

// A booted engine with the game object's facts in the scene, the common block's values and a ready game.
struct CurrencyAnalyticsWorld {
  CurrencyAnalyticsWorld() {
    h.Boot();
    // Differs from the hero's level of 5, so an expected line shows where its LevelProfile comes
    // from: 4 in the common block, 5 in an aggregated item.
    scope.common->data.PlayerLevel = 4;
    scope.common->data.AreaNum = 2;
    scope.common->data.LapNum = 7;
    // The game has to be in the scene before the energy controller starts, or its session facts go
    // unreported.
    game = &engine::GameObject::Create("Game").AddComponent<GameSessionEventsStub>();
    // Gives the storage its default model by hand in place of a load; it starts with no pending
    // items.
    pending->SetDataSilent(ModelType::Of<RublesAggPendingModel>().CreateDefault());
    // The same number as the common block's area, so MapNum reads 2 in both kinds of event.
    districts->index = 2;
  }
  std::unique_ptr<RublesAggEventController> MakeAggregate() {
    // Returned without being initialized, so a test can first fill the pending storage or switch
    // the ready flag.
    return std::make_unique<RublesAggEventController>(dispatcher, districts, experience, pending, hero, loadState);
  }

  testing_support::Harness h;
  testing_support::AnalyticsCommonDataScope scope;
  // Not owned: the component belongs to its game object in the scene and must not be deleted
  // through this pointer.
  GameSessionEventsStub* game = nullptr;
  std::shared_ptr<RecordingAnalyticsDispatcher> dispatcher = std::make_shared<RecordingAnalyticsDispatcher>();
  // Ready from the start; a test of the waiting phase switches it off before it initializes a
  // controller.
  std::shared_ptr<SwitchableGameLoadState> loadState = std::make_shared<SwitchableGameLoadState>(true);
  std::shared_ptr<DistrictsStorageStub> districts = std::make_shared<DistrictsStorageStub>();
  std::shared_ptr<LevelEvents> experience = std::make_shared<LevelEvents>();
  std::shared_ptr<HeroLevel> hero = std::make_shared<HeroLevel>();
  std::shared_ptr<RublesAggPendingStorage> pending = std::make_shared<RublesAggPendingStorage>();
  std::shared_ptr<NoEnergyController> energy = std::make_shared<NoEnergyController>();
};

TEST(CurrencyEventControllersTest, EachChangeIsOneEventWithTheCommonBlockThenTheRecordInItsOrder) {
  CurrencyAnalyticsWorld world;
  RublesEventController rubles(world.dispatcher, world.loadState);
  USDEventController usd(world.dispatcher, world.loadState);
  SeedsEventController seeds(world.dispatcher, world.loadState);
  TicketsEventController tickets(world.dispatcher, world.loadState);
  EnergyEventController energy(world.dispatcher, world.energy, world.loadState);
  for (AbstractEventController* controller : std::vector<AbstractEventController*>{&rubles, &usd, &seeds, &tickets, &energy})
    controller->Initialize();

  const std::string common = kCommon;
  struct Case {
    const char* what;
    // Causes the change. The expected lines are everything that may be sent for it, in order, so
    // an empty list means silence.
    std::function<void()> raise;
    Lines expected;
  };
  // All five controllers listen during each row, so a single expected line also shows that the
  // other four stay quiet. Roubles arrive through two economy events, plain and aggregated, and
  // both lead to the same "Rubles" event. Income with the mechanic "Map" is left out of it, hence
  // the empty list; such changes belong to the aggregate. Texts that were never set print as null,
  // not as empty text.
  const std::vector<Case> cases = {
      {"a shop rouble change", [] { Economy::OnRublesChange.Raise(Rubles("Spent", "Shop", -30, 70)); },
       {"Rubles " + common + " GetSpent=Spent MechanicName=Shop MechanicDetail=Tile ObjectName=kiosk_3 "
        "RublesCurrent=-30 RublesBalance=70 ObjectLevel=0"}},
      {"an aggregated quest rouble change", [] { Economy::OnRublesChangeAggregated.Raise(Rubles("Get", "Quests", 5, 75)); },
       {"Rubles " + common + " GetSpent=Get MechanicName=Quests MechanicDetail=Tile ObjectName=kiosk_3 "
        "RublesCurrent=5 RublesBalance=75 ObjectLevel=0"}},
      {"board income stays out of \"Rubles\"", [] { Economy::OnRublesChange.Raise(Rubles("Get", "Map", 100)); }, {}},
      {"a record without texts goes out with nulls", [] { Economy::OnRublesChange.Raise(RublesDetails{}); },
       {"Rubles " + common + " GetSpent=null MechanicName=null MechanicDetail=null ObjectName=null "
        "RublesCurrent=0 RublesBalance=0 ObjectLevel=0"}},
      {"a dollar change",
       [] {
         USDDetails d;
         d.GetSpent = "Get";
         d.MechanicName = "Shop";
         d.MechanicDetail = "Bank";
         d.ObjectName = "pack_1";
         d.UsdCurrent = 10;
         d.UsdBalance = 12;
         Economy::OnUsdChange.Raise(d);
       },
       {"Usd " + common + " GetSpent=Get MechanicName=Shop MechanicDetail=Bank ObjectName=pack_1 UsdCurrent=10 UsdBalance=12"}},
      {"a seeds change with its card",
       [] {
         SeedsDetails d;
         d.GetSpent = "Spent";
         d.MechanicName = "Dromak";
         d.MechanicDetail = "LevelUp";
         d.ObjectName = "7";
         d.SeedsCurrent = -40;
         d.SeedsBalance = 60;
         d.UnitRarity = 2;
         d.UnitRank = 1;
         d.UnitLevel = 3;
         Economy::OnSeedsChange.Raise(d);
       },
       {"Seeds " + common + " GetSpent=Spent MechanicName=Dromak MechanicDetail=LevelUp ObjectName=7 SeedsCurrent=-40 "
        "SeedsBalance=60 UnitRarity=2 UnitRank=1 UnitLevel=3"}},
      {"a ticket gain has no direction",
       [] {
         TicketsDetails d;
         // Set here although the expected "Tickets" line has no GetSpent: the direction is
         // dropped. The object name stays unset and prints as null.
         d.GetSpent = "Get";
         d.MechanicName = "Regeneration";
         d.MechanicDetail = "BySession";
         d.TicketsCurrent = 2;
         d.TicketsBalance = 5;
         Economy::OnTicketsChange.Raise(d);
       },
       {"Tickets " + common + " MechanicName=Regeneration MechanicDetail=BySession ObjectName=null TicketsCurrent=2 TicketsBalance=5"}},
      {"an energy change of the controller and the session's summary of the game",
       [&world] {
         // The fields are direction, mechanic, detail, object, change and balance, so this roll
         // costs 1 energy and leaves 9.
         Analytics::Data::EnergyDetails roll{"Spent", "Roll", "Roll", "dice", -1, 9};
         world.energy->changed.Raise(roll);
         Analytics::Data::EnergyDetails session{"Get", "Regeneration", "BySession", std::nullopt, 30, 39};
         // This one comes from the game in the scene, not from the energy controller. The same
         // event controller reports both, in the order they were raised.
         world.game->newSessionEnergy.Raise(session);
       },
       {"Energy " + common + " GetSpent=Spent MechanicName=Roll MechanicDetail=Roll ObjectName=dice EnergyCurrent=-1 EnergyBalance=9",
        "Energy " + common + " GetSpent=Get MechanicName=Regeneration MechanicDetail=BySession ObjectName=null "
        "EnergyCurrent=30 EnergyBalance=39"}},
  };
  for (const Case& c : cases) {
    // Without this a row would also be compared with the events of the rows before it.
    world.dispatcher->events.clear();
    c.raise();
    EXPECT_EQ(world.dispatcher->events, c.expected) << c.what;
  }

  for (AbstractEventController* controller : std::vector<AbstractEventController*>{&rubles, &usd, &seeds, &tickets, &energy})
    controller->Dispose();
  // Cleared so that the final check sees only what is raised after the disposal.
  world.dispatcher->events.clear();
  Economy::OnRublesChange.Raise(Rubles("Spent", "Shop", -30, 70));
  Economy::OnTicketsChange.Raise(TicketsDetails{});
  world.game->newSessionEnergy.Raise(Analytics::Data::EnergyDetails{});
  EXPECT_TRUE(world.dispatcher->events.empty()) << "disposed controllers report nothing";
}

TEST(CurrencyEventControllersTest, EnergyWithoutAGameWarnsOnceAndStillReportsTheController) {
  // Set up by hand because the world struct would put a game into the scene.
  testing_support::Harness h;
  h.Boot();
  testing_support::AnalyticsCommonDataScope scope;
  // Starts before the controller does, so the warning is caught whether it comes from Initialize
  // or from the later change.
  engine::LogCapture log;
  const auto dispatcher = std::make_shared<RecordingAnalyticsDispatcher>();
  const auto energy = std::make_shared<NoEnergyController>();
  EnergyEventController controller(dispatcher, energy, std::make_shared<SwitchableGameLoadState>(true));
  controller.Initialize();
  energy->changed.Raise(Analytics::Data::EnergyDetails{"Get", "Shop", "Bank", "pack", 5, 5});
  EXPECT_EQ(dispatcher->events.size(), 1u);
  EXPECT_EQ(log.Count("[EnergyEventController] No game in the scene: its facts are not reported"), 1u);
  controller.Dispose();
}

TEST(RublesAggEventControllerTest, BoardRoublesSumPerKeyAndGoOutWithoutCommonBlockWhenTheDistrictChanges) {
  CurrencyAnalyticsWorld world;
  const auto aggregate = world.MakeAggregate();
  aggregate->Initialize();
  // The two incomes share direction, mechanic, detail, district and level, so 100 and 50 become
  // one item of 150, whichever rouble event brought them. The spending of 30 has another direction
  // and gets its own item. The change of 0 and the shop's 500 add nothing, which leaves 2 items.
  Economy::OnRublesChange.Raise(Rubles("Get", "Map", 100));
  Economy::OnRublesChangeAggregated.Raise(Rubles("Get", "Map", 50));
  Economy::OnRublesChange.Raise(Rubles("Get", "Map", 0));
  Economy::OnRublesChange.Raise(Rubles("Spent", "Map", -30));
  Economy::OnRublesChange.Raise(Rubles("Get", "Shop", 500));
  EXPECT_TRUE(world.dispatcher->events.empty()) << "nothing goes out before the flush";
  ASSERT_EQ(world.pending->GetAll().size(), 2u) << "a shop change and a change of 0 add no item";

  world.game->mapChangingBegun.Raise();
  // Items go out in the order they were first added, without the common block, and the storage is
  // empty afterwards.
  EXPECT_EQ(world.dispatcher->events,
            (Lines{"RublesAgg GetSpent=Get MechanicName=Map MechanicDetail=Tile MapNum=2 LevelProfile=5 RublesCurrent=150",
                   "RublesAgg GetSpent=Spent MechanicName=Map MechanicDetail=Tile MapNum=2 LevelProfile=5 RublesCurrent=-30"}));
  EXPECT_TRUE(world.pending->GetAll().empty());

  // A level-up flushes what was summed at the old level; later items carry the new one.
  world.dispatcher->events.clear();
  Economy::OnRublesChange.Raise(Rubles("Get", "Map", 20));
  // The hero is already at 6 when the level event arrives, yet the flushed item must say 5: the
  // level is fixed when an amount is summed, not when it is sent.
  world.hero->level = 6;
  world.experience->levelChanged.Raise(6);
  Economy::OnRublesChange.Raise(Rubles("Get", "Map", 20));
  // Flushes the second item. The hero's level was left at 6, and that is what the item carries.
  world.experience->levelChanged.Raise(7);
  EXPECT_EQ(world.dispatcher->events,
            (Lines{"RublesAgg GetSpent=Get MechanicName=Map MechanicDetail=Tile MapNum=2 LevelProfile=5 RublesCurrent=20",
                   "RublesAgg GetSpent=Get MechanicName=Map MechanicDetail=Tile MapNum=2 LevelProfile=6 RublesCurrent=20"}));

  // A sum that came back to 0 is cleared without being sent.
  world.dispatcher->events.clear();
  Economy::OnRublesChange.Raise(Rubles("Get", "Map", 40));
  // Still "Get", so it falls on the same item and brings 40 back to 0. As "Spent" it would have
  // made a separate item of -40.
  Economy::OnRublesChange.Raise(Rubles("Get", "Map", -40));
  world.game->mapChangingBegun.Raise();
  EXPECT_TRUE(world.dispatcher->events.empty());
  EXPECT_TRUE(world.pending->GetAll().empty());

  aggregate->Dispose();
  Economy::OnRublesChange.Raise(Rubles("Get", "Map", 40));
  EXPECT_TRUE(world.pending->GetAll().empty()) << "a disposed aggregate sums nothing";
}

TEST(RublesAggEventControllerTest, SumsLeftFromAnEarlierRunGoOutAtGameReadyBeforeNewOnesAndNullTextsAreFilled) {
  CurrencyAnalyticsWorld world;
  // Has to be switched off before Initialize, or the controller would start as in a ready game.
  world.loadState->ready = false;
  // District 1 and level 3 differ from the current 2 and 5, so the lines sent below show that old
  // items keep the values they were stored with.
  world.pending->Add("Get", "Map", "Tile", 1, 3, 90);
  world.pending->Add("Spent", std::nullopt, std::nullopt, 1, 3, -10);
  // A sum of 0 left from before: it gets no line below, and it is gone from the storage after the
  // flush.
  world.pending->Add("Get", "Map", "Lap", 1, 3, 0);
  const auto aggregate = world.MakeAggregate();
  aggregate->Initialize();
  // Comes too early and is ignored. The check at the end finds 5 and not 10, so this amount was
  // not held back for later either.
  Economy::OnRublesChange.Raise(Rubles("Get", "Map", 5));
  world.h.RunFrames(2);
  EXPECT_TRUE(world.dispatcher->events.empty()) << "nothing is sent or summed before the game is ready";

  world.loadState->ready = true;
  // The old sums go out within these frames. The change raised next therefore starts a new item
  // and does not join the 90.
  world.h.RunFrames(2);
  Economy::OnRublesChange.Raise(Rubles("Get", "Map", 5));
  // In the second line the missing mechanic is filled in as "Map" and the missing detail as empty
  // text, where the single-currency events would print null.
  EXPECT_EQ(world.dispatcher->events,
            (Lines{"RublesAgg GetSpent=Get MechanicName=Map MechanicDetail=Tile MapNum=1 LevelProfile=3 RublesCurrent=90",
                   "RublesAgg GetSpent=Spent MechanicName=Map MechanicDetail= MapNum=1 LevelProfile=3 RublesCurrent=-10"}));
  const auto items = world.pending->GetAll();
  // The size is asserted first because the next line reads the item at index 0.
  ASSERT_EQ(items.size(), 1u) << "the old items are gone and the new change is summed";
  EXPECT_EQ(items[0].RublesCurrent, 5);

  // A new session sends what is pending.
  world.dispatcher->events.clear();
  // Sends the one item summed since the game became ready, now with the current district 2 and
  // level 5.
  world.game->newSessionStarted.Raise();
  EXPECT_EQ(world.dispatcher->events,
            (Lines{"RublesAgg GetSpent=Get MechanicName=Map MechanicDetail=Tile MapNum=2 LevelProfile=5 RublesCurrent=5"}));
  aggregate->Dispose();
}

}  // namespace currency_event_controllers_tests
