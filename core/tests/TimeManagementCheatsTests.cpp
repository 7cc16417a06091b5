/*
 * Runs the time and speed commands as typed console lines and checks what they leave behind: the
 * debug offset in TimeManager, the purchase day count, the engine's time scale and the log. The
 * fixture puts a stopped clock into TimeManager, binds a fake purchase record and then registers
 * the commands, so a test can state times to the second. TimeManager and the time scale are
 * process-wide, which is why the fixture resets the former before and after a test and the scale
 * afterwards.
 */
#include "core/TimeManagementCheats.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameClock.h"
#include "core/IOfferFinanceConditionsStorage.h"
#include "core/ServiceLocator.h"
#include "core/TimeManager.h"
#include "engine/DateTime.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/di/Container.h"

namespace time_management_cheats_tests {

// The reading stands still until a test assigns now, so an expected time is start plus the offset
// with no tolerance.
class FixedClock final : public IGameClock {
 public:
  explicit FixedClock(engine::DateTime now) : now(now) {}
  engine::DateTime UtcNow() const override { return now; }
  engine::DateTime now;
};

class FakeFinance final : public IOfferFinanceConditionsStorage {
 public:
  float AvgCheck() const override { return 0; }
  float MaxCheck() const override { return 0; }
  std::int32_t DaysAfterLastPurchase() const override { return days; }
  bool IsFirstPurchaseMade() const override { return paying; }
  const std::vector<float>& RecentPurchaseChecks() const override { return checks; }
  void SetAvgCheck(float) override {}
  void SetMaxCheck(float) override {}
  void SetDaysAfterLastPurchase(std::int32_t value) override { days = value; }
  void SetIsFirstPurchaseMade(bool value) override { paying = value; }
  void SetRecentPurchaseChecks(const std::vector<float>&) override {}
  std::int32_t days = 3;
  bool paying = true;
  std::vector<float> checks;
};

std::shared_ptr<GameConfigSO> DevConfig() {
  auto config = std::make_shared<GameConfigSO>();
  config->BuildEnvironment = EBuildEnvironment::Dev;
  return config;
}

// The commands through a development console over a clock stopped at 23:59 UTC, with a paying player's
// purchase record reached through the service locator.
class TimeManagementCheatsTest : public ::testing::Test {
 protected:
  TimeManagementCheatsTest() {
    TimeManager::ResetForTests();
    TimeManager::SetClock(clock, true);
    container.Bind<IOfferFinanceConditionsStorage>().FromInstance(finance);
    container.Install<ServiceLocatorInstaller>();
    // The bindings above have to be in place before this call, which brings up the service locator
    // that leads the commands to the purchase record.
    container.ResolveNonLazy();
    // The object dies at the end of this constructor while its commands stay in the console, so
    // what they run must not refer back to it.
    TimeManagementCheats cheats(console, DevConfig());
  }
  ~TimeManagementCheatsTest() override {
    container.Dispose();
    TimeManager::ResetForTests();
    engine::Time::SetTimeScale(1);
  }

