/*
 * Runs the daily console commands through a DebugConsole against a DailyManager whose two handlers
 * are in-memory lists, so what a command does shows in a list, a counter or a logged error. The
 * fixture sets up the locator, starts the manager, fills the lists and then registers the
 * commands. A test passes a line to Execute and reads two separate answers: ok tells whether the
 * console accepted the line, while a command that refuses its work still returns ok and logs an
 * error. Tests share two globals, the MEvent subscriptions and GameConfigSO::inUse, so the fixture
 * resets both on the way in and out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "core/playevents/PlayEvent.h"
#include "engine/DateTime.h"
#include "engine/Enum.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "goals/dailies/DailiesCheats.h"
#include "goals/dailies/DailyManager.h"
#include "goals/dailies/IDailyDataProvider.h"
#include "goals/dailies/IDailyHandler.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/Harness.h"

namespace dailies_cheats_tests {

// One period's list as the manager sees it: tasks added and removed as asked, a completion check that marks a
// task at its goal done, and counts of the checks, saves and resets.
class ListHandler final : public IDailyHandler, public IScheduledDailyHandler {
 public:
  explicit ListHandler(EDailyType type) : type_(type) {}
  EDailyType DailyType() const override { return type_; }
  int MechanicDetail() const override { return 0; }
  const std::vector<DailyRef>& Dailies() const override { return dailies; }
  void Initialize() override {}
  // Progress is a fraction of the goal here, so 1 means done. The Active test keeps a later check
  // from moving a claimed task back to Completed, and the counter rises even when no task changes.
  void CheckCompletion() override {
    ++checks;
    for (const DailyRef& daily : dailies)
      if (daily->state == EDailyState::Active && daily->Progress() >= 1) daily->state = EDailyState::Completed;
  }
  void Save() override { ++saves; }
  bool HasUnclaimed() const override { return false; }
  void Add(DailyRef daily) override { dailies.push_back(std::move(daily)); }
  // Compares the references, not the ids, so of two tasks called "shared" just the one passed in
  // is taken out.
  void Remove(const DailyRef& daily) override { std::erase(dailies, daily); }
  void ForceReset() override { ++resets; }
  engine::TimeSpan TimeRemaining() const override { return nextReset; }
  void Tick() override {}
  // The span is kept as given and TimeRemaining returns it unchanged, so a test can read back
  // exactly what the console parsed.
  void ForceResetIn(engine::TimeSpan span) override { nextReset = span; }

  std::vector<DailyRef> dailies;
  int checks = 0, saves = 0, resets = 0;
  engine::TimeSpan nextReset;

 private:
  EDailyType type_;
};

// The goal of 5 leaves room for the single tile that Counts passes: a new task moves to 1 of 5 and
// stays short of completion.
DailyInfoData Definition(const std::string& id, EDailyType type) {
  DailyInfoData info;
  info.DailyID = id;
  info.DailyType = type;
  info.Goal.type = EEventTrackerType::PassTile;
  info.Goal.Id = id;
  info.Goal.value = 5;
  return info;
}

// Answers lookups by id and offers nothing to draw from. Neither definition is in a handler's list
// at the start, so "new_daily" doubles as an id that is defined but not listed.
class Definitions final : public IDailyDataProvider {
 public:
  std::vector<DailyInfoData> infos = {Definition("new_daily", EDailyType::Common),
                                      Definition("new_weekly", EDailyType::Weekly)};
  std::vector<DailyInfoData> GetAvailableDailyInfos() const override { return {}; }
  std::vector<DailyInfoData> GetAvailableWeeklyInfos() const override { return {}; }
  std::vector<DailyInfoData> GetAvailableSeasonalInfos() const override { return {}; }
  std::vector<DailyInfoData> GetAvailableInfos(EDailyType) const override { return {}; }
  std::vector<DailyInfoData> GetInfosByEventId(const std::string&) const override { return {}; }
  std::vector<DailyInfoData> GetInfosByEventIdAndType(const std::string&, EDailyType) const override { return {}; }
  std::optional<DailyInfoData> GetDailyInfo(const std::string& id) const override {
    for (const DailyInfoData& info : infos)
      if (info.DailyID == id) return info;
    return std::nullopt;
  }
};

// A development build's console with the daily commands over a running manager whose daily list holds "d1"
// and "shared" and whose weekly list holds "w1" and another "shared"; the build is a tester build unless a
// test says otherwise.
class DailiesCheatsTest : public ::testing::Test {
 protected:
  // Subscriptions left by an earlier test go first, or their trackers would react to this test's
  // tiles. The lists are filled after Init, so the manager starts over empty ones.
  DailiesCheatsTest() {
    MEvent::ClearAll();
    GameConfigSO::inUse = std::make_shared<GameConfigSO>();
    GameConfigSO::inUse->IAmTester = true;
    container.Bind<IDailyDataProvider>().FromInstance(definitions);
    container.Install<ServiceLocatorInstaller>();
    // The result is dropped because the call is made for its effect: it brings the locator into
    // being before the manager starts.
    container.Resolve<ServiceLocator>();
    manager = &engine::GameObject::Create("DailyManager").AddComponent<DailyManager>();
    // With no reward controller and no storage, the handlers' own counters are the record of what
    // was saved or reset.
    manager->Construct(engine::di::Optional<IRewardController>(), engine::di::Optional<IDailyStorage>(),
                       engine::di::List<IDailyHandler>{common, weekly});
    manager->Init();
    common->dailies = {Listed("d1", EDailyType::Common), Listed("shared", EDailyType::Common)};
    weekly->dailies = {Listed("w1", EDailyType::Weekly), Listed("shared", EDailyType::Weekly)};
    // This config carries the build environment that decides on registration. The tester flag is
    // read from GameConfigSO::inUse, a different object, so the two can be varied separately.
    cheats = std::make_unique<DailiesCheats>(console, Config(EBuildEnvironment::Dev));
  }
  // A destructor's body runs before the members are destroyed, so the subscriptions are gone by
  // the time the tasks and lists are released.
  ~DailiesCheatsTest() override {
    MEvent::ClearAll();
    GameConfigSO::inUse.reset();
  }

  // Each call makes a new object, so tasks with equal ids remain distinct in Remove and in the
  // checks.
  static DailyRef Listed(const std::string& id, EDailyType type) {
    auto daily = std::make_shared<Daily>();
    daily->Init(Definition(id, type));
    daily->Activate();
    return daily;
  }
  static std::shared_ptr<GameConfigSO> Config(EBuildEnvironment environment) {
    auto config = std::make_shared<GameConfigSO>();
    config->BuildEnvironment = environment;
    return config;
  }
  static std::vector<std::string> Ids(const ListHandler& handler) {
    std::vector<std::string> ids;
    for (const DailyRef& daily : handler.dailies) ids.push_back(daily->info.DailyID);
    return ids;
  }
  // Whether the task's tracker still counts a passed tile.
  static bool Counts(const DailyRef& task) {
    // The probe passes a real tile, which moves each passed-tile tracker still listening, not just
    // this task's. Check state and progress before calling it.
    const float before = task->goalEvent->Progress();
    PlayEvent_PassTile passed;
    passed.tileID = "T1_01";
    MEvent::Trigger(passed);
    return task->goalEvent->Progress() > before;
  }

  // Members are destroyed in reverse order, so the harness, declared first, outlives everything
  // below it.
  testing_support::Harness h;
  engine::di::Container container;
  std::shared_ptr<Definitions> definitions = std::make_shared<Definitions>();
  std::shared_ptr<ListHandler> common = std::make_shared<ListHandler>(EDailyType::Common);
  std::shared_ptr<ListHandler> weekly = std::make_shared<ListHandler>(EDailyType::Weekly);
  // Not owned: the component lives with its game object, and this pointer must not be used once
  // that object is destroyed.
  DailyManager* manager = nullptr;
  std::shared_ptr<engine::console::DebugConsole> console = std::make_shared<engine::console::DebugConsole>();
  std::unique_ptr<DailiesCheats> cheats;
};

// Each line has well-formed arguments, so a false ok can come from nothing but an unregistered
// command. The id "x" matches no task or definition, yet a registered command still answers ok.
TEST_F(DailiesCheatsTest, TheCommandsExistOnlyInDevelopmentBuilds) {
  struct Case {
    EBuildEnvironment environment;
    bool registered;
  } const cases[] = {{EBuildEnvironment::Dev, true}, {EBuildEnvironment::Stage, true}, {EBuildEnvironment::Prod, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::Enum::ToString(c.environment));
    // The fixture's console already holds the commands from a Dev config, so each case needs an
    // empty one to show what its own environment registers.
    const auto own = std::make_shared<engine::console::DebugConsole>();
    const DailiesCheats registering(own, Config(c.environment));
    for (const char* line : {"dly_add x", "dly_remove x", "dly_complete x", "dly_reset", "dly_reset_weekly",
                             "dly_reset_time", "dly_reset_weekly_time 1"})
      EXPECT_EQ(own->Execute(line).ok, c.registered) << line;
  }
  // A null config registers nothing, the same as a Prod build, rather than failing.
  const auto own = std::make_shared<engine::console::DebugConsole>();
  const DailiesCheats withoutConfig(own, nullptr);
  EXPECT_FALSE(own->Execute("dly_reset").ok);
}

// Removing or completing a task is a tester's tool: elsewhere it is refused whole, the task listed, its
// tracker counting and its flag clear.
TEST_F(DailiesCheatsTest, RemoveAndCompleteChangeTheTaskInATesterBuildAndAreRefusedWhole) {
  // counts tells whether the tracker still reacts to a tile, flagged is the expected
  // IsCompletedByCheat, and a null refusal means no error may be logged. A removed task stays
  // Active with a stopped tracker; a completed one keeps its place in the list and goes on
  // counting.
  struct Case {
    const char* line;
    bool tester;
    std::vector<std::string> listed;
    bool counts, flagged;
    EDailyState state;
    const char* refusal;
  } const cases[] = {
      {"dly_remove d1", true, {"shared"}, false, false, EDailyState::Active, nullptr},
      {"dly_remove d1", false, {"d1", "shared"}, true, false, EDailyState::Active,
       "Can't remove daily or weekly quest without the tester flag: d1"},
      {"dly_complete d1", true, {"d1", "shared"}, true, true, EDailyState::Completed, nullptr},
      {"dly_complete d1", false, {"d1", "shared"}, true, false, EDailyState::Active,
       "Can't complete daily or weekly quest without the tester flag: d1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line) + (c.tester ? " as a tester" : " without the tester flag"));
    // A new task per case, because the previous case may have removed, stopped or flagged the last
    // one.
    const DailyRef task = Listed("d1", EDailyType::Common);
    common->dailies = {task, Listed("shared", EDailyType::Common)};
    common->checks = common->saves = 0;
    // Set after the commands were registered, so the refusals show that the flag is read when a
    // command runs.
    GameConfigSO::inUse->IAmTester = c.tester;
    engine::LogCapture log;
    EXPECT_TRUE(console->Execute(c.line).ok);
    EXPECT_EQ(Ids(*common), c.listed);
    EXPECT_EQ(task->IsCompletedByCheat, c.flagged);
    EXPECT_EQ(task->state, c.state);
    EXPECT_EQ(common->saves, c.flagged ? 1 : 0) << "a completed task is saved";
    if (c.refusal)
      EXPECT_EQ(log.Lines(engine::LogType::Error), std::vector<std::string>{c.refusal});
    else
      EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
    EXPECT_EQ(Counts(task), c.counts) << "a removed task's tracker stops, a listed task's goes on";
    EXPECT_EQ(Ids(*weekly), (std::vector<std::string>{"w1", "shared"}));
  }
}

// "shared" is in both lists and the command takes out the daily one alone. "w1" is in the weekly
// list only, so finding it shows that the search goes on when the daily list has no match.
TEST_F(DailiesCheatsTest, TheDailyListIsSearchedBeforeTheWeeklyOneAndAnUnlistedIdIsAnError) {
  EXPECT_TRUE(console->Execute("dly_remove shared").ok);
  EXPECT_EQ(Ids(*common), (std::vector<std::string>{"d1"}));
  EXPECT_EQ(Ids(*weekly), (std::vector<std::string>{"w1", "shared"}));
  EXPECT_TRUE(console->Execute("dly_complete w1").ok);
  EXPECT_TRUE(weekly->dailies[0]->IsCompletedByCheat);
  EXPECT_EQ(weekly->saves, 1);

  // "new_daily" has a definition but no listed task, so the error shows that the lookup goes
  // through the lists and not the definitions.
  for (const char* line : {"dly_remove new_daily", "dly_complete new_daily"}) {
    SCOPED_TRACE(line);
    engine::LogCapture log;
    EXPECT_TRUE(console->Execute(line).ok);
    EXPECT_EQ(log.Lines(engine::LogType::Error),
              std::vector<std::string>{"Can't find active daily or weekly quest with id: new_daily"});
  }
  EXPECT_EQ(Ids(*common), (std::vector<std::string>{"d1"}));
  EXPECT_EQ(Ids(*weekly), (std::vector<std::string>{"w1", "shared"}));
}

// The command names no period: the Weekly type in the definition sends the task to the weekly
// handler. The rising tracker shows that the task was activated as well as listed.
TEST_F(DailiesCheatsTest, AddListsANewActiveTaskInTheListOfItsDefinitionsPeriod) {
  EXPECT_TRUE(console->Execute("dly_add new_weekly").ok);
  EXPECT_EQ(Ids(*weekly), (std::vector<std::string>{"w1", "shared", "new_weekly"}));
  EXPECT_EQ(weekly->dailies.back()->state, EDailyState::Active);
  EXPECT_TRUE(Counts(weekly->dailies.back()));
  EXPECT_EQ(Ids(*common), (std::vector<std::string>{"d1", "shared"}));

  engine::LogCapture log;
  EXPECT_TRUE(console->Execute("dly_add nothing_like_it").ok);
  EXPECT_EQ(log.Lines(engine::LogType::Error), std::vector<std::string>{"Can't find daily with id: nothing_like_it"});
  // Two daily tasks plus three weekly ones, counting the one just added, so the failed add changed
  // neither list.
  EXPECT_EQ(common->dailies.size() + weekly->dailies.size(), 5u);
}

// The weekly reset runs twice and the daily one once, so a command wired to the wrong period would
// show in the counts.
TEST_F(DailiesCheatsTest, TheResetsDrawAnewOrMoveTheNextResetOfTheirPeriod) {
  EXPECT_TRUE(console->Execute("dly_reset").ok);
  EXPECT_TRUE(console->Execute("dly_reset_weekly").ok);
  EXPECT_TRUE(console->Execute("dly_reset_weekly").ok);
  EXPECT_EQ(common->resets, 1);
  EXPECT_EQ(weekly->resets, 2);

  // Arguments are hours, minutes and seconds, and those left out are zero: "0 5" becomes five
  // minutes.
  EXPECT_TRUE(console->Execute("dly_reset_time 1 2 3").ok);
  EXPECT_TRUE(console->Execute("dly_reset_weekly_time 0 5").ok);
  EXPECT_EQ(common->nextReset, engine::TimeSpan(1, 2, 3));
  EXPECT_EQ(weekly->nextReset, engine::TimeSpan(0, 5, 0));

  // A word that is not a number, or one argument too many, is the console's error line; nothing runs.
  for (const char* line : {"dly_reset_time soon", "dly_reset_time 1 2 3 4", "dly_add", "dly_remove a b"}) {
    SCOPED_TRACE(line);
    EXPECT_FALSE(console->Execute(line).ok);
  }
  EXPECT_EQ(common->nextReset, engine::TimeSpan(1, 2, 3));
}

TEST_F(DailiesCheatsTest, WithoutADailyManagerEveryCommandDoesNothing) {
  // Destroyed at once rather than at the end of a frame, so Current() is already null for the
  // commands below. The fixture still holds the handlers, so their lists can be read afterwards.
  engine::Object::DestroyImmediate(&manager->gameObject());
  ASSERT_EQ(IDailyManager::Current(), nullptr);
  engine::LogCapture log;
  for (const char* line : {"dly_add new_daily", "dly_remove d1", "dly_complete d1", "dly_reset", "dly_reset_weekly",
                           "dly_reset_time 1", "dly_reset_weekly_time 1"}) {
    SCOPED_TRACE(line);
    EXPECT_TRUE(console->Execute(line).ok);
  }
  // The commands stay silent without a manager: even "dly_remove d1", which logs in other cases,
  // writes nothing.
  EXPECT_EQ(log.Size(), 0u) << log.Dump();
  EXPECT_EQ(Ids(*common), (std::vector<std::string>{"d1", "shared"}));
  EXPECT_FALSE(common->dailies[0]->IsCompletedByCheat);
  EXPECT_EQ(common->resets + weekly->resets, 0);
}

}  // namespace dailies_cheats_tests
