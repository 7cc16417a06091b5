/*
 * Drives the time tracking controller on a simulated clock and checks the play time, sessions and
 * time marks it leaves in the stats storage, and the saves it asks for. A typical test moves the
 * clock, reports an app event, then compares the stats and the recorded save requests. Pass moves
 * the clock alone, while the tests of the periodic save use harness.RunFor to let the loop run
 * too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/IServerClock.h"
#include "tests/support/ServerClockStub.h"
#include "board/Game.h"
#include "core/TimeManager.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/task/Task.h"
#include "player/AppTimeTrackingLifecycleController.h"
#include "player/PlayerStatsStorage.h"
#include "player/PlayerTimeTrackingController.h"
#include "player/PlayerTimeTrackingInstaller.h"
#include "player/PlayerTimeTrackingModel.h"
#include "player/tests/PlayerTestSupport.h"
#include "playerdata/ILegacyPlayerDataMigration.h"
#include "playerdata/IPlayerDataMigration.h"
#include "startup/GameReadiness.h"
#include "tests/support/Harness.h"

namespace player_time_tracking_tests {

using engine::DateTime;
using engine::TimeSpan;

class FakeServerClock final : public testing_support::ServerClockStub {
 public:
  EServerClockState State() const override { return state; }
  engine::Task<> WaitForBootSyncAsync(engine::CancellationToken) override { co_return; }
  EServerClockState state = EServerClockState::Disabled;
};

class TimeTrackingTest : public testing::Test {
 protected:
  void SetUp() override {
    TimeManager::ResetForTests();
    stats->SetDataSilent(ModelObject::Of(
        player_testing::ReadStatsModel(R"({"Version":"1.39.0","Stats":[],"DateStats":{},"Sessions":[]})")));
    tracking.OnSaveTriggered().Subscribe([this](EMetaSavePriority p) { saves.push_back(p); });
    tracking.OnLastTimeCloseUpdated().Subscribe([this] { ++closeUpdates; });
  }
  void TearDown() override {
    tracking.Dispose();
    // The load state is static and outlives the fixture; the periodic tests change it, so it is
    // put back for the next test.
    Game::loadState = previousLoadState;
    TimeManager::ResetForTests();
  }
  DateTime Now() const { return TimeManager::UtcNow(); }
  void Pass(double seconds) { harness.clock().Advance(TimeSpan::FromSeconds(seconds)); }
  std::int32_t Played() const { return stats->GetStat(EPlayerStatInt::TotalTimeInGameSeconds); }

  testing_support::Harness harness;
  std::shared_ptr<PlayerStatsStorage> stats = std::make_shared<PlayerStatsStorage>();
  std::shared_ptr<FakeServerClock> serverClock = std::make_shared<FakeServerClock>();
  // The game root's readiness as the boot binds it; the tests set the root's load state.
  std::shared_ptr<GameReadiness> readiness = std::make_shared<GameReadiness>();
  // Has to stay below stats, serverClock and readiness: members are initialised in declaration
  // order, and this initialiser reads those pointers.
  PlayerTimeTrackingController tracking{stats, serverClock, readiness};
  std::vector<EMetaSavePriority> saves;
  int closeUpdates = 0;
  LoadState previousLoadState = Game::loadState;
};

TEST_F(TimeTrackingTest, TheFirstRunOpensOnceWithoutOfflineTimeAndStartsOneSession) {
  engine::LogCapture log;
  tracking.MarkGameClosed();
  tracking.MarkGameChangedFocus(false);
  EXPECT_TRUE(saves.empty()) << "nothing is saved before the game is marked opened";

  const DateTime opened = Now();
  tracking.MarkGameOpened();
  EXPECT_TRUE(tracking.IsGameOpenedMarked());
  // The model holds no close, so LastTimeClose reads as DateTime::MinValue; a difference from
  // there would be enormous, so a first run reports zero.
  EXPECT_EQ(tracking.LastTimeGameOff(), TimeSpan::Zero());
  EXPECT_TRUE(
      log.Contains(engine::LogType::Log, "[PlayerTimeTrackingController] MarkGameOpened: LastTimeClose=" +
                                             DateTime::MinValue().ToString("o") + ", offlineSeconds=0.0"))
      << log.Dump();
  Pass(30);
  tracking.MarkGameOpened();
  EXPECT_EQ(stats->GetSessions(), (std::vector<SessionInterval>{{opened, opened}}));
  EXPECT_EQ(stats->GetStat(EPlayerStatDateTime::LastTimeOpen), opened);
  EXPECT_EQ(stats->GetStat(EPlayerStatDateTime::LastTimeTrackingSaveUtc), opened);
}

TEST_F(TimeTrackingTest, TheOfflineTimeIsMeasuredFromTheLastCloseAndNeverNegative) {
  // A close 7200.5 s ago gives 7200.5 s offline; one 600 s in the future gives 0 instead of -600.
  for (const auto& [closedAgo, offline] :
       std::vector<std::pair<double, double>>{{7200.5, 7200.5}, {-600, 0}}) {
    // A fresh controller for each row, since a repeated opening of the same one is ignored.
    PlayerTimeTrackingController run(stats, serverClock, readiness);
    stats->SetStat(EPlayerStatDateTime::LastTimeClose, Now() - TimeSpan::FromSeconds(closedAgo));
    engine::LogCapture log;
    run.MarkGameOpened();
    EXPECT_EQ(run.LastTimeGameOff(), TimeSpan::FromSeconds(offline)) << closedAgo;
    EXPECT_TRUE(log.ContainsPart("offlineSeconds=" + std::string(offline == 0 ? "0.0" : "7200.5")))
        << log.Dump();
  }
}

TEST_F(TimeTrackingTest, ASaveCountsWholeSecondsMovesTheSessionAndAsksForACloudSave) {
  tracking.MarkGameOpened();
  const DateTime opened = Now();
  Pass(12.6);
  engine::LogCapture log;
  tracking.MarkGameClosed();
  // The 12.6 s since the opening count as 12: the fraction is cut off, not rounded.
  EXPECT_EQ(Played(), 12);
  EXPECT_EQ(stats->GetStat(EPlayerStatDateTime::LastTimeClose), Now());
  EXPECT_EQ(stats->GetStat(EPlayerStatDateTime::LastTimeTrackingSaveUtc), Now());
  EXPECT_EQ(stats->GetSessions(), (std::vector<SessionInterval>{{opened, Now()}}));
  EXPECT_EQ(saves, std::vector<EMetaSavePriority>{EMetaSavePriority::Immediate});
  EXPECT_EQ(closeUpdates, 1);
  EXPECT_TRUE(log.Contains(
      engine::LogType::Log,
      "[PlayerTimeTrackingController] SaveCloseTime(Immediate): LastTimeClose=" + Now().ToString("o")))
      << log.Dump();
}

TEST_F(TimeTrackingTest, SavesNeedMoreThanASecondSinceTheLastOne) {
  tracking.MarkGameOpened();
  for (const double gap : {0.8, 1.0}) {
    Pass(gap);
    tracking.MarkGameClosed();
    EXPECT_TRUE(saves.empty()) << gap;
    EXPECT_EQ(closeUpdates, 0);
    // Taken back so that both gaps start at the opening; 0.8 and 1.0 in a row would make 1.8 s and
    // save.
    harness.clock().Advance(TimeSpan::FromSeconds(-gap));
  }
  // The limit is exclusive: exactly 1.0 s did not save, 1.1 s does, and a focus loss follows the
  // same rule as a close.
  Pass(1.1);
  tracking.MarkGameChangedFocus(false);
  EXPECT_EQ(saves, std::vector<EMetaSavePriority>{EMetaSavePriority::Immediate});
  EXPECT_EQ(Played(), 1);
}

TEST_F(TimeTrackingTest, TimeWithoutFocusIsNotPlayTimeButAPauseWithoutAFocusChangeIs) {
  tracking.MarkGameOpened();
  Pass(5);
  tracking.MarkGameChangedFocus(false);
  Pass(600);
  // The return moves the save mark to now without adding to the stat, so the 600 s away enter no
  // later difference: 5 + 3 = 8.
  tracking.MarkGameChangedFocus(true);
  EXPECT_EQ(stats->GetStat(EPlayerStatDateTime::LastTimeTrackingSaveUtc), Now());
  Pass(3);
  tracking.MarkGameClosed();
  EXPECT_EQ(Played(), 8);

  // Paused and resumed without a focus change: the paused time counts at the next save.
  Pass(40);
  // No focus change moved the mark in between, so the whole 40 s are added: 8 + 40 = 48.
  tracking.MarkGameClosed();
  EXPECT_EQ(Played(), 48);
  EXPECT_EQ(stats->GetSessions().size(), 1u) << "one session per run";
}

TEST_F(TimeTrackingTest, TheFirstUnverifiedCorrectionShiftsTheOfflineTimeOnceAndEveryOneMovesTheBookmark) {
  serverClock->state = EServerClockState::Unverified;
  tracking.Initialize();
  stats->SetStat(EPlayerStatDateTime::LastTimeClose, Now() - TimeSpan::FromHours(2));
  tracking.MarkGameOpened();
  const DateTime mark = stats->GetStat(EPlayerStatDateTime::LastTimeTrackingSaveUtc);

  // The 2 h away become 2.5 h. The mark moves by the same 30 minutes, so a jump of the clock does
  // not turn into play time at the next save.
  TimeManager::OnServerTimeCorrected.Raise(TimeSpan::FromMinutes(30), false);
  EXPECT_EQ(tracking.LastTimeGameOff(), TimeSpan::FromHours(2.5));
  EXPECT_EQ(stats->GetStat(EPlayerStatDateTime::LastTimeTrackingSaveUtc), mark + TimeSpan::FromMinutes(30));
  TimeManager::OnServerTimeCorrected.Raise(TimeSpan::FromMinutes(30), false);
  // The time away is settled by now, but the mark still follows each correction: 30 + 30 - 10 = 50
  // minutes.
  TimeManager::OnServerTimeCorrected.Raise(TimeSpan::FromMinutes(-10), true);
  EXPECT_EQ(tracking.LastTimeGameOff(), TimeSpan::FromHours(2.5));
  EXPECT_EQ(stats->GetStat(EPlayerStatDateTime::LastTimeTrackingSaveUtc), mark + TimeSpan::FromMinutes(50));

  // A run opened on a clock without a server never shifts its offline time; a large backwards shift of
  // a pending one stops at zero.
  for (const auto state : {EServerClockState::Disabled, EServerClockState::Unverified}) {
    serverClock->state = state;
    PlayerTimeTrackingController run(stats, serverClock, readiness);
    run.Initialize();
    stats->SetStat(EPlayerStatDateTime::LastTimeClose, Now() - TimeSpan::FromHours(1));
    run.MarkGameOpened();
    // 1 h - 3 h would be -2 h, so the Unverified run ends at zero, while the Disabled one keeps
    // its hour.
    TimeManager::OnServerTimeCorrected.Raise(TimeSpan::FromHours(-3), false);
    EXPECT_EQ(run.LastTimeGameOff(),
              state == EServerClockState::Disabled ? TimeSpan::FromHours(1) : TimeSpan::Zero());
    // The event is static and the run is a local, so it is disposed before the next pass raises
    // the event again.
    run.Dispose();
  }
}

TEST_F(TimeTrackingTest, PlayTimeOfTheLastDaysIsClippedAtTheCutoff) {
  const DateTime now = Now();
  const auto daysAgo = [now](double d) { return now - TimeSpan::FromDays(d); };
  // UpdateCurrentSessionEnd moves the end of the session started last, so each start is followed
  // by its own end. The sessions overlap, and shared time counts once for each session.
  stats->StartNewSession(daysAgo(20));
  stats->UpdateCurrentSessionEnd(daysAgo(8));
  stats->StartNewSession(daysAgo(9));
  stats->UpdateCurrentSessionEnd(daysAgo(7));  // ends exactly at the cutoff
  stats->StartNewSession(daysAgo(10));
  stats->UpdateCurrentSessionEnd(daysAgo(6));
  stats->StartNewSession(daysAgo(1));
  stats->UpdateCurrentSessionEnd(daysAgo(1) + TimeSpan::FromHours(2));
  // With the cutoff 7 days ago the first two sessions give nothing, the third counts from the
  // cutoff to 6 days ago (1 day) and the last gives its 2 h.
  EXPECT_EQ(tracking.GetPlaytimeForLastDays(7), TimeSpan::FromDays(1) + TimeSpan::FromHours(2));
  EXPECT_EQ(tracking.GetPlaytimeForLastDays(30), TimeSpan::FromDays(12 + 2 + 4) + TimeSpan::FromHours(2));
}

TEST_F(TimeTrackingTest, ThePeriodicSaveWaitsForTheGameAndSavesEveryTenSecondsSinceTheLastSave) {
  Game::loadState = LoadState::None;
  tracking.Initialize();
  EXPECT_EQ(stats->GetStat(EPlayerStatDateTime::LastTimeTrackingSaveUtc), Now());
  tracking.MarkGameOpened();
  harness.RunFor(15);
  EXPECT_TRUE(saves.empty()) << "no save before the game is ready";

  // Overdue once the game is ready: saved at once, then 10 s after.
  Game::loadState = LoadState::Ready;
  harness.RunFor(0.5);
  EXPECT_EQ(saves, std::vector<EMetaSavePriority>{EMetaSavePriority::Normal});
  // The time before the game was ready is not lost: it is counted by this first save.
  EXPECT_EQ(Played(), 15);
  harness.RunFor(9);
  EXPECT_EQ(saves.size(), 1u);
  harness.RunFor(1.5);
  EXPECT_EQ(saves.size(), 2u);
  saves.erase(saves.begin());
  // A focus save in between moves the last save forward and so the next periodic one.
  harness.RunFor(4);
  tracking.MarkGameChangedFocus(false);
  // At least 4 s had passed before the focus save, so without it a periodic save would fall due
  // within these 9 s. The unchanged count shows that the ten seconds started anew.
  harness.RunFor(9);
  EXPECT_EQ(saves.size(), 2u);
  harness.RunFor(1.5);
  EXPECT_EQ(saves, (std::vector<EMetaSavePriority>{EMetaSavePriority::Normal, EMetaSavePriority::Immediate,
                                                   EMetaSavePriority::Normal}));
}

TEST_F(TimeTrackingTest, AFailedPeriodicSaveIsLoggedAndTheLoopGoesOn) {
  Game::loadState = LoadState::Ready;
  int failures = 1;
  // Throws on the first update only, as `failures` then drops to 0 and below. The fixture's
  // counter was subscribed earlier and counts the failing update too.
  tracking.OnLastTimeCloseUpdated().Subscribe([&] {
    if (failures-- > 0) throw std::runtime_error("disk full");
  });
  tracking.Initialize();
  tracking.MarkGameOpened();
  engine::LogCapture log;
  harness.RunFor(31);
  EXPECT_TRUE(log.ContainsPart("disk full")) << log.Dump();
  // Saves fall due at about 10, 20 and 30 s; the failed one is among the three and does not hold
  // up the next.
  EXPECT_EQ(closeUpdates, 3);
  EXPECT_GE(Played(), 30);

  // TearDown disposes the tracking again, so Dispose has to bear a second call.
  tracking.Dispose();
  harness.RunFor(20);
  EXPECT_EQ(closeUpdates, 3) << "a disposed tracking saves nothing";
}

// Holds the app's events as plain members for a test to raise. The three tick events share one, so
// raising `tick` would reach the handlers of each.
class FakeLifecycle final : public IAppLifecycleEvents {
 public:
  engine::Event<>& TickEvent() override { return tick; }
  engine::Event<>& LateTickEvent() override { return tick; }
  engine::Event<>& FixedTickEvent() override { return tick; }
  engine::Event<>& AppExitEvent() override { return exit; }
  engine::Event<bool>& AppPauseEvent() override { return pause; }
  engine::Event<bool>& AppFocusEvent() override { return focus; }
  engine::Event<> tick, exit;
  engine::Event<bool> pause, focus;
};

TEST_F(TimeTrackingTest, TheAppsFocusPauseAndQuitReachTheTrackingThroughTheInstaller) {
  engine::di::Container container;
  auto lifecycle = std::make_shared<FakeLifecycle>();
  container.BindInstance(std::static_pointer_cast<IAppLifecycleEvents>(lifecycle));
  container.BindInstance(std::static_pointer_cast<IServerClock>(serverClock));
  container.BindInstance(std::static_pointer_cast<IPlayerStatsStorage>(stats));
  container.BindInstance(std::static_pointer_cast<IGameReadiness>(readiness));
  // The fixture's own `tracking` is never opened here, so the container's controller alone adds to
  // the shared stats.
  container.Install<PlayerTimeTrackingInstaller>();
  for (const auto& service : container.ResolveAll<IInitializable>()) service->Initialize();
  auto controller = container.Resolve<IPlayerTimeTrackingController>();
  std::vector<EMetaSavePriority> triggered;
  // All triggers write to one list, so a second service passing on the same save would show up as
  // an extra entry.
  for (const auto& trigger : container.ResolveAll<ICloudSaveTrigger>())
    trigger->OnSaveTriggered().Subscribe([&](EMetaSavePriority p) { triggered.push_back(p); });
  EXPECT_EQ(container.ResolveAll<IConfigRequiredInitializer>().size(), 1u);
  const auto storages = container.ResolveAll<IPlayerDataStorage>();
  ASSERT_EQ(storages.size(), 1u);
  EXPECT_EQ(storages[0]->DataType(), ModelType::Of<PlayerTimeTrackingModel>());
  for (const auto& migration : container.ResolveAll<ILegacyPlayerDataMigration>())
    EXPECT_EQ(migration->DataType(), ModelType::Of<PlayerTimeTrackingModel>());
  EXPECT_EQ(container.ResolveAll<ILegacyPlayerDataMigration>().size(), 1u);
  const auto migrations = container.ResolveAll<IPlayerDataMigration>();
  ASSERT_EQ(migrations.size(), 1u);
  EXPECT_EQ(migrations[0]->ToVersion(), engine::Version(1, 39, 0));

  controller->MarkGameOpened();
  const auto step = [&](auto&& deliver) {
    // Two seconds are more than the one-second limit, so no save is dropped for coming too soon.
    Pass(2);
    deliver();
  };
  step([&] { lifecycle->focus.Raise(false); });
  step([&] { lifecycle->focus.Raise(true); });
  // A resume asks for no save and, unlike the focus return, leaves the mark alone, so these 2 s
  // stay counted.
  step([&] { lifecycle->pause.Raise(false); });
  step([&] { lifecycle->pause.Raise(true); });
  step([&] { lifecycle->exit.Raise(); });
  EXPECT_EQ(triggered,
            (std::vector<EMetaSavePriority>{EMetaSavePriority::Immediate, EMetaSavePriority::Immediate,
                                            EMetaSavePriority::Immediate}));
  // 2 s before the focus loss, 4 s after the focus came back, 2 s to the quit.
  EXPECT_EQ(Played(), 8);
  container.Dispose();
  // The test still holds the lifecycle, so the event can be raised after the container is
  // disposed; no handler may answer it.
  lifecycle->exit.Raise();
  EXPECT_EQ(triggered.size(), 3u);
}

}  // namespace player_time_tracking_tests