  const engine::DateTime start{2026, 3, 14, 23, 59, 0, 0, engine::DateTimeKind::Utc};
  std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(start);
  std::shared_ptr<FakeFinance> finance = std::make_shared<FakeFinance>();
  engine::di::Container container;
  std::shared_ptr<engine::console::DebugConsole> console = std::make_shared<engine::console::DebugConsole>();
};

TEST(TimeManagementCheatsRegistration, OnlyADevelopmentBuildHasTheCommands) {
  for (const auto environment : {EBuildEnvironment::Dev, EBuildEnvironment::Stage, EBuildEnvironment::Prod}) {
    auto config = std::make_shared<GameConfigSO>();
    config->BuildEnvironment = environment;
    auto console = std::make_shared<engine::console::DebugConsole>();
    TimeManagementCheats cheats(console, config);
    std::size_t found = 0;
    // Counts the four names and ignores other commands the console may hold: Dev and Stage must
    // reach 4, Prod 0.
    for (const auto& command : console->Commands())
      for (const char* name : {"time_add", "time_set_utc", "time_get_utc", "game_speed"}) found += command.name == name;
    EXPECT_EQ(found, environment == EBuildEnvironment::Prod ? 0u : 4u) << engine::Enum::ToString(environment);
  }
}

TEST_F(TimeManagementCheatsTest, AddingTimeMovesTheOffsetAndLogsTheGameTime) {
  engine::LogCapture log;
  // 23:59:00 less 30 s is 23:58:30, still 14 March, so the day count stays.
  ASSERT_TRUE(console->Execute("time_add 0 0 -30").ok);
  EXPECT_EQ(TimeManager::UtcNow(), start - engine::TimeSpan(0, 0, 30));
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "Текущее время: " + TimeManager::UtcNow().ToString()));
  EXPECT_EQ(finance->days, 3) << "the same date";
  ASSERT_TRUE(console->Execute("time_add 1").ok) << "minutes and seconds default to 0";
  // Additions accumulate: -30 s from the first command plus 1 h gives 00:59:30.
  EXPECT_EQ(TimeManager::DebugOffset(), engine::TimeSpan(1, 0, -30));
  ASSERT_TRUE(console->Execute("time_get_utc").ok);
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "Текущее время: " + (start + engine::TimeSpan(1, 0, -30)).ToString()));
}

// The days since the last purchase follow the dates the game's clock crosses, for a paying player only.
TEST_F(TimeManagementCheatsTest, CrossingMidnightMovesThePurchaseDaysOfAPayingPlayerOnly) {
  engine::LogCapture log;
  // 14 March 23:59 plus 25 h is 16 March 00:59, so the count goes from 3 to 5; dates are counted,
  // not 24-hour spans.
  ASSERT_TRUE(console->Execute("time_add 25 0 0").ok);
  EXPECT_EQ(finance->days, 5) << "23:59 plus 25 h is two dates on";
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "[TimeManagementCheats]: days_from_last_purchase=5"));

  finance->paying = false;
  ASSERT_TRUE(console->Execute("time_add 24 0 0").ok);
  EXPECT_EQ(finance->days, 5) << "a player without a purchase keeps the count";
}

TEST_F(TimeManagementCheatsTest, SettingTheTimeOfDayReplacesTheOffsetOnTheClocksOwnDate) {
  ASSERT_TRUE(console->Execute("time_set_utc 0 0 0").ok);
  EXPECT_EQ(TimeManager::UtcNow(), start.Date());
  EXPECT_EQ(finance->days, 3) << "the same date";

  ASSERT_TRUE(console->Execute("time_add 24 0 0").ok);
  ASSERT_EQ(finance->days, 4);
  // Replacing the offset takes the game from 15 back to 14 March, so the count falls by one as
  // well.
  ASSERT_TRUE(console->Execute("time_set_utc 0 0 0").ok);
  EXPECT_EQ(TimeManager::UtcNow(), start.Date()) << "back to the clock's own date";
  EXPECT_EQ(finance->days, 3);

  ASSERT_TRUE(console->Execute("time_add 48").ok);
  finance->days = 1;
  // Without arguments the command means 00:00:00. Going two dates back from 16 March would turn 1
  // into -1, so the result is held at 0.
  ASSERT_TRUE(console->Execute("time_set_utc").ok);
  EXPECT_EQ(finance->days, 0) << "never below 0";
}

TEST_F(TimeManagementCheatsTest, TheGameSpeedMustBeAboveZero) {
  engine::LogCapture log;
  // ok tells that the console could run the line; the command's refusal of 0 shows in the log and
  // in the unchanged scale.
  ASSERT_TRUE(console->Execute("game_speed 0").ok);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[TimeManagementCheats]: Скорость игры должна быть больше 0."));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  ASSERT_TRUE(console->Execute("game_speed 0.5").ok);
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "[TimeManagementCheats]: Скорость игры установлена: 0.5x "));
  EXPECT_FALSE(console->Execute("game_speed fast").ok) << "the console's error line";
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
}

}  // namespace time_management_cheats_tests
