#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "board/Game.h"
#include "board/tests/GameFixture.h"
#include "core/ServiceLocator.h"
#include "core/TimeManager.h"
#include "economy/currency/IEnergyController.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "platform/notifications/NotificationsManager.h"
#include "platform/notifications/NotificationsStorage.h"
#include "tests/support/AllocationCounter.h"

namespace game_energy_tests {

using game_test::GameFixture;
using ::testing::ElementsAre;

// The cooldown is 300 s and the hero level's maximum 30.
class GameEnergyTest : public GameFixture {
 protected:
  static constexpr int Max = 30;

  GameEnergyTest() {
    misc->values[EMiscType::TurnCooldownTime] = engine::Value(300);
    heroLevels->maxEnergy = Max;
    Energy().OnEnergyChanged().Subscribe([this](const Analytics::Data::EnergyDetails& d) {
      reports.push_back(d.MechanicName.value_or("") + "/" + d.MechanicDetail.value_or("") + " " +
                        std::to_string(d.EnergyCurrent));
    });
  }

  IEnergyController& Energy() { return *ServiceLocator::Instance()->Get<IEnergyController>(); }
  static engine::DateTime Now() { return TimeManager::UtcNow(); }
  static double Seconds(engine::TimeSpan span) { return span.TotalSeconds(); }
  // Seconds the running period has behind it.
  static double Elapsed(const Game& game) { return game.EnergyRegen().ElapsedSeconds(Now()); }

  // A ready root whose accrual restarted now from `energy` and a carry of `carry` seconds.
  Game& Started(int energy, float carry = 0) {
    Game& game = Make();
    Game::loadState = LoadState::Ready;
    Energy().SetEnergyWithoutNotify(energy);
    Energy().SetEnergyCarrySeconds(carry);
    game.CalculateEnergyRegen(true);
    return game;
  }

  // Frames of half a second, each with a main tick: time passes online.
  void TickFor(Game& game, double seconds) {
    h.SetStep(0.5);
    const engine::DateTime until = Now().AddSeconds(seconds);
    while (Now() < until) {
      h.RunFrames(1);
      game.Tick();
    }
  }

