/*
 * Runs the store review prompt and its status report against in-memory fakes and a harness with a
 * set clock. World wires the fakes into a RateUsController. A test sets counts, dates and play
 * time, calls Arm to build and initialise the controller, then raises HUD states and reads back
 * the request counter, the stored stats and the subscription. The status report is checked on its
 * own, as a plain function of stats, play time and a given now.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/IMiscInfoDataProvider.h"
#include "config/IUniversalConditionsController.h"
#include "core/IPlayerStatsStorage.h"
#include "core/TimeManager.h"
#include "engine/LogCapture.h"
#include "engine/numeric/Value.h"
#include "features/rateus/RateUsCheats.h"
#include "features/rateus/RateUsController.h"
#include "platform/services/ReviewControllers.h"
#include "player/IPlayerTimeTrackingController.h"
#include "tests/support/Harness.h"
#include "tests/support/PlayerStatsStorageStub.h"
#include "ui/IHudState.h"

namespace rate_us_tests {

// Keeps stats in public maps, so a test can seed a value before the controller starts, change it
// while it runs, and read what the controller wrote through the same storage.
class Stats final : public testing_support::PlayerStatsStorageStub {
 public:
  void SetStat(EPlayerStatInt stat, std::int32_t value) override { ints[stat] = value; }
  void SetStat(EPlayerStatDateTime stat, engine::DateTime value) override { dates[stat] = value; }
  std::int32_t GetStat(EPlayerStatInt stat) const override {
    const auto found = ints.find(stat);
    // A stat that was never written reads as 0, so a new World starts with no review shown.
    return found == ints.end() ? 0 : found->second;
  }
  engine::DateTime GetStat(EPlayerStatDateTime stat) const override {
    const auto found = dates.find(stat);
    // MinValue stands for a date that was never stored. This is how the cases express "never
    // shown".
    return found == dates.end() ? engine::DateTime::MinValue() : found->second;
  }
  engine::TimeSpan TotalTimeInGame() const override { return {}; }
  std::map<EPlayerStatInt, std::int32_t> ints;
  std::map<EPlayerStatDateTime, engine::DateTime> dates;
};

// Answers one fixed play time for whatever period is asked and records that period, so the tests
// can check both the limit and the window.
class PlayTime final : public IPlayerTimeTrackingController {
 public:
  engine::Event<>& OnLastTimeCloseUpdated() override { return closed; }
  engine::TimeSpan LastTimeGameOff() const override { return {}; }
  bool IsGameOpenedMarked() const override { return true; }
  void MarkGameOpened() override {}
  void MarkGameClosed() override {}
  void MarkGameChangedFocus(bool) override {}
  engine::TimeSpan GetPlaytimeForLastDays(std::int32_t days) const override {
    asked = days;
    return played;
  }
  engine::Event<> closed;
  engine::TimeSpan played = engine::TimeSpan::FromHours(2);
  // Mutable because the recording getter is const. 0 means that no play time was asked for.
  mutable std::int32_t asked = 0;
};

class MiscValues final : public IMiscInfoDataProvider {
 public:
  void InitializeConfig() override {}
  // Null reports a missing value, which the test without an unlock condition relies on. The
  // pointer goes into the map's node: adding other entries leaves it valid, erasing this one does
  // not. The using line below keeps the base's GetValue overloads visible, which this override
  // would otherwise hide.
  const engine::Value* GetValue(EMiscType type) const override {
    const auto found = values.find(type);
    return found == values.end() ? nullptr : &found->second;
  }
  bool HasValue(EMiscType type) const override { return values.contains(type); }
  using IMiscInfoDataProvider::GetValue;
  std::map<EMiscType, engine::Value> values;
};

class Conditions final : public IUniversalConditionsController {
 public:
  // Both parts must hold. A controller that passed any id other than the configured one would get
  // false even while held is true.
  bool IsConditionSatisfied(std::string_view id) override { return held && id == "rate_us_unlock"; }
  bool IsAllConditionsSatisfied(const std::vector<std::string>&) override { return false; }
  bool held = true;
};

class Hud final : public IHudState {
 public:
  bool IsGameReady() const override { return true; }
  bool HudExists() const override { return true; }
  // Answers the board state whatever was raised last, so the Fight event in the tests differs from
  // a board view only by the event's argument.
  bool IsState(EGameUIState s) const override { return s == EGameUIState::Vovurido; }
  engine::Event<EGameUIState>* StateChanged() override { return &changed; }
  engine::Object* HudObject() const override { return nullptr; }
  engine::Ref<engine::Transform> SlotsPanelLeft() const override { return {}; }
  engine::Ref<engine::Transform> SlotsPanelRight() const override { return {}; }
  void ApplyTesterControls() override {}
  engine::Event<EGameUIState> changed;
};

// One complete setup for each case, so no count, date or subscription carries over. Members are
// destroyed in reverse order: the controller's handle goes before those of the fakes, and the
// harness goes last.
struct World {
  testing_support::Harness h;
  std::shared_ptr<Stats> stats = std::make_shared<Stats>();
  std::shared_ptr<PlayTime> time = std::make_shared<PlayTime>();
  std::shared_ptr<MiscValues> misc = std::make_shared<MiscValues>();
  std::shared_ptr<Conditions> conditions = std::make_shared<Conditions>();
  std::shared_ptr<DummyReviewController> review = std::make_shared<DummyReviewController>();
  std::shared_ptr<Hud> hud = std::make_shared<Hud>();
  std::shared_ptr<RateUsController> controller;
  int requests = 0;

  World() {
    h.Boot();
    h.clock().SetUtcNow(Now());
    misc->values[EMiscType::RateUsUnlockConditionID] = engine::Value(std::string("rate_us_unlock"));
    // The handler captures this World's address, so a World must stay where it was built; a copy's
    // requests would still be counted in the original.
    review->OnReviewRequested.Subscribe([this] { ++requests; });
  }
  static engine::DateTime Now() { return engine::DateTime(2026, 6, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc); }
  // Call this after seeding the stats the controller should find at its start; values changed
  // later are seen only as it reads them again. The two frames let start-up work finish before a
  // test looks at the subscription.
  void Arm() {
    controller = std::make_shared<RateUsController>(stats, time, misc, conditions, review, hud);
    controller->Initialize();
    h.RunFrames(2);
  }
  void Board() {
    hud->changed.Raise(EGameUIState::Vovurido);
    h.RunFrames(1);
  }
};

// Each row sets the number of earlier shows, the days since the last one, the hours played and the
// unlock condition. Rows in pairs sit on both sides of a limit: after one show, 2.9 days is too
// early and 3.0 is enough; after four, 27.9 is too early and 28 is enough.
TEST(RateUsTest, ABoardViewRequestsAReviewWhenTheCountsPauseAndThePlayTimeAllowIt) {
  struct Case {
    const char* name;
    std::int32_t count;
    double daysAgo;  // negative: never shown
    double hoursPlayed;
    bool conditionHeld;
    bool requested;
  };
  const Case cases[] = {
      {"first, the condition held, no pause or play time asked", 0, -1, 0, true, true},
      {"first, the condition not held", 0, -1, 5, false, false},
      {"second, 2.9 days after the first", 1, 2.9, 2, true, false},
      {"second, 3.0 days after the first", 1, 3.0, 2, true, true},
      {"second, never shown before", 1, -1, 2, true, true},
      {"fourth, 6.9 days after the third", 3, 6.9, 3, true, false},
      {"fifth, 27.9 days after the fourth", 4, 27.9, 3, true, false},
      {"fifth, 28 days after the fourth", 4, 28, 3, true, true},
      {"1 h 59 of play in the last 7 days", 2, 30, 119.0 / 60, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    engine::LogCapture log;
    w.stats->ints[EPlayerStatInt::RateUsShownCount] = c.count;
    // A negative daysAgo writes no date, so the controller reads MinValue. The row with one show
    // and no date expects a request, since the pause then counts as long over.
    if (c.daysAgo >= 0) w.stats->dates[EPlayerStatDateTime::RateUsLastShown] = World::Now().AddDays(-c.daysAgo);
    // The play time is set in minutes so that a row can stop just short of the limit: 119.0 / 60
    // hours gives 119 minutes, one below the two hours needed.
    w.time->played = engine::TimeSpan::FromMinutes(c.hoursPlayed * 60);
    w.conditions->held = c.conditionHeld;
    w.Arm();
    // Without a subscription the rows that expect no request would pass for the wrong reason.
    ASSERT_TRUE(w.controller->IsSubscribed());
    w.hud->changed.Raise(EGameUIState::Fight);
    w.h.RunFrames(1);
    EXPECT_EQ(w.requests, 0) << "only the board asks";
    w.Board();
    EXPECT_EQ(w.requests, c.requested ? 1 : 0);
    // The stored count moves only together with a request: a refused board view leaves it
    // unchanged.
    EXPECT_EQ(w.stats->GetStat(EPlayerStatInt::RateUsShownCount), c.count + (c.requested ? 1 : 0));
    if (c.requested) {
      // The game clock's now, a few frames after the test's start.
      const engine::TimeSpan since = w.stats->GetStat(EPlayerStatDateTime::RateUsLastShown) - World::Now();
      // The clock moves on with the frames, so the stored date is checked as a range of under one
      // second instead of for equality.
      EXPECT_GE(since.TotalSeconds(), 0);
      EXPECT_LT(since.TotalSeconds(), 1);
      EXPECT_TRUE(log.Contains("[RateUsController] Requesting review (show #" + std::to_string(c.count + 1) +
                               "/5)"))
          << log.Dump();
    }
    if (c.count == 0) {
      EXPECT_EQ(w.time->asked, 0) << "the first request asks no play time";
    }
    if (c.count > 0 && c.requested) {
      EXPECT_EQ(w.time->asked, 7);
    }
  }
}

TEST(RateUsTest, TheFifthRequestAndACountSetAboveTheMostEndThePromptForGood) {
  {
    // Four shows are stored, so this board view makes the fifth and last request, after which the
    // HUD event must have no subscriber left.
    World w;
    w.stats->ints[EPlayerStatInt::RateUsShownCount] = 4;
    w.Arm();
    w.Board();
    EXPECT_EQ(w.requests, 1);
    EXPECT_FALSE(w.controller->IsSubscribed());
    EXPECT_FALSE(w.hud->changed.HasSubscribers());
  }
  {
    World w;
    w.Arm();
    // Set after Arm, so the controller is already subscribed. The next board view has to notice
    // the count of 9, make no request and drop the subscription.
    w.stats->ints[EPlayerStatInt::RateUsShownCount] = 9;  // a developer command meanwhile
    w.Board();
    EXPECT_EQ(w.requests, 0);
    EXPECT_FALSE(w.controller->IsSubscribed());
  }
  {
    World w;
    // With all five shows used before the start, the controller must not be subscribed after
    // Initialize.
    w.stats->ints[EPlayerStatInt::RateUsShownCount] = 5;
    w.Arm();
    EXPECT_FALSE(w.controller->IsSubscribed());
    EXPECT_FALSE(w.hud->changed.HasSubscribers());
  }
}

// The id is erased before Arm, so the controller never sees one. A missing id holds back the
// request but does not end the prompt: the subscription stays.
TEST(RateUsTest, NoUnlockConditionIdKeepsTheFirstRequestAway) {
  World w;
  w.misc->values.erase(EMiscType::RateUsUnlockConditionID);
  w.Arm();
  w.Board();
  EXPECT_EQ(w.requests, 0);
  EXPECT_TRUE(w.controller->IsSubscribed());
}

TEST(RateUsTest, TheStatusReportTellsTheCountTheNextRequestAndTheSessions) {
  Stats stats;
  PlayTime time;
  time.played = engine::TimeSpan::FromMinutes(90);
  const engine::DateTime now = World::Now();
  stats.ints[EPlayerStatInt::RateUsShownCount] = 1;
  stats.dates[EPlayerStatDateTime::RateUsLastShown] = now.AddDays(-1);
  // The limit for seven days is 25 May 12:00. The first session, 10:00 to 11:30 today, lies after
  // it and is marked as counted; the second, nine days back on 23 May, lies before it and gets no
  // mark, which leaves the trailing space in the expected text.
  stats.sessions = {{now.AddHours(-2), now.AddHours(-0.5)}, {now.AddDays(-9), now.AddDays(-9).AddMinutes(30)}};
  // One show on 31 May plus three days gives 3 June. Only one day has passed and 1.5 of 2 hours
  // were played, so both readiness lines fail and so does the total.
  EXPECT_EQ(RateUsCheats::StatusReport(stats, time, now),
            "[RateUs Status]\n"
            "  Сейчас: 2026-06-01 12:00\n"
            "  Показано: 1/5\n"
            "  Последний показ: 2026-05-31 12:00\n"
            "  Следующий показ: 2026-06-03 12:00 (через 3д с последнего)\n"
            "  Граница 7д: 2026-05-25 12:00\n"
            "  Время за 7д: 1.5ч (нужно 2ч)\n"
            "  --- Готовность к повторному показу ---\n"
            "  Cooldown: ✗\n"
            "  Playtime: ✗\n"
            "  Итог: ✗ не покажется\n"
            "  Сессий: 2\n"
            "    06-01 10:00 — 06-01 11:30 (90мин) (✓ учтена)\n"
            "    05-23 12:00 — 05-23 12:30 (30мин) ");

  Stats fresh;
  const std::string first = RateUsCheats::StatusReport(fresh, time, now);
  EXPECT_NE(first.find("  Последний показ: никогда\n  Следующий показ: при следующем триггере (первый показ)\n"),
            std::string::npos)
      << first;
  // Readiness concerns repeat shows, so a player with no show yet gets no such section.
  EXPECT_EQ(first.find("Готовность"), std::string::npos);
  fresh.ints[EPlayerStatInt::RateUsShownCount] = 5;
  EXPECT_NE(RateUsCheats::StatusReport(fresh, time, now).find("Следующий показ: больше не покажется\n"),
            std::string::npos);
}

}  // namespace rate_us_tests
