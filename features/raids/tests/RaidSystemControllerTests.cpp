#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/IUniversalConditionsController.h"
#include "core/TimeManager.h"
#include "core/qa/QaTrace.h"
#include "engine/LogCapture.h"
#include "engine/random/Random.h"
#include "features/raids/IGameSession.h"
#include "features/raids/RaidController.h"
#include "features/raids/RaidEventsDataProvider.h"
#include "features/raids/RaidLevelsDataProvider.h"
#include "features/raids/RaidMainDataProvider.h"
#include "features/raids/RaidStorage.h"
#include "features/raids/RaidSystemController.h"
#include "features/raids/tests/RaidTestSupport.h"
#include "tests/support/Harness.h"
#include "ui/IHudState.h"

namespace raid_system_controller_tests {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using namespace raid_test_support;

DateTime At(int day, int hour, int minute, int second = 0) {
  return DateTime(2026, 3, day, hour, minute, second, 0, DateTimeKind::Utc);
}

// The board's HUD: present or not, in a state, announcing its changes.
struct Hud final : IHudState {
  bool IsGameReady() const override { return exists; }
  bool HudExists() const override { return exists; }
  bool IsState(EGameUIState s) const override { return exists && state == s; }
  engine::Event<EGameUIState>* StateChanged() override { return exists ? &changed : nullptr; }
  engine::Object* HudObject() const override { return nullptr; }
  engine::Ref<engine::Transform> SlotsPanelLeft() const override { return {}; }
  engine::Ref<engine::Transform> SlotsPanelRight() const override { return {}; }
  void ApplyTesterControls() override {}
  void Switch(EGameUIState s) {
    state = s;
    changed.Raise(s);
  }
  bool exists = true;
  EGameUIState state = EGameUIState::Vovurido;
  engine::Event<EGameUIState> changed;
};

struct Session final : IGameSession {
  bool IsGameReady() const override { return ready; }
  engine::Event<>* NewSessionStarted() override { return ready ? &started : nullptr; }
  bool ready = true;
  engine::Event<> started;
};

struct Conditions final : IUniversalConditionsController {
  bool IsConditionSatisfied(std::string_view id) override { return held.contains(std::string(id)); }
  bool IsAllConditionsSatisfied(const std::vector<std::string>&) override { return false; }
  std::set<std::string> held{"raid_unlock"};
};

// Starts the controller over the shipped event and main tables with only the first event unlocked, on a virtual
// clock of one-second frames; a test sets the save and the clock first.
class RaidSystemTest : public ::testing::Test {
 protected:
  RaidSystemTest() : harness(1.0) {
    TimeManager::ResetForTests();
    engine::Random::Seed(7);
    harness.clock().SetUtcNow(At(10, 12, 0));
    events->InitializeConfig();
    main->InitializeConfig();
    levels->InitializeConfig();
  }
  ~RaidSystemTest() override {
    if (system) system->Dispose();
    TimeManager::ResetForTests();
  }

  void Start(TimeSpan refresh = TimeSpan::FromHours(3)) {
    raid = std::make_shared<RaidController>(storage, levels, nullptr, engine::di::Lazy<IRaidStateMachine>(), nullptr,
                                            nullptr, nullptr);
    system = std::make_shared<RaidSystemController>(storage, raid, events, main, conditions, hud, session, refresh);
    system->Initialize();
    harness.RunFrames(2);
  }
  // A raid of the first event, created at `created`.
  void SaveRaid(DateTime created, ERaidStatus status) {
    storage->SetRaidStatus(status);
    storage->SetRaidId(std::string("raid_docks"));
    storage->SetCurrentStage(2);
    storage->SetCreatedTimeUtc(created);
  }
  void PassRealTime(TimeSpan span) {
    harness.AdvanceRealTime(span.TotalSeconds());
    harness.RunFrames(2);
  }