  std::vector<std::string> reports;
};

// The restart from the stored close time: the carried part-period continues, what fell due while the game
// was closed comes as offline regeneration (reported), capped at the missing amount.
TEST_F(GameEnergyTest, TheRestartAddsWhatFellDueWhileClosedUpToTheMaximum) {
  struct Case {
    const char* name;
    int energy;
    float carry;
    // Seconds since the close; negative for a close time ahead of the clock, absent for none stored.
    std::optional<double> closedFor;
    int expectedEnergy;
    double expectedElapsed;
  };
  const Case cases[] = {
      {"1,100 s give three units and leave 200 s run", 10, 100, 1000, 13, 200},
      {"a day fills the bar and starts the period now", 10, 100, 86400, Max, 0},
      {"a full bar gains nothing and starts the period now", Max, 100, 86400, Max, 0},
      {"above the maximum nothing is taken away", Max + 5, 0, 86400, Max + 5, 0},
      {"no close time: the carry alone, nothing offline", 10, 100, std::nullopt, 10, 100},
      {"a clock set back behind the close re-anchors at now", 10, 100, -500, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game::Testing::Reset();
    reports.clear();
    stats->dates.clear();
    if (c.closedFor) stats->dates[EPlayerStatDateTime::LastTimeClose] = Now().AddSeconds(-*c.closedFor);
    Game& game = Started(c.energy, c.carry);
    EXPECT_EQ(Energy().Energy(), c.expectedEnergy);
    EXPECT_NEAR(Elapsed(game), c.expectedElapsed, 0.001);
    const int gained = c.expectedEnergy - c.energy;
    if (gained > 0)
      EXPECT_THAT(reports, ElementsAre("Regeneration/Offline " + std::to_string(gained)));
    else
      EXPECT_TRUE(reports.empty());
    EXPECT_EQ(stats->GetStat(EPlayerStatInt::DicesEarnedLastSession), 0) << "offline gains are not counted";
    engine::Object::DestroyImmediate(&game.gameObject());
  }
}

// A unit that falls due in a frame after a gap of more than one second is offline regeneration; up to one
// second it is an online gain, counted for the session and not reported.
TEST_F(GameEnergyTest, AUnitDueAfterAGapLongerThanASecondIsOffline) {
  struct Case {
    double gap;
    bool offline;
  };
  for (const Case c : {Case{0.9, false}, Case{1.0, false}, Case{1.5, true}}) {
    SCOPED_TRACE(c.gap);
    Game::Testing::Reset();
    reports.clear();
    stats->ints.clear();
    Game& game = Started(10, 299.5f);
    h.JumpWallClock(c.gap);
    game.Tick();
    EXPECT_EQ(Energy().Energy(), 11);
    EXPECT_EQ(stats->GetStat(EPlayerStatInt::DicesEarnedLastSession), c.offline ? 0 : 1);
    if (c.offline)
      EXPECT_THAT(reports, ElementsAre("Regeneration/Offline 1"));
    else
      EXPECT_TRUE(reports.empty());
    engine::Object::DestroyImmediate(&game.gameObject());
  }
}

// At the maximum any wait adds nothing; a unit spent starts a full cooldown from the next frame on.
TEST_F(GameEnergyTest, AtTheMaximumNothingAccruesAndASpentUnitComesBackAFullCooldownLater) {
  Game& game = Started(Max);
  h.JumpWallClock(5000);
  game.Tick();
  EXPECT_EQ(Energy().Energy(), Max);
  Energy().SetEnergyWithoutNotify(Max - 1);
  game.Tick();  // the first frame below the maximum starts the period
  TickFor(game, 299.5);
  EXPECT_EQ(Energy().Energy(), Max - 1);
  TickFor(game, 0.5);
  EXPECT_EQ(Energy().Energy(), Max);
  EXPECT_EQ(stats->GetStat(EPlayerStatInt::DicesEarnedLastSession), 1);
}

// A correction of the game clock moves the regeneration origin with it, so it neither adds nor removes
// regeneration time; a verified correction leaves the origin, and the time it adds counts.
TEST_F(GameEnergyTest, AnUnverifiedClockCorrectionIsNoRegenerationTime) {
  for (const bool verified : {false, true}) {
    SCOPED_TRACE(verified);
    Game::Testing::Reset();
    Game& game = Started(10);
    h.JumpWallClock(3000);
    game.OnServerTimeCorrected(engine::TimeSpan::FromSeconds(3000), verified);
    game.Tick();
    EXPECT_EQ(Energy().Energy(), verified ? 20 : 10);
    engine::Object::DestroyImmediate(&game.gameObject());
  }
}

// The carry stored at each close-time save: the time spent in the running period below the maximum,
// nothing with a full bar, and nothing before the game is ready. Attached at Init, detached with the root.
TEST_F(GameEnergyTest, TheCloseTimeSaveStoresTheRunningPeriodAsTheCarry) {
  Game& game = MakeFromTemplate();
  game.Init();
  h.RunUntil([] { return Game::loadState == LoadState::Ready; }, 200);
  Energy().SetEnergyWithoutNotify(10);
  game.CalculateEnergyRegen(false);
  h.JumpWallClock(50);
  timeTracking->closeUpdated.Raise();
  EXPECT_NEAR(Energy().EnergyCarrySeconds(), 50, 0.01);

  Energy().SetEnergyWithoutNotify(Max);
  timeTracking->closeUpdated.Raise();
  EXPECT_EQ(Energy().EnergyCarrySeconds(), 0);

  Energy().SetEnergyWithoutNotify(10);
  Energy().SetEnergyCarrySeconds(7);
  Game::loadState = LoadState::PreLoad;
  timeTracking->closeUpdated.Raise();
  EXPECT_EQ(Energy().EnergyCarrySeconds(), 7) << "nothing is stored before ready";

  engine::Object::DestroyImmediate(&game.gameObject());
  EXPECT_FALSE(timeTracking->closeUpdated.HasSubscribers());
}

TEST_F(GameEnergyTest, TheCooldownIsTheBaseTimesThePremiumMultiplierTruncated) {
  EXPECT_EQ(Game::EnergyCooldownSeconds(301, true, 0.5f), 150);
  EXPECT_EQ(Game::EnergyCooldownSeconds(301, false, 0.5f), 301);
  EXPECT_EQ(Game::EnergyCooldownSeconds(300, true, 0.0f), 0);
  Game& game = Make();
  EXPECT_EQ(game.GetEnergyCooldownSeconds(), 300);
}

// A cooldown of 0 or less regenerates nothing, however long the wait, and says so once.
TEST_F(GameEnergyTest, ANonPositiveCooldownLogsOnceAndRegeneratesNothing) {
  for (const int cooldown : {0, -5}) {
    SCOPED_TRACE(cooldown);
    Game::Testing::Reset();
    misc->values[EMiscType::TurnCooldownTime] = engine::Value(cooldown);
    engine::LogCapture log;
    stats->dates[EPlayerStatDateTime::LastTimeClose] = Now().AddSeconds(-86400);
    Game& game = Started(10);
    for (int frame = 0; frame < 3; ++frame) {
      h.JumpWallClock(1000);
      game.Tick();
    }
    EXPECT_EQ(Energy().Energy(), 10);
    const auto errors = log.Lines(engine::LogType::Error);
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& line) {
                              return line.find("energy does not regenerate") != std::string::npos;
                            }),
              1)
        << log.Dump();
    engine::Object::DestroyImmediate(&game.gameObject());
  }
}

