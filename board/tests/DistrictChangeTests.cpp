/*
 * Runs district changes of the game from the first check to the final announcement, with fakes for
 * content, routes, popup, worlds and triggers. The fakes share one journal of text lines, so a
 * test can compare the order of calls across services as a single list. Time is virtual: a change
 * is a task that moves on as the harness runs the clock. The tests cover refusals, the stored
 * balances, overlapping changes, content that fails to load, the overview flight and the trace
 * lines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/tests/GameFixture.h"
#include "board/tests/TileWorld.h"
#include "content/cdn/ICdnRouteResolver.h"
#include "content/IAddressablesMapLoadController.h"
#include "content/IMapLoadPopupController.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/Economy.h"
#include "core/qa/QaTrace.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "goals/IEventTriggersController.h"
#include "worldmap/IDistrictSwitchFacade.h"
#include "worldmap/IWorldManager.h"
#include "worldmap/camera/ICameraAnimator.h"
#include "worldmap/districts/IMapsBalanceStorage.h"
#include "tests/support/QaTraceLines.h"

namespace district_change_tests {

using board_testing::TileWorldTest;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// Districts whose content is on the device, and loads that fail a given number of times first.
class ScriptedContent final : public IAddressablesMapLoadController {
 public:
  engine::Task<> CheckAndLoadStartAddressables() override { co_return; }
  engine::Task<> CheckAndLoadMissingsAddressables() override { co_return; }
  engine::Task<> ReleaseAssets(std::int32_t) override { co_return; }
  bool IsMapFullyLoaded(std::int32_t mapId) const override { return IsMapLoaded(mapId); }
  void StartBackgroundLoad() override {}
  bool IsMapLoaded(std::int32_t mapId) const override { return loaded.count(mapId) > 0; }
  // Counts every attempt, failed ones too. With `failures` at 1 the first call throws and the
  // second adds the map to `loaded`, after which `IsMapLoaded` is true for it.
  engine::Task<> LoadMap(std::int32_t mapId) override {
    ++loads;
    if (failures > 0) {
      --failures;
      throw std::runtime_error("bundle unreachable");
    }
    loaded.insert(mapId);
    co_return;
  }
  // All three districts are present by default, so that a change needs no load unless a test takes
  // some away.
  std::set<std::int32_t> loaded{0, 1, 2};
  int failures = 0;
  int loads = 0;
};

// Two routes, the second after the first.
class TwoRoutes final : public ICdnRouteResolver {
 public:
  ECdnProvider CurrentProvider() const override { return static_cast<ECdnProvider>(current); }
  engine::Task<> ResolveAsync() override { co_return; }
  // Wraps around: 0 goes to 1 and 1 back to 0, so two switches end at the starting route.
  ECdnProvider SwitchToNextProvider() override {
    current = (current + 1) % 2;
    return CurrentProvider();
  }
  std::string CurrentProviderDisplayCode() const override { return current == 0 ? "first" : "second"; }
  int current = 0;
};

// Records what the change asks of the services it calls, in order.
struct Journal final : IMapLoadPopupController, IDistrictSwitchFacade, IEventTriggersController {
  void Show(std::int32_t mapId) override { lines.push_back("popup " + std::to_string(mapId)); }
  void Hide() override { lines.push_back("popup hidden"); }
  // Besides noting the call it moves the stored index, as the tests read the result from the
  // storage. Without a storage it just writes the line.
  void SwitchDistrict(std::int32_t index) override {
    lines.push_back("switch " + std::to_string(index));
    if (districts) districts->SetDistrictIndex(index);
  }
  void PublishTrigger(ETriggerType type) override { lines.push_back("trigger " + engine::Enum::ToString(type)); }
  std::shared_ptr<IDistrictsStorage> districts;
  std::vector<std::string> lines;
};

// Three board worlds; each load ends at once.
class InstantWorlds final : public engine::Component, public IWorldManager {
 public:
  void Init() override {}
  // Signals `spawned` within the call itself, so a change does not have to wait for a board to
  // appear. The journal line is written first and so comes before anything the signal sets off.
  void SetWorldMap(bool, std::int32_t, std::shared_ptr<engine::rx::Subject<engine::rx::Unit>> spawned) override {
    if (journal) journal->lines.push_back("world");
    if (spawned) spawned->OnNext();
  }
  bool IsReady() const override { return true; }
  void ShowWorld(bool) override {}
  // Makes 0 to 2 the valid indices; the refusal test uses 3 as the first one past the end.
  std::int32_t WorldCount() const override { return 3; }
  Journal* journal = nullptr;
};

// One game over three equal rings, starting in district 0 with 500 roubles and just that district
// reached. One `Journal` object is bound under three interfaces, which is what puts their calls in
// one sequence.
class DistrictChangeTest : public TileWorldTest {
 protected:
  DistrictChangeTest() {
    SetRings({kRing, kRing, kRing});
    journal->districts = districts;
    container.BindInstance(std::static_pointer_cast<IAddressablesMapLoadController>(content));
    container.BindInstance(std::static_pointer_cast<ICdnRouteResolver>(routes));
    container.BindInstance(std::static_pointer_cast<IMapLoadPopupController>(journal));
    container.BindInstance(std::static_pointer_cast<IDistrictSwitchFacade>(journal));
    container.BindInstance(std::static_pointer_cast<IEventTriggersController>(journal));
    // Has to follow the bindings above, because injection hands the game the services bound by
    // then.
    container.Inject(*game);
    auto& world = game->gameObject().AddComponent<InstantWorlds>();
    world.journal = journal.get();
    game->worldManager = &world;
    auto& heroObject = engine::GameObject::Create("hero");
    game->hero = &heroObject.AddComponent<HeroBehaviour>();
    // The game's own two events go into the same journal, so their place among the service calls
    // can be checked.
    game->MapChangingBegun.Subscribe([this] { journal->lines.push_back("begun"); });
    game->MapChanged.Subscribe([this] { journal->lines.push_back("changed"); });
    Credit(500);
  }
  // Runs before the base fixture is torn down, so the game no longer points at the hero by then.
  ~DistrictChangeTest() override { game->hero = nullptr; }

  // Runs a change to its end on the virtual clock.
  bool Change(std::int32_t index, bool unlock) {
    // The last argument skips the animation; the trace test below sees it as `skip_anim=1`.
    engine::Task<bool> change = game->ChangeMap(index, unlock, true);
    // Three seconds cover the two seconds of waits in a full change. They pass for a refused
    // change as well.
    harness.RunFor(3);
    EXPECT_TRUE(change.IsCompleted());
    // The result is read only from a completed task; an unfinished change counts as false.
    return change.IsCompleted() && change.Result();
  }
  std::shared_ptr<IMapsBalanceStorage> Balances() { return container.Resolve<IMapsBalanceStorage>(); }

  std::shared_ptr<ScriptedContent> content = std::make_shared<ScriptedContent>();
  std::shared_ptr<TwoRoutes> routes = std::make_shared<TwoRoutes>();
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(DistrictChangeTest, ARefusedChangeChangesNothing) {
  // The first four cases ask for an unlock, so the lock cannot be what refuses them; the last one
  // leaves the hero idle and has a valid index, so only the lock can. A refusal alters nothing,
  // which is why all cases can share one game.
  const struct {
    const char* why;
    std::int32_t index;
    bool unlock;
    EHeroState hero;
  } cases[] = {{"below the list", -1, true, EHeroState::None},
               {"past the worlds", 3, true, EHeroState::None},
               {"the hero walks", 1, true, EHeroState::Moving},
               {"the dice roll", 1, true, EHeroState::ThrowingDice},
               {"locked", 2, false, EHeroState::None}};
  for (const auto& c : cases) {
    game->hero->state = c.hero;
    journal->lines.clear();
    EXPECT_FALSE(Change(c.index, c.unlock)) << c.why;
    // Not even the popup or the begun event may appear, so the refusal has to come before the
    // first call to a service.
    EXPECT_TRUE(journal->lines.empty()) << c.why;
    EXPECT_EQ(districts->DistrictIndex(), 0) << c.why;
    EXPECT_EQ(districts->LastUnlockedDistrict(), 0) << c.why;
    EXPECT_EQ(Rub(), 500) << c.why;
  }
}

TEST_F(DistrictChangeTest, AnUnlockingChangeStoresTheLeftDistrictWipesTheRoublesAndAnnouncesItLast) {
  engine::LogCapture log;
  // Called directly and not through `Change`, so that the state can be checked before any time has
  // passed.
  engine::Task<bool> change = game->ChangeMap(1, true, true);
  EXPECT_TRUE(log.Contains("[AddressablesMapLoadController] Map 1 already loaded"));
  EXPECT_TRUE(log.Contains("index 1 current 0 last unlocked 0"));
  // These three steps happen inside the call, before its first wait.
  EXPECT_THAT(journal->lines, ElementsAre("begun", "switch 1", "world"));
  EXPECT_EQ(Rub(), 0) << "roubles are 0 on entering a district";
  // The 500 roubles are stored for district 0 before the wipe; in the other order a 0 would be
  // stored.
  EXPECT_EQ(Balances()->Get(EMapValueKind::LastBalance, 0), 500);
  EXPECT_EQ(Balances()->Get(EMapValueKind::LastBalance, 1), 0);
  EXPECT_TRUE(Balances()->ContainsKey(EMapValueKind::TotalRubs, 1));
  EXPECT_EQ(Balances()->Get(EMapValueKind::LastAuthority, 1), authority->GetStartingAuthority());
  EXPECT_EQ(districts->LastUnlockedDistrict(), 1);
  EXPECT_TRUE(districts->IsDistrictUnlocked(1));

  // Three waits: 500 ms after the board and gangs, 500 ms after the HUD, 1000 ms after the trigger.
  harness.RunFor(0.9f);
  // At 0.9 s the first two waits, 1.0 s together, are not over yet. At 1.1 s they are, and the
  // trigger is out.
  EXPECT_THAT(journal->lines, Not(Contains("trigger DistinctChange")));
  harness.RunFor(0.2f);
  EXPECT_THAT(journal->lines, Contains("trigger DistinctChange"));
  EXPECT_FALSE(change.IsCompleted());
  // Brings the clock to 2.2 s, past the 2.0 s that the three waits take together.
  harness.RunFor(1.1f);
  ASSERT_TRUE(change.IsCompleted());
  EXPECT_TRUE(change.Result());
  EXPECT_THAT(journal->lines, ElementsAre("begun", "switch 1", "world", "trigger DistinctChange", "changed"));
  EXPECT_EQ(districts->DistrictIndex(), 1);
  EXPECT_THAT(bosses->generated, ElementsAre(1));
  EXPECT_FALSE(districts->IsDistrictUnlocked(0)) << "every other district is locked";

  // Back to the first district: its balances stay, the one left is stored.
  Credit(40);
  // Succeeds without an unlock although `IsDistrictUnlocked(0)` has just been false, so that
  // answer is not what refuses a change.
  EXPECT_TRUE(Change(0, false));
  // The wipe left 0 roubles and 40 were credited since, so 40 is what district 1 keeps.
  EXPECT_EQ(Balances()->Get(EMapValueKind::LastBalance, 1), 40);
  EXPECT_EQ(Balances()->Get(EMapValueKind::LastBalance, 0), 500) << "kept for the district entered";
  EXPECT_EQ(districts->LastUnlockedDistrict(), 1) << "the mark only grows";
}

TEST_F(DistrictChangeTest, AChangeWhileOneRunsIsRefusedAndTheGuardGoesWithTheFirst) {
  // Left unfinished on purpose: it stands in its first wait when the second change is asked for.
  engine::Task<bool> first = game->ChangeMap(1, true, true);
  engine::LogCapture log;
  // The refusal comes at once, but `Change` still runs the clock for three seconds, and that is
  // what completes the first change.
  EXPECT_FALSE(Change(2, true));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[Game] A district change is running; the change to 2 is refused"));
  ASSERT_TRUE(first.IsCompleted());
  EXPECT_TRUE(first.Result());
  EXPECT_EQ(Balances()->Get(EMapValueKind::LastBalance, 0), 500) << "stored once";
  EXPECT_TRUE(Change(2, true)) << "a later change runs";
}

TEST_F(DistrictChangeTest, MissingContentLoadsByEachRouteOnceAndTheChangeWaitsForIt) {
  content->loaded = {0};
  // More failures than there are routes, so both attempts fail and the popup is not hidden.
  content->failures = 5;
  engine::LogCapture log;
  EXPECT_FALSE(Change(1, true)) << "not on the device: the load goes on in the background";
  EXPECT_THAT(journal->lines, ElementsAre("popup 1"));
  // Two failed attempts also mean two route switches, which lead from 0 over 1 back to 0.
  EXPECT_EQ(content->loads, 2) << "one attempt per route";
  EXPECT_EQ(routes->current, 0) << "back at the first route";
  EXPECT_THAT(game_test::Crumbs(log), Contains("map_load_failed 1:runtime_error"));
  EXPECT_THAT(game_test::Crumbs(log), Contains("cdn_provider_switch second"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[Game] map 1 load attempt 2 failed: bundle unreachable"));

  // Replaces the three failures left over from above: now the first route fails and the second
  // delivers.
  content->failures = 1;
  journal->lines.clear();
  engine::Task<bool> ensured = game->EnsureMapLoadedAsync(1);
  // No clock wait is needed here, since the scripted load ends without waiting.
  harness.RunFrames(2);
  ASSERT_TRUE(ensured.IsCompleted());
  EXPECT_TRUE(ensured.Result()) << "the second route brings it";
  EXPECT_THAT(journal->lines, ElementsAre("popup 1", "popup hidden"));
  // The map is in `loaded` now, so the same change that was turned away above goes through.
  EXPECT_TRUE(Change(1, true));
}

// Holds the flight until the test ends it.
class HeldFlight final : public engine::Component, public ICameraAnimator {
 public:
  void Init() override { ++inits; }
  // Keeps the callback instead of calling it, so the test can look at the game in the middle of
  // the flight.
  void AnimateTransitionSequence(std::function<void()> callback) override { done = std::move(callback); }
  int inits = 0;
  std::function<void()> done;
};

TEST_F(DistrictChangeTest, TheOverviewFlightKeepsTheCameraFromThePlayerUntilItEnds) {
  auto& camera = engine::GameObject::Create("camera").AddComponent<game_test::FakeBoardCamera>();
  camera.input = true;
  // No flight component exists yet, so this covers the path that goes straight back to the hero.
  game->AnimateMapOverview();
  EXPECT_TRUE(camera.input) << "without a flight the board is handed back at once";
  EXPECT_EQ(camera.state, ECameraState::ReturningToHero);

  // Put back to `None`, otherwise the state left by the first call would hide whether the second
  // one changes it too early.
  camera.state = ECameraState::None;
  // Creating the component is enough: no reference is passed, the game finds the flight itself.
  auto& flight = engine::GameObject::Create("flight").AddComponent<HeldFlight>();
  game->AnimateMapOverview();
  EXPECT_EQ(flight.inits, 1);
  EXPECT_FALSE(camera.input);
  EXPECT_EQ(camera.state, ECameraState::None);
  ASSERT_TRUE(flight.done);
  flight.done();
  EXPECT_TRUE(camera.input);
  EXPECT_EQ(camera.state, ECameraState::ReturningToHero);
}

// With the QA trace on, a change writes its beginning (where from, where to, whether it unlocks, whether the
// animation is skipped) and its end with the district the board shows; a refused change writes nothing. The
// trace's calls exist only in a build with the switch.
TEST_F(DistrictChangeTest, WithTheTraceOnAChangeWritesItsBeginningAndItsEnd) {
  if (!QaTrace::Compiled()) GTEST_SKIP() << "the trace's calls are built only with the switch";
  // The trace's state is shared by the whole process, so it is reset before the test and again
  // before the comparison.
  QaTrace::Testing::Reset();
  QaTrace::SetEnabled(true);
  engine::LogCapture log;
  // Refused because district 2 is locked. The list below would show an extra line if a refusal
  // wrote one.
  EXPECT_FALSE(Change(2, false));
  EXPECT_TRUE(Change(1, true));
  // Taken before the reset, so the comparison works on a copy of the captured lines.
  const std::vector<std::string> lines = testing_support::QaDetails(log.Lines(), "district");
  QaTrace::Testing::Reset();
  EXPECT_EQ(lines, (std::vector<std::string>{"state=begin from=0 to=1 unlock=1 skip_anim=1",
                                             "state=end from=0 to=1"}))
      << log.Dump();
}

}  // namespace district_change_tests