  testing_support::Harness harness;
  std::shared_ptr<RaidTables> tables = ShippedRaidTables();
  std::shared_ptr<RaidEventsDataProvider> events = std::make_shared<RaidEventsDataProvider>(tables);
  std::shared_ptr<RaidMainDataProvider> main = std::make_shared<RaidMainDataProvider>(tables);
  std::shared_ptr<RaidLevelsDataProvider> levels = std::make_shared<RaidLevelsDataProvider>(tables);
  std::shared_ptr<RaidStorage> storage = std::make_shared<RaidStorage>();
  std::shared_ptr<Conditions> conditions = std::make_shared<Conditions>();
  std::shared_ptr<Hud> hud = std::make_shared<Hud>();
  std::shared_ptr<Session> session = std::make_shared<Session>();
  std::shared_ptr<RaidController> raid;
  std::shared_ptr<RaidSystemController> system;
};

// The time rules: the next refresh after a creation, expiry, and the cleared mark that never expires.
TEST(RaidSystemTimeRulesTest, ARaidExpiresAtTheFirstRefreshAfterItsCreation) {
  struct Case {
    TimeSpan refresh;
    DateTime created;
    DateTime expires;
  };
  for (const Case c : {Case{TimeSpan(), At(10, 23, 59, 30), At(11, 0, 0)},
                       Case{TimeSpan::FromHours(3), At(10, 3, 0), At(11, 3, 0)},
                       Case{TimeSpan::FromHours(4), At(10, 10, 0), At(11, 4, 0)},
                       Case{TimeSpan::FromHours(3) + TimeSpan::FromMinutes(30), At(10, 1, 0), At(10, 3, 30)}}) {
    SCOPED_TRACE(c.created.ToString());
    EXPECT_EQ(RaidSystemController::NextRefreshAfter(c.created, c.refresh), c.expires);
    EXPECT_FALSE(RaidSystemController::IsExpired(c.created, c.expires - TimeSpan::FromSeconds(1), c.refresh));
    EXPECT_TRUE(RaidSystemController::IsExpired(c.created, c.expires, c.refresh));
  }
  EXPECT_TRUE(RaidSystemController::IsExpired(DateTime::MinValue(), At(10, 0, 0), TimeSpan()));
  EXPECT_FALSE(RaidSystemController::IsExpired(DateTime::MaxValue(), DateTime::MaxValue(), TimeSpan()));
}

// A fresh save on the board gets a raid of an unlocked event at once: stage 1, sessions 1, multiplier 1, no
// difficulty and the creation time; it expires at the refresh moment once the player is on the board, and a new
// raid with a new creation time replaces it.
TEST_F(RaidSystemTest, TheDailyRaidIsCreatedOnTheBoardAndReplacedAtTheRefresh) {
  int changes = 0;
  Start();
  system->OnStatusChanged().Subscribe([&] { ++changes; });
  EXPECT_EQ(storage->RaidStatus(), ERaidStatus::NotStarted);
  EXPECT_EQ(storage->RaidId(), std::optional<std::string>("raid_docks")) << "the only unlocked event";
  EXPECT_EQ(storage->LocationId(), "loc_docks");
  EXPECT_EQ(storage->CurrentStage(), 1);
  EXPECT_EQ(storage->SessionsOnCurrentStage(), 1);
  EXPECT_EQ(storage->Difficulty(), 0);
  EXPECT_EQ(storage->RewardMultiplier(), 1.0f);
  const DateTime created = storage->CreatedTimeUtc();
  EXPECT_EQ(created, TimeManager::UtcNow());
  EXPECT_EQ(system->GetTimeUntilRefresh(), At(11, 3, 0) - TimeManager::UtcNow());

  raid->OnStarted().Raise();
  EXPECT_EQ(storage->RaidStatus(), ERaidStatus::InProgress);
  storage->SetCurrentStage(3);
  hud->Switch(EGameUIState::Fight);
  PassRealTime(system->GetTimeUntilRefresh());
  EXPECT_EQ(storage->CurrentStage(), 3) << "not replaced away from the board";
  hud->Switch(EGameUIState::Vovurido);
  harness.RunFrames(2);
  EXPECT_EQ(storage->RaidStatus(), ERaidStatus::NotStarted);
  EXPECT_EQ(storage->CurrentStage(), 1);
  EXPECT_GT(storage->CreatedTimeUtc(), created);
  EXPECT_GE(changes, 3) << "started, cleared, created";
}

// At start a raid past its refresh is cleared and the board then creates a new one; a current one stays and
// counts the session when it is started.
TEST_F(RaidSystemTest, AtStartAnExpiredRaidIsClearedAndAStartedOneCountsTheSession) {
  SaveRaid(At(8, 12, 0), ERaidStatus::InProgress);
  hud->state = EGameUIState::Home;
  Start();
  EXPECT_EQ(storage->RaidStatus(), ERaidStatus::NotCreated) << "two days away";
  EXPECT_EQ(storage->CreatedTimeUtc(), DateTime::MaxValue());
  hud->Switch(EGameUIState::Vovurido);
  EXPECT_EQ(storage->RaidStatus(), ERaidStatus::NotStarted);
  EXPECT_EQ(storage->CreatedTimeUtc(), TimeManager::UtcNow());

  system->Dispose();
  SaveRaid(At(10, 4, 0), ERaidStatus::InProgress);
  storage->SetSessionsOnCurrentStage(2);
  Start();
  EXPECT_EQ(storage->CurrentStage(), 2);
  session->started.Raise();
  EXPECT_EQ(storage->SessionsOnCurrentStage(), 3);
}

// At start a saved stage past the raid's last one is brought back to the last with one warning naming both;
// a stage within the raid is kept as saved, without a word.
TEST_F(RaidSystemTest, AtStartASavedStagePastTheLastResumesAtTheLast) {
  struct Case {
    ERaidStatus status;
    int stagesPastLast;
    int resumedPastLast;
    bool warned;
  };
  for (const Case c : {Case{ERaidStatus::InProgress, 7, 0, true}, Case{ERaidStatus::InProgress, 1, 0, true},
                       Case{ERaidStatus::Completed, 3, 0, true}, Case{ERaidStatus::InProgress, 0, 0, false},
                       Case{ERaidStatus::NotStarted, -2, -2, false}}) {
    SCOPED_TRACE(c.stagesPastLast);
    if (system) system->Dispose();
    engine::LogCapture log;
    SaveRaid(At(10, 4, 0), c.status);
    const std::int32_t last = levels->GetMaxFightForRaid("raid_docks");
    ASSERT_GT(last, 2);
    storage->SetCurrentStage(last + c.stagesPastLast);
    Start();
    EXPECT_EQ(storage->CurrentStage(), last + c.resumedPastLast);
    EXPECT_EQ(storage->RaidStatus(), c.status);
    const std::string warning = "[RaidSystemController] The saved stage " + std::to_string(last + c.stagesPastLast) +
                                " of raid raid_docks is past its last stage " + std::to_string(last) +
                                "; the raid resumes at stage " + std::to_string(last);
    EXPECT_EQ(log.Count(warning), c.warned ? 1u : 0u) << log.Dump();
    EXPECT_EQ(log.Count(engine::LogType::Warning), c.warned ? 1u : 0u) << log.Dump();
  }
}

// Started and completed: only a raid not started becomes InProgress; completing keeps the best difficulty.
TEST_F(RaidSystemTest, StartAndCompletionMoveTheStatusAndKeepTheBestDifficulty) {
  SaveRaid(At(10, 4, 0), ERaidStatus::InProgress);
  storage->SetMaxCompletedDifficulty(3);
  storage->SetDifficulty(2);
  Start();
  int changes = 0;
  system->OnStatusChanged().Subscribe([&] { ++changes; });
  raid->OnStarted().Raise();
  EXPECT_EQ(changes, 0);
  raid->OnCompleted().Raise();
  EXPECT_EQ(storage->RaidStatus(), ERaidStatus::Completed);
  EXPECT_EQ(storage->MaxCompletedDifficulty(), 3);
  storage->SetDifficulty(4);
  raid->OnCompleted().Raise();
  EXPECT_EQ(storage->MaxCompletedDifficulty(), 4);
  EXPECT_EQ(changes, 1);
}

// With the QA trace on, the raid's life writes its status and stage as transitions: the creation (after the
// clearing that precedes it), the start, each next stage and the completion. The trace's calls exist only in a
// build with the switch.
TEST_F(RaidSystemTest, WithTheTraceOnTheRaidWritesItsStatusAndStageTransitions) {
  if (!QaTrace::Compiled()) GTEST_SKIP() << "the trace's calls are built only with the switch";
  QaTrace::Testing::Reset();
  QaTrace::SetEnabled(true);
  engine::LogCapture log;
  Start();
  raid->OnStarted().Raise();
  while (raid->HasMoreStages()) raid->NextStage();
  raid->NextStage();
  std::vector<std::string> details;
  for (const std::string& line : log.Lines())
    if (line.rfind("[QA] transition t=", 0) == 0) details.push_back(line.substr(line.find(" key=") + 1));
  QaTrace::Testing::Reset();
  EXPECT_EQ(storage->RaidStatus(), ERaidStatus::Completed);
  std::vector<std::string> expected{"key=raid:stage to=0 src=clear", "key=raid:stage from=0 to=1 src=create",
                                    "key=raid:status to=NotStarted", "key=raid:status from=NotStarted to=InProgress"};
  ASSERT_GT(raid->TotalStages(), 1);
  for (std::int32_t stage = 1; stage < raid->TotalStages(); ++stage)
    expected.push_back("key=raid:stage from=" + std::to_string(stage) + " to=" + std::to_string(stage + 1) +
                       " src=next");
  expected.push_back("key=raid:status from=InProgress to=Completed");
  EXPECT_EQ(details, expected) << log.Dump();
}

// A refresh time already passed today replaces a running raid at once; one still ahead re-arms the wait.
TEST_F(RaidSystemTest, SetRefreshTimeReplacesAtOnceWhenTheMomentHasPassed) {
  SaveRaid(At(10, 4, 0), ERaidStatus::InProgress);
  Start();
  system->SetRefreshTime(TimeSpan::FromHours(13));
  EXPECT_EQ(storage->RaidStatus(), ERaidStatus::InProgress);
  EXPECT_EQ(system->GetTimeUntilRefresh(), At(10, 13, 0) - TimeManager::UtcNow());
  system->SetRefreshTime(TimeSpan::FromHours(11));
  EXPECT_EQ(storage->RaidStatus(), ERaidStatus::NotStarted);
  EXPECT_EQ(storage->CurrentStage(), 1);
  EXPECT_EQ(storage->CreatedTimeUtc(), TimeManager::UtcNow());
}

// The time until the refresh: one second before the moment gives one second, at the moment a full day.
TEST_F(RaidSystemTest, TimeUntilRefreshCountsToTheNextMoment) {
  Start();
  harness.clock().SetUtcNow(At(11, 2, 59, 59));
  EXPECT_EQ(system->GetTimeUntilRefresh(), TimeSpan::FromSeconds(1));
  harness.clock().SetUtcNow(At(11, 3, 0));
  EXPECT_EQ(system->GetTimeUntilRefresh(), TimeSpan::FromDays(1));
}

// A clear wipes the raid's members and keeps the five that outlive raids; without an unlocked event nothing is
// created, with a warning, until a later return to the board finds one.
TEST_F(RaidSystemTest, AResetClearsTheRaidAndAFailedCreationRetriesOnTheBoard) {
  SaveRaid(At(10, 4, 0), ERaidStatus::InProgress);
  storage->SetMaxCompletedDifficulty(2);
  storage->SetLastUnlockedDifficulty(3);
  storage->SetIsFirstRaidCreated(true);
  storage->SetIsDifficultyTooltipShown(true);
  storage->SetIsSwapTooltipShown(true);
  storage->SetIsBattleInProgress(true);
  storage->SetRevivesBoughtCount(2);
  storage->SetSelectedDromakIds({1, 2});
  storage->SetDromakInfo(1, RaidDromakInfo{0.5f, std::nullopt});
  storage->SetPerk(PerkStack{EPerkType::BuffDamage, EPerkRarity::Rare, 1});
  Start();
  conditions->held.clear();
  engine::LogCapture log;
  system->ResetRaid();
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[RaidSystemController] No unlocked raids available!"));
  EXPECT_EQ(storage->RaidStatus(), ERaidStatus::NotCreated);
  EXPECT_EQ(storage->RaidId(), std::optional<std::string>(""));
  EXPECT_EQ(storage->CurrentStage(), 0);
  EXPECT_EQ(storage->RewardMultiplier(), 1.0f);
  EXPECT_TRUE(storage->GetAllDromakInfo().empty());
  EXPECT_TRUE(storage->GetSelectedDromakIds().empty());
  EXPECT_TRUE(storage->GetActivePerks().empty());
  EXPECT_EQ(storage->RevivesBoughtCount(), 0);
  EXPECT_FALSE(storage->IsBattleInProgress());
  EXPECT_EQ(storage->MaxCompletedDifficulty(), 2);
  EXPECT_EQ(storage->LastUnlockedDifficulty(), 3);
  EXPECT_TRUE(storage->IsFirstRaidCreated());
  EXPECT_TRUE(storage->IsDifficultyTooltipShown());
  EXPECT_TRUE(storage->IsSwapTooltipShown());

  harness.RunFrames(2);
  hud->Switch(EGameUIState::Home);
  conditions->held = {"raid_unlock"};
  hud->Switch(EGameUIState::Vovurido);
  EXPECT_EQ(storage->RaidStatus(), ERaidStatus::NotStarted) << "the next return to the board tries again";
}

// Only unlocked events are chosen; without the raid unlock condition no raid is made on the board.
TEST_F(RaidSystemTest, OnlyUnlockedEventsAreChosenAndTheUnlockGatesCreation) {
  conditions->held = {"raid_unlock", "raid_market_unlock"};
  std::set<std::string> chosen;
  Start();
  for (int i = 0; i < 30; ++i) {
    system->ResetRaid();
    chosen.insert(storage->RaidId().value_or(""));
  }
  EXPECT_EQ(chosen, (std::set<std::string>{"raid_docks", "raid_market"}));
  conditions->held = {"raid_market_unlock"};
  for (int i = 0; i < 10; ++i) {
    system->ResetRaid();
    EXPECT_EQ(storage->RaidId(), std::optional<std::string>("raid_market"));
  }
  system->Dispose();
  storage->SetRaidStatus(ERaidStatus::NotCreated);
  storage->SetCreatedTimeUtc(DateTime::MaxValue());
  Start();
  EXPECT_EQ(storage->RaidStatus(), ERaidStatus::NotCreated) << "raids are not unlocked";
  EXPECT_FALSE(system->IsRaidAvailable());
}

}  // namespace raid_system_controller_tests