// The main tick's accrual with nothing due, frame after frame, allocates nothing.
TEST_F(GameEnergyTest, AnAccrualWithNothingDueAllocatesNothing) {
  Game& game = Started(10);
  game.Tick();
  testing_support::AllocationScope allocations;
  for (int frame = 0; frame < 100; ++frame) {
    h.JumpWallClock(0.5);
    game.Tick();
  }
  EXPECT_EQ(allocations.Count(), 0u);
  EXPECT_EQ(Energy().Energy(), 10);
}

class SentNotifications final : public INotifications {
 public:
  engine::Task<> Init(std::function<void(ENotificationPermissionState)>) override { co_return; }
  std::int32_t SendNotification(const std::string& /*title*/, const std::string& text, engine::DateTime time,
                                std::int32_t id) override {
    sent.push_back(text + " " + std::to_string(id) + " " + time.ToString("HH:mm:ss"));
    return id;
  }
  NotificationStatus GetNotificationStatus(std::int32_t) override { return NotificationStatus::None; }
  void ClearNotification(std::int32_t id) override { sent.push_back("clear " + std::to_string(id)); }
  void ClearAllNotifications() override {}
  std::vector<std::string> sent;
};

// On focus loss the reminder is cleared and, below the maximum, scheduled for a full cooldown per missing
// unit from the device's local now, whatever part of the running period is already spent.
TEST_F(GameEnergyTest, LosingFocusBelowTheMaximumSchedulesTheReminderForTheFullBar) {
  h.clock().SetUtcNow(engine::DateTime(2026, 3, 10, 12, 0, 0, 0, engine::DateTimeKind::Utc));
  auto platform = std::make_shared<SentNotifications>();
  auto& manager = engine::GameObject::Create("Notifications").AddComponent<NotificationsManager>();
  manager.storage = std::make_shared<NotificationsStorage>();
  manager._minMinutesBeforeSend = 0;
  manager.Setup(platform);

  Game& game = Started(Max - 5, 100);
  game.OnAppFocus(false);
  EXPECT_THAT(platform->sent, ElementsAre("Main/notification.text.energy_full 1001 12:25:00"));
  ASSERT_EQ(manager.storage->NotificationsSent().size(), 1u);
  EXPECT_EQ(manager.storage->NotificationsSent()[0]->Type, NotificationType::Energy);

  platform->sent.clear();
  Energy().SetEnergyWithoutNotify(Max);
  game.OnAppFocus(false);
  EXPECT_THAT(platform->sent, ElementsAre("clear 1001"));
  EXPECT_TRUE(manager.storage->NotificationsSent().empty());

  platform->sent.clear();
  Energy().SetEnergyWithoutNotify(Max - 5);
  Game::loadState = LoadState::PreLoad;
  game.OnAppFocus(false);
  EXPECT_TRUE(platform->sent.empty()) << "nothing before ready";
}

}  // namespace game_energy_tests
