/*
 * Cheat commands are run here as typed console lines, and each test compares the answer text, the
 * captured error log and the raid state left behind. The fixture builds the providers over one set
 * of tables and the controllers over one storage, binds them in a container and puts a locator
 * over it before a command runs. Tests therefore read and change the same objects that the
 * commands reach. Start() is a separate step that brings the raid system up, for tests that need a
 * created raid. A last test, outside the fixture, runs the commands over an empty container.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/IUniversalConditionsController.h"
#include "core/ServiceLocator.h"
#include "core/TimeManager.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/di/Container.h"
#include "engine/random/Random.h"
#include "features/raids/IGameSession.h"
#include "features/raids/IRaidStateMachine.h"
#include "features/raids/PerksController.h"
#include "features/raids/PerksDataProvider.h"
#include "features/raids/RaidBuffsDataProvider.h"
#include "features/raids/RaidCheats.h"
#include "features/raids/RaidController.h"
#include "features/raids/RaidDifficultiesDataProvider.h"
#include "features/raids/RaidEventsDataProvider.h"
#include "features/raids/RaidLevelsDataProvider.h"
#include "features/raids/RaidMainDataProvider.h"
#include "features/raids/RaidStorage.h"
#include "features/raids/RaidSystemController.h"
#include "features/raids/tests/RaidTestSupport.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/Harness.h"
#include "ui/IHudState.h"

namespace raid_cheats_tests {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using namespace raid_test_support;

// Every moment falls on the same UTC day, so a test that needs the next day has to step over
// midnight, as 23:55 plus 600 seconds does.
DateTime At(int hour, int minute, int second = 0) { return DateTime(2026, 3, 10, hour, minute, second, 0, DateTimeKind::Utc); }

// A time of day as the span since midnight, the form GetRefreshTimeUtc() is compared in.
TimeSpan Clock(int hours, int minutes) { return TimeSpan::FromHours(hours) + TimeSpan::FromMinutes(minutes); }

// A HUD driven by two fields. With `exists` false each query answers as if there were no HUD,
// whatever `state` still holds.
struct Hud final : IHudState {
  bool IsGameReady() const override { return exists; }
  bool HudExists() const override { return exists; }
  bool IsState(EGameUIState s) const override { return exists && state == s; }
  // Null while the HUD is absent, so a caller must test the pointer before subscribing.
  engine::Event<EGameUIState>* StateChanged() override { return exists ? &changed : nullptr; }
  engine::Object* HudObject() const override { return nullptr; }
  engine::Ref<engine::Transform> SlotsPanelLeft() const override { return {}; }
  engine::Ref<engine::Transform> SlotsPanelRight() const override { return {}; }
  void ApplyTesterControls() override {}
  // An empty optional keeps "no HUD" apart from "another screen"; raid_reset answers these two
  // with different messages.
  std::optional<EGameUIState> CurrentState() const override {
    return exists ? std::optional<EGameUIState>(state) : std::nullopt;
  }
  bool exists = true;
  // The default is the one screen from which the reset test sees raid_reset accepted, so tests
  // that don't touch the HUD are already on it.
  EGameUIState state = EGameUIState::Vovurido;
  engine::Event<EGameUIState> changed;
};

struct Session final : IGameSession {
  bool IsGameReady() const override { return true; }
  engine::Event<>* NewSessionStarted() override { return &started; }
  engine::Event<> started;
};

// Only the id "raid_unlock" passes, so a condition looked up under another id counts as unmet.
struct Conditions final : IUniversalConditionsController {
  bool IsConditionSatisfied(std::string_view id) override { return id == "raid_unlock"; }
  // False even for an empty list, where an "all of" check would usually be true.
  bool IsAllConditionsSatisfied(const std::vector<std::string>&) override { return false; }
};

// A run's state as the test sets it; a change only records the state.
struct Machine final : IRaidStateMachine {
  void ChangeState(ERaidState s) override { state = s; }
  ERaidState CurrentState() const override { return state; }
  // Public so that a test can put the run in Fight or AfterFight directly, without playing up to
  // it.
  ERaidState state = ERaidState::None;
};

// The raid's real save, controllers and shipped tables, found through the locator as a Dev build's console
// reaches them; the raid system starts on the board at 12:00 UTC with a refresh at 01:00.
class RaidCheatsTest : public ::testing::Test {
 protected:
  // The order matters: time and random seed first, then the tables, the controllers built on them,
  // the bindings, the locator, and the cheats last.
  RaidCheatsTest() : harness(1.0) {
    // TimeManager is reset through a static call, so its state would otherwise carry over from the
    // test before; the destructor resets it again for the next one.
    TimeManager::ResetForTests();
    // A fixed seed makes the random draws repeat from run to run.
    engine::Random::Seed(7);
    harness.clock().SetUtcNow(At(12, 0));
    // The providers load before a controller receives them; `offers` comes last because it is
    // built over `main` and `buffs`.
    events->InitializeConfig();
    main->InitializeConfig();
    levels->InitializeConfig();
    difficulties->InitializeConfig();
    buffs->InitializeConfig();
    offers->InitializeConfig();
    // The raid gets an empty Lazy for its state machine, so `machine` is not handed to it here;
    // the container binding below is what offers it to the commands.
    raid = std::make_shared<RaidController>(storage, levels, difficulties, engine::di::Lazy<IRaidStateMachine>(),
                                            nullptr, nullptr, nullptr);
    perks = std::make_shared<PerksController>(offers, storage, buffs);
    // The refresh time is 01:00 and the clock stands at 12:00, so today's refresh has passed and
    // the next is 13 hours away.
    system = std::make_shared<RaidSystemController>(storage, raid, events, main, conditions, hud, session, Clock(1, 0));
    // Each cast gives the pointer the type of the interface it is bound under. The instance stays
    // shared with the fixture's member, so what a test sets there is what a lookup returns.
    container.Bind<IHudState>().FromInstance(std::static_pointer_cast<IHudState>(hud));
    container.Bind<IRaidSystemController>().FromInstance(std::static_pointer_cast<IRaidSystemController>(system));
    container.Bind<IRaidController>().FromInstance(std::static_pointer_cast<IRaidController>(raid));
    container.Bind<IRaidStorage>().FromInstance(std::static_pointer_cast<IRaidStorage>(storage));
    container.Bind<IRaidStateMachine>().FromInstance(std::static_pointer_cast<IRaidStateMachine>(machine));
    container.Bind<IPerksController>().FromInstance(std::static_pointer_cast<IPerksController>(perks));
    container.Bind<IRaidBuffsDataProvider>().FromInstance(std::static_pointer_cast<IRaidBuffsDataProvider>(buffs));
    locator = std::make_unique<ServiceLocator>(container);
    auto config = std::make_shared<GameConfigSO>();
    // Set before RaidCheats is constructed, because the constructor decides by the environment
    // whether to register the commands.
    config->BuildEnvironment = EBuildEnvironment::Dev;
    cheats = std::make_unique<RaidCheats>(console, config);
  }
  // The body runs before the members are destroyed, so the system is disposed while the storage,
  // HUD and session it was given still exist.
  ~RaidCheatsTest() override {
    system->Dispose();
    TimeManager::ResetForTests();
  }
  // Not part of the constructor, because the tests of registration, perk grants and the perk list
  // need no running raid. After it the raid is in NotStarted, which the stage and completion tests
  // assert first.
  void Start() {
    system->Initialize();
    harness.RunFrames(2);
  }
  // Joins the answer lines with newlines and adds none at the end, so a one-line answer can be
  // compared as it is. The separator depends on the text gathered so far, so empty lines at the
  // very start leave no trace.
  std::string Run(const std::string& line) {
    const auto result = console->Execute(line);
    std::string text;
    for (const std::string& answer : result.lines) text += (text.empty() ? "" : "\n") + answer;
    return text;
  }

  testing_support::Harness harness;
  // Declared before the providers because their initializers read it; likewise `main` and `buffs`
  // precede `offers`. Members are initialised in declaration order, so moving one up would hand
  // over an empty pointer.
  std::shared_ptr<RaidTables> tables = ShippedRaidTables();
  std::shared_ptr<RaidEventsDataProvider> events = std::make_shared<RaidEventsDataProvider>(tables);
  std::shared_ptr<RaidMainDataProvider> main = std::make_shared<RaidMainDataProvider>(tables);
  std::shared_ptr<RaidLevelsDataProvider> levels = std::make_shared<RaidLevelsDataProvider>(tables);
  std::shared_ptr<RaidDifficultiesDataProvider> difficulties = std::make_shared<RaidDifficultiesDataProvider>(tables);
  std::shared_ptr<RaidBuffsDataProvider> buffs = std::make_shared<RaidBuffsDataProvider>(tables);
  std::shared_ptr<PerksDataProvider> offers = std::make_shared<PerksDataProvider>(main, buffs);
  std::shared_ptr<RaidStorage> storage = std::make_shared<RaidStorage>();
  std::shared_ptr<Hud> hud = std::make_shared<Hud>();
  std::shared_ptr<Session> session = std::make_shared<Session>();
  std::shared_ptr<Conditions> conditions = std::make_shared<Conditions>();
  std::shared_ptr<Machine> machine = std::make_shared<Machine>();
  std::shared_ptr<RaidController> raid;
  std::shared_ptr<PerksController> perks;
  std::shared_ptr<RaidSystemController> system;
  // Declared before `locator`, so it is destroyed after it.
  engine::di::Container container;
  std::unique_ptr<ServiceLocator> locator;
  std::shared_ptr<engine::console::DebugConsole> console = std::make_shared<engine::console::DebugConsole>();
  std::unique_ptr<RaidCheats> cheats;
};

TEST_F(RaidCheatsTest, OnlyADevOrStageBuildRegistersTheNineCommands) {
  std::vector<std::string> names;
  // The console brings its own "help", which is left out here. Comparing whole vectors checks the
  // order of registration as well as the names.
  for (const auto& command : console->Commands())
    if (command.name != "help") names.push_back(command.name);
  EXPECT_EQ(names, (std::vector<std::string>{"raid_reset", "rts", "rta", "rab", "rbids", "rts_in", "raid_stage",
                                             "raid_complete", "raid_open"}));
  for (const EBuildEnvironment environment : {EBuildEnvironment::Stage, EBuildEnvironment::Prod}) {
    auto config = std::make_shared<GameConfigSO>();
    config->BuildEnvironment = environment;
    // A new console for each environment, so the nine commands already on the fixture's console
    // don't enter the count.
    auto own = std::make_shared<engine::console::DebugConsole>();
    RaidCheats registering(own, config);
    // Stage gives ten, the nine cheats and "help"; Prod gives "help" alone.
    EXPECT_EQ(own->Commands().size(), environment == EBuildEnvironment::Stage ? 10u : 1u)
        << engine::Enum::ToString(environment);
  }
}

// The refresh commands: "rta" subtracts from the refresh time and wraps past midnight once; "rts_in" rounds a
// moment with seconds up to the next minute and refuses one that falls on the next UTC day.
TEST_F(RaidCheatsTest, TheRefreshCommandsMoveTheDailyRefreshTime) {
  Start();
  // Set again after Start() has run frames, so the remaining times below are counted from exactly
  // 12:00.
  harness.clock().SetUtcNow(At(12, 0));
  // 01:00 less 1:30 is -0:30, which wraps to 23:30; from 12:00 that leaves 11:30.
  EXPECT_EQ(Run("rta 1 30"), "[RaidCheats] До сброса уменьшено до 23:30:00. Осталось: 11:30:00");
  EXPECT_EQ(system->GetRefreshTimeUtc(), Clock(23, 30));
  EXPECT_EQ(Run("rts 13 5"), "[RaidCheats] Время сброса: 13:05:00 UTC. До сброса: 01:05:00");
  EXPECT_EQ(system->GetRefreshTimeUtc(), Clock(13, 5));

  harness.clock().SetUtcNow(At(10, 15));
  // 10:15:00 plus 90 seconds is 10:16:30, rounded up to 10:17, so the answer gives two minutes
  // left and not 90 seconds.
  EXPECT_EQ(Run("rts_in 90"), "[RaidCheats] Время сброса: 10:17 UTC. До сброса: 00:02:00");
  EXPECT_EQ(system->GetRefreshTimeUtc(), Clock(10, 17));
  // 60 seconds land on a whole minute and are not rounded further; a negative count gives the
  // current minute, not an earlier one.
  EXPECT_EQ(RaidCheats::RefreshInTarget(At(10, 15), 60), At(10, 16));
  EXPECT_EQ(RaidCheats::RefreshInTarget(At(10, 15), -5), At(10, 15));

  // 23:55 plus 600 seconds is 00:05 of the next day. A refresh time holds only a time of day, so
  // 00:05 would be read as already past today.
  harness.clock().SetUtcNow(At(23, 55));
  engine::LogCapture log;
  EXPECT_EQ(Run("rts_in 600"),
            "[RaidCheats] rts_in: момент сброса 00:05 UTC уже завтра — чит сбросил бы рейд сразу. Возьми меньше "
            "секунд или подожди полуночи UTC.");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[RaidCheats] rts_in: момент сброса 00:05 UTC уже завтра — чит "
                                                   "сбросил бы рейд сразу. Возьми меньше секунд или подожди полуночи UTC."));
  // Still the value set by "rts_in 90", so the refused command wrote nothing.
  EXPECT_EQ(system->GetRefreshTimeUtc(), Clock(10, 17));
}

// A perk id with a row grows its stack and is reported; one without a row adds nothing and is an error.
TEST_F(RaidCheatsTest, APerkIsReportedGrantedOnlyWhenItsStackGrew) {
  EXPECT_EQ(Run("rab crit_chance_rare 2"), "[RaidCheats] Выдан перк crit_chance_rare x2.");
  PerkStack stack;
  ASSERT_TRUE(storage->TryGetPerk(EPerkType::BuffAttackCritChance, EPerkRarity::Rare, stack));
  EXPECT_EQ(stack.StackCount, 2);
  // Capture starts after the successful grant, so the check below for "Выдан перк" concerns only
  // the failed one.
  engine::LogCapture log;
  EXPECT_EQ(Run("rab no_such_perk 3"), "[RaidCheats] Перк no_such_perk не найден.");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[RaidCheats] Перк no_such_perk не найден."));
  EXPECT_FALSE(log.ContainsPart("Выдан перк"));
  // One entry with a count of 2 shows that the failed grant neither added a perk nor put its 3 on
  // the existing stack.
  ASSERT_EQ(storage->GetActivePerks().size(), 1u);
  EXPECT_EQ(storage->GetActivePerks()[0].StackCount, 2);
}

// Checks the header and first two rows literally, then turns each printed id back into its data
// row and compares neighbours.
TEST_F(RaidCheatsTest, ThePerkListIsOrderedByTypeThenRarity) {
  const std::string text = Run("rbids");
  std::vector<std::string> lines;
  // The last line has no newline after it: find() returns npos, min() cuts that to the text size,
  // and the next start passes the size and ends the loop. For "a\nb" the starts are 0, 2 and then
  // 4.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  // One line for each perk plus the header.
  ASSERT_EQ(lines.size(), buffs->GetAllBuffs().size() + 1);
  EXPECT_EQ(lines[0], "[RaidCheats] Доступные перки (" + std::to_string(buffs->GetAllBuffs().size()) + "):");
  EXPECT_EQ(lines[1], "[RaidCheats]   crit_chance_common | BuffAttackCritChance | Common | +0.05");
  EXPECT_EQ(lines[2], "[RaidCheats]   crit_chance_rare | BuffAttackCritChance | Rare | +0.08");
  std::vector<RaidPerkData> rows = buffs->GetAllBuffs();
  for (std::size_t i = 2; i < lines.size(); ++i) {
    RaidPerkData previous, current;
    // The row comes back through a parameter because ASSERT_TRUE needs a function returning void.
    // A failure there leaves only the lambda, and the loop goes on with a default row.
    const auto pick = [&](const std::string& line, RaidPerkData& row) {
      // The prefix "[RaidCheats]" and three spaces take 15 characters; the id runs from there to
      // the first " |".
      const std::string id = line.substr(15, line.find(" |") - 15);
      ASSERT_TRUE(buffs->TryGetPerkData(id, row)) << line;
    };
    pick(lines[i - 1], previous);
    pick(lines[i], current);
    // Strictly less, so two rows with the same type and rarity would fail too.
    EXPECT_TRUE(previous.Type < current.Type || (previous.Type == current.Type && previous.Rarity < current.Rarity))
        << lines[i - 1] << " / " << lines[i];
  }
}

// The stage jump checks its services, then the status, then the range, then the run's state, in that order.
TEST_F(RaidCheatsTest, AStageJumpIsRefusedOutsideItsStatusRangeAndStates) {
  Start();
  ASSERT_EQ(raid->Status(), ERaidStatus::NotStarted);
  const std::int32_t total = raid->TotalStages();
  // With a single stage, "raid_stage 2" would be refused for its range and the cases for Fight and
  // AfterFight would never reach the state check.
  ASSERT_GT(total, 1);
  const std::string last = std::to_string(total);
  struct Case {
    ERaidStatus status;
    ERaidState state;
    std::string line;
    std::string error;
  };
  // Each case breaks one rule and keeps the others, so its message shows which check refused it.
  const std::vector<Case> cases{
      {ERaidStatus::Completed, ERaidState::None, "raid_stage 1",
       "[RaidCheats] raid_stage: рейд в статусе Completed, нужен NotStarted или InProgress (raid_reset)."},
      {ERaidStatus::NotCreated, ERaidState::None, "raid_stage 1",
       "[RaidCheats] raid_stage: рейд в статусе NotCreated, нужен NotStarted или InProgress (raid_reset)."},
      {ERaidStatus::NotStarted, ERaidState::None, "raid_stage 0", "[RaidCheats] raid_stage: бой 0 вне 1.." + last + "."},
      {ERaidStatus::InProgress, ERaidState::BeforeFight, "raid_stage " + std::to_string(total + 1),
       "[RaidCheats] raid_stage: бой " + std::to_string(total + 1) + " вне 1.." + last + "."},
      {ERaidStatus::InProgress, ERaidState::Fight, "raid_stage 2",
       "[RaidCheats] raid_stage: только вне рейда или на подготовке к бою, сейчас Fight."},
      {ERaidStatus::InProgress, ERaidState::AfterFight, "raid_stage 2",
       "[RaidCheats] raid_stage: только вне рейда или на подготовке к бою, сейчас AfterFight."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line + " " + engine::Enum::ToString(c.status) + " " + engine::Enum::ToString(c.state));
    // Every pass sets all the values again. A jump to stage 1 would leave the stage at 1 anyway,
    // so the 4 attempts, which an accepted jump clears, are what reveal a change in those cases.
    storage->SetRaidStatus(c.status);
    storage->SetCurrentStage(1);
    storage->SetAttemptsOnCurrentStage(4);
    machine->state = c.state;
    engine::LogCapture log;
    EXPECT_EQ(Run(c.line), c.error);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error));
    EXPECT_EQ(storage->CurrentStage(), 1);
    EXPECT_EQ(storage->AttemptsOnCurrentStage(), 4);
  }

  // The accepted jump: Exit counts as outside the raid, and the last stage is itself within the
  // range. The 4 attempts left by the loop drop to 0 and the sessions on the stage stand at 1.
  storage->SetRaidStatus(ERaidStatus::NotStarted);
  machine->state = ERaidState::Exit;
  EXPECT_EQ(Run("raid_stage " + last), "[RaidCheats] Рейд переведён на бой " + last + "/" + last + " (состояние Exit).");
  EXPECT_EQ(storage->CurrentStage(), total);
  EXPECT_EQ(storage->AttemptsOnCurrentStage(), 0);
  EXPECT_EQ(storage->SessionsOnCurrentStage(), 1);
}

// Completing sets the missing difficulty to 1 and ends the raid through its last stage, as a won last fight does.
TEST_F(RaidCheatsTest, CompletingSetsDifficultyOneAndEndsTheRaid) {
  Start();
  ASSERT_EQ(raid->Status(), ERaidStatus::NotStarted);
  ASSERT_EQ(raid->Difficulty(), 0);
  // Preparation for a fight, which the raid_stage message names as permitted, is refused by
  // raid_complete. The difficulty still reads 0 afterwards, so the refusal comes before the
  // default of 1 is written.
  machine->state = ERaidState::BeforeFight;
  EXPECT_EQ(Run("raid_complete"), "[RaidCheats] raid_complete: только вне рейда, сейчас BeforeFight.");
  EXPECT_EQ(raid->Status(), ERaidStatus::NotStarted);
  EXPECT_EQ(raid->Difficulty(), 0);

  machine->state = ERaidState::None;
  EXPECT_EQ(Run("raid_complete"), "[RaidCheats] Рейд завершён: статус Completed, сложность 1.");
  EXPECT_EQ(raid->Status(), ERaidStatus::Completed);
  EXPECT_EQ(storage->Difficulty(), 1);
  EXPECT_EQ(storage->MaxCompletedDifficulty(), 1);
  // The stage stops at the last one and does not move past it.
  EXPECT_EQ(storage->CurrentStage(), raid->TotalStages());
  // The run's state is still None, so this second call is refused by the status alone.
  EXPECT_EQ(Run("raid_complete"),
            "[RaidCheats] raid_complete: рейд в статусе Completed, нужен NotStarted или InProgress.");
}

// The reset runs only on the board; the game UI's absence and any other screen are refused with the raid kept.
TEST_F(RaidCheatsTest, ResettingIsRefusedOffTheBoard) {
  Start();
  // Stage 2 is the mark of the old raid; a new one starts at 1, so a reset that slipped through
  // would show.
  storage->SetCurrentStage(2);
  const DateTime created = storage->CreatedTimeUtc();
  hud->state = EGameUIState::Fight;
  EXPECT_EQ(Run("raid_reset"), "[RaidCheats] Чит можно вызвать только на экране монополии. Текущий экран: Fight");
  // `state` still says Fight, yet the answer is about the missing UI, so absence takes precedence
  // over the wrong screen.
  hud->exists = false;
  EXPECT_EQ(Run("raid_reset"), "[RaidCheats] GameUI.inst is null. Игра еще не инициализирована.");
  EXPECT_EQ(storage->CurrentStage(), 2);
  EXPECT_EQ(storage->CreatedTimeUtc(), created);

  hud->exists = true;
  hud->state = EGameUIState::Vovurido;
  // Half an hour later, so the new raid's creation time cannot be mistaken for that of the old
  // one.
  harness.clock().SetUtcNow(At(12, 30));
  EXPECT_EQ(Run("raid_reset"), "[RaidCheats] Рейд успешно сброшен и создан новый.");
  EXPECT_EQ(storage->CurrentStage(), 1);
  EXPECT_EQ(storage->CreatedTimeUtc(), TimeManager::UtcNow());
}

// Before the raid's container exists every command says the raid is not set up and changes nothing.
TEST(RaidCheatsUnboundTest, EveryCommandAnswersItsErrorWithoutTheRaid) {
  // Nothing is bound, so the locator exists but has no raid service or HUD to find. The commands
  // still register, as that takes only the console and the config.
  engine::di::Container container;
  ServiceLocator locator(container);
  auto console = std::make_shared<engine::console::DebugConsole>();
  auto config = std::make_shared<GameConfigSO>();
  config->BuildEnvironment = EBuildEnvironment::Dev;
  RaidCheats cheats(console, config);
  struct Case {
    std::string line;
    std::string error;
  };
  // Each of the nine commands appears once with well-formed arguments, so the answer comes from
  // the missing services and not from parsing. raid_reset looks for the game UI first and
  // therefore has its own message.
  for (const Case& c : std::vector<Case>{
           {"raid_stage 1", "[RaidCheats] raid_stage: рейд ещё не инициализирован."},
           {"raid_complete", "[RaidCheats] raid_complete: рейд ещё не инициализирован."},
           {"raid_open", "[RaidCheats] raid_open: рейд ещё не инициализирован."},
           {"raid_reset", "[RaidCheats] GameUI.inst is null. Игра еще не инициализирована."},
           {"rts 1 0", "[RaidCheats] rts: рейд ещё не инициализирован."},
           {"rta 1 0", "[RaidCheats] rta: рейд ещё не инициализирован."},
           {"rts_in 5", "[RaidCheats] rts_in: рейд ещё не инициализирован."},
           {"rab crit_chance_rare 1", "[RaidCheats] rab: рейд ещё не инициализирован."},
           {"rbids", "[RaidCheats] rbids: рейд ещё не инициализирован."}}) {
    // A new capture on each pass, so an error logged by an earlier command cannot satisfy this
    // check.
    engine::LogCapture log;
    const auto result = console->Execute(c.line);
    // Stops the test before lines[0] is read from an empty answer.
    ASSERT_EQ(result.lines.size(), 1u) << c.line;
    EXPECT_EQ(result.lines[0], c.error);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error)) << c.line;
  }
}

}  // namespace raid_cheats_tests
