/*
 * Covers the correction of saved timestamps that lie ahead of the game clock, from the single
 * comparison up to the whole run. FutureTimestamps decides about one value, a sanitizer applies
 * that to its store and reports source, count and largest lead, and the controller turns the
 * reports into log lines and analytics. The controller runs its list once, when the data is ready
 * and the clock is synced, in whichever order those two come. The stores here are plain maps that
 * tests fill directly, so write counts and change events come from the sanitizers alone.
 */
#include "backend/ServerTimeSanitizationController.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/PlayerStatsTimestampSanitizer.h"
#include "backend/TimeProviderTimestampSanitizer.h"
#include "core/TimeManager.h"
#include "engine/LogCapture.h"
#include "tests/support/Harness.h"
#include "tests/support/PlayerStatsStorageStub.h"
#include "tests/support/ServerClockStub.h"

namespace server_time_sanitization_tests {

using engine::DateTime;
using engine::TimeSpan;

// Given to the direct calls. The controller takes its tolerance elsewhere, and the last test needs
// that to be no smaller than this.
const TimeSpan kTolerance = TimeSpan::FromSeconds(60);

class Clock final : public testing_support::ServerClockStub {
 public:
  EServerClockState State() const override { return state; }
  // The state changes before the event is raised because listeners read it during the event; the
  // other way round they would still see Unverified.
  void Sync() {
    state = EServerClockState::Synced;
    synced.Raise();
  }
  EServerClockState state = EServerClockState::Unverified;
};

// Set counts as a write, while Add and ReplaceInPlace do not. None of them raises `updated`.
class TimedEvents final : public ITimeProviderStorage {
 public:
  engine::Event<>& OnModelUpdated() override { return updated; }
  // Returns a copy, so a caller can change entries while going through the keys.
  std::vector<std::string> AllKeys() const override {
    std::vector<std::string> keys;
    for (const auto& [key, model] : models) keys.push_back(key);
    return keys;
  }
  // Leaves `model` untouched when the key is missing.
  bool TryGet(const std::string& key, EventModel& model) const override {
    const auto it = models.find(key);
    if (it == models.end()) return false;
    model = it->second;
    return true;
  }
  // Keeps the existing model if the key is already there, unlike Set, which overwrites it.
  void Add(const std::string& key, const EventModel& model) override { models.emplace(key, model); }
  void Set(const std::string& key, const EventModel& model) override {
    models[key] = model;
    ++writes;
  }
  void Remove(const std::string& key) override { models.erase(key); }
  // Changes an existing entry only and never creates one.
  bool ReplaceInPlace(const std::string& key, const EventModel& model) override {
    const auto it = models.find(key);
    if (it == models.end()) return false;
    it->second = model;
    return true;
  }

  engine::Event<> updated;
  std::map<std::string, EventModel> models;
  int writes = 0;
};

class Stats final : public testing_support::PlayerStatsStorageStub {
 public:
  void SetStat(EPlayerStatInt, std::int32_t) override {}
  void SetStat(EPlayerStatDateTime stat, DateTime value) override {
    // Read before the write, or the event would carry the new value twice.
    const DateTime old = GetStat(stat);
    dates[stat] = value;
    dateChanged.Raise(stat, old, value);
  }
  std::int32_t GetStat(EPlayerStatInt) const override { return 0; }
  // A date that was never set comes back as MinValue, which the sanitizers must leave alone.
  DateTime GetStat(EPlayerStatDateTime stat) const override {
    const auto it = dates.find(stat);
    return it == dates.end() ? DateTime::MinValue() : it->second;
  }
  TimeSpan TotalTimeInGame() const override { return TimeSpan::Zero(); }
  std::map<EPlayerStatDateTime, DateTime> dates;
};

// Records only the two sanitizing events, as text such as "Sanitized time_provider 1 01:00:00".
class Analytics final : public IServerTimeAnalytics {
 public:
  void SyncFailed(std::int64_t, std::int32_t, const std::optional<std::string>&) override {}
  void Drift(TimeSpan) override {}
  void Disabled404() override {}
  void Sanitized(const std::string& source, std::int32_t count, TimeSpan maxAhead) override {
    events.push_back("Sanitized " + source + " " + std::to_string(count) + " " + maxAhead.ToString());
  }
  void OfflineAhead(TimeSpan maxAhead) override { events.push_back("OfflineAhead " + maxAhead.ToString()); }
  std::vector<std::string> events;
};

// Fails on every call, to show that one broken store does not stop the others.
class Throwing final : public IFutureTimestampSanitizer {
 public:
  FutureTimestampReport Sanitize(DateTime, TimeSpan) override { throw std::runtime_error("store gone"); }
};

struct AheadCase {
  const char* name;
  std::int64_t aheadTicks;  // value − now; INT64_MIN for an unset value
  bool ahead;
};

// The limit itself is still allowed: 60 s ahead passes, 60 s and one tick does not.
TEST(FutureTimestampsTest, OnlyASetValueBeyondTheToleranceIsAhead) {
  const DateTime now(DateTime(2026, 3, 10, 12, 0, 0, 0, engine::DateTimeKind::Utc));
  const AheadCase cases[] = {
      {"exactly the tolerance", kTolerance.Ticks(), false},
      {"one tick more", kTolerance.Ticks() + 1, true},
      {"behind", -TimeSpan::FromHours(5).Ticks(), false},
      {"a day ahead", TimeSpan::FromDays(1).Ticks(), true},
      {"unset", INT64_MIN, false},
  };
  for (const AheadCase& c : cases) {
    // The marker is replaced before the addition, which would otherwise give a negative tick
    // count.
    const DateTime value = c.aheadTicks == INT64_MIN
                               ? DateTime::MinValue()
                               : DateTime(now.Ticks() + c.aheadTicks, engine::DateTimeKind::Utc);
    // Starts at 1 s, so a call that left it alone for a value not ahead would fail the check for
    // 0.
    TimeSpan ahead = TimeSpan::FromSeconds(1);
    EXPECT_EQ(FutureTimestamps::IsAhead(value, now, kTolerance, ahead), c.ahead) << c.name;
    // The lead is measured from now and not from the end of the tolerance: one tick over gives 60
    // s and one tick, not one tick.
    EXPECT_EQ(ahead.Ticks(), c.ahead ? c.aheadTicks : 0) << c.name;
  }
}

// Of the four entries two are ahead by 2 days and 3 hours, one sits exactly on the tolerance and
// one is unset; only the first two may change.
TEST(FutureTimestampSanitizersTest, TheUtcDayRestartsAtMidnightOthersAtNowDurationsKept) {
  const DateTime now(2026, 3, 10, 15, 30, 0, 0, engine::DateTimeKind::Utc);
  auto events = std::make_shared<TimedEvents>();
  events->models["UtcDay"] = EventModel{now + TimeSpan::FromDays(2), TimeSpan::FromDays(1)};
  events->models["DailyBonus"] = EventModel{now + TimeSpan::FromHours(3), TimeSpan::FromHours(20)};
  events->models["StarterPack"] = EventModel{now + kTolerance, TimeSpan::FromHours(4)};
  events->models["OfflineBonus"] = EventModel{DateTime::MinValue(), TimeSpan::FromHours(1)};

  const FutureTimestampReport report = TimeProviderTimestampSanitizer(events).Sanitize(now, kTolerance);

  EXPECT_EQ(report.Source, "time_provider");
  EXPECT_EQ(report.Count, 2);
  // The lead before the correction, and the largest one, not the sum.
  EXPECT_EQ(report.MaxAhead, TimeSpan::FromDays(2));
  // From 15:30 the start goes back to 00:00 of the same day, so with its duration of one day the
  // entry still ends at midnight. Starting it at 15:30 would shift every later day change.
  EXPECT_EQ(
      events->models["UtcDay"],
      (EventModel{DateTime(2026, 3, 10, 0, 0, 0, 0, engine::DateTimeKind::Utc), TimeSpan::FromDays(1)}));
  EXPECT_EQ(events->models["DailyBonus"], (EventModel{now, TimeSpan::FromHours(20)}));
  EXPECT_EQ(events->models["StarterPack"].StartTime, now + kTolerance);
  EXPECT_EQ(events->models["OfflineBonus"].StartTime, DateTime::MinValue());
  // Entries that need no correction are not written back.
  EXPECT_EQ(events->writes, 2);
}

TEST(FutureTimestampSanitizersTest, DateStatisticsAheadAreSetToNowWithTheirChangeEvent) {
  const DateTime now(2026, 3, 10, 15, 30, 0, 0, engine::DateTimeKind::Utc);
  auto stats = std::make_shared<Stats>();
  // Written to the map directly, so this setup raises no change event.
  stats->dates[EPlayerStatDateTime::LastTimeOpen] = now + TimeSpan::FromHours(2);
  stats->dates[EPlayerStatDateTime::LastTimeTrackingSaveUtc] = now + TimeSpan::FromMinutes(10);
  stats->dates[EPlayerStatDateTime::FirstTimeOpenUtc] = now - TimeSpan::FromDays(30);
  std::vector<EPlayerStatDateTime> changed;
  // Hearing the changes here shows that the sanitizer goes through SetStat, so other listeners
  // learn the new value too.
  stats->dateChanged.Subscribe([&](EPlayerStatDateTime stat, DateTime, DateTime value) {
    EXPECT_EQ(value, now);
    changed.push_back(stat);
  });

  const FutureTimestampReport report = PlayerStatsTimestampSanitizer(stats).Sanitize(now, kTolerance);

  EXPECT_EQ(report.Source, "player_stats");
  EXPECT_EQ(report.Count, 2);
  // The larger of 2 hours and 10 minutes; the date 30 days back plays no part.
  EXPECT_EQ(report.MaxAhead, TimeSpan::FromHours(2));
  EXPECT_EQ(changed,
            (std::vector{EPlayerStatDateTime::LastTimeOpen, EPlayerStatDateTime::LastTimeTrackingSaveUtc}));
  EXPECT_EQ(stats->dates[EPlayerStatDateTime::FirstTimeOpenUtc], now - TimeSpan::FromDays(30));
}

class SanitizationControllerTest : public ::testing::Test {
 protected:
  // The order of the list is the order in which the stores are handled and reported. Initialize
  // runs here so that the controller hears every later Sync.
  void Make(std::vector<std::shared_ptr<IFutureTimestampSanitizer>> list) {
    controller = std::make_shared<ServerTimeSanitizationController>(
        clock, engine::di::List<IFutureTimestampSanitizer>(list.begin(), list.end()), analytics);
    controller->Initialize();
  }
  std::vector<std::string> SanitizedLines() const {
    std::vector<std::string> lines;
    // The spaces around the word keep out the "timestamp sanitizer failed" line.
    for (const auto& line : log.Lines())
      if (line.find(" sanitized ") != std::string::npos) lines.push_back(line);
    return lines;
  }

  testing_support::Harness h;
  engine::LogCapture log;
  std::shared_ptr<Clock> clock = std::make_shared<Clock>();
  std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
  std::shared_ptr<TimedEvents> events = std::make_shared<TimedEvents>();
  std::shared_ptr<Stats> stats = std::make_shared<Stats>();
  std::shared_ptr<ServerTimeSanitizationController> controller;
};

// Whichever condition comes second starts the run, inside its own call; no frame is needed.
TEST_F(SanitizationControllerTest, RunsOnceAtTheLaterOfDataReadyAndTheFirstSync) {
  Make({std::make_shared<TimeProviderTimestampSanitizer>(events)});
  events->models["DailyBonus"] =
      EventModel{TimeManager::UtcNow() + TimeSpan::FromHours(1), TimeSpan::FromHours(1)};

  clock->Sync();  // data not ready yet
  EXPECT_EQ(events->writes, 0);
  // The clock is synced already and raises nothing more, so the controller has to check the state
  // here itself.
  controller->MarkDataReady();
  EXPECT_EQ(events->writes, 1);

  // Ahead again after the run, and it stays so: neither another sync nor a second MarkDataReady
  // starts a new run.
  events->models["DailyBonus"].StartTime = TimeManager::UtcNow() + TimeSpan::FromHours(1);
  clock->Sync();
  controller->MarkDataReady();
  EXPECT_EQ(events->writes, 1);
  EXPECT_EQ(analytics->events,
            (std::vector<std::string>{"Sanitized time_provider 1 01:00:00", "OfflineAhead 01:00:00"}));
}

TEST_F(SanitizationControllerTest, DataReadyBeforeTheFirstSyncWaitsForItAndAnUnsyncedRunChangesNothing) {
  Make({std::make_shared<TimeProviderTimestampSanitizer>(events)});
  events->models["DailyBonus"] =
      EventModel{TimeManager::UtcNow() + TimeSpan::FromHours(1), TimeSpan::FromHours(1)};
  controller->MarkDataReady();
  EXPECT_EQ(events->writes, 0);
  // Must neither correct anything nor use up the single run, as the real sync two lines on still
  // has to do its work.
  clock->synced.Raise();  // raised while the state is still Unverified
  EXPECT_EQ(events->writes, 0);
  clock->Sync();
  EXPECT_EQ(events->writes, 1);
  // The clock outlives the controller, so the subscription has to go with it.
  controller->Dispose();
  EXPECT_FALSE(clock->synced.HasSubscribers());
}

// The failing sanitizer stands in the middle, so the report of the last one proves that the run
// went on after the exception.
TEST_F(SanitizationControllerTest, EachStoreThatChangedIsReportedAndOneOfflineAheadCarriesTheLargest) {
  Make({std::make_shared<TimeProviderTimestampSanitizer>(events), std::make_shared<Throwing>(),
        std::make_shared<PlayerStatsTimestampSanitizer>(stats)});
  // Sets the state without raising the event, so MarkDataReady alone sets off the run.
  clock->state = EServerClockState::Synced;
  const DateTime now = TimeManager::UtcNow();
  events->models["DailyBonus"] = EventModel{now + TimeSpan::FromHours(3), TimeSpan::FromHours(1)};
  stats->dates[EPlayerStatDateTime::LastTimeClose] = now + TimeSpan::FromDays(2);
  stats->dates[EPlayerStatDateTime::LastTimeOpen] = now + TimeSpan::FromMinutes(5);

  controller->MarkDataReady();

  // The statistics are 2 days and 5 minutes ahead, hence count 2 with 2 days as the maximum.
  // OfflineAhead comes last, once, with the larger of 3 hours and 2 days.
  EXPECT_EQ(analytics->events,
            (std::vector<std::string>{"Sanitized time_provider 1 03:00:00",
                                      "Sanitized player_stats 2 2.00:00:00", "OfflineAhead 2.00:00:00"}));
  // The store that threw has no line here, only the failure line checked next.
  EXPECT_EQ(SanitizedLines(),
            (std::vector<std::string>{
                "[ServerClock] sanitized time_provider: 1 timestamp(s), max ahead 03:00:00",
                "[ServerClock] sanitized player_stats: 2 timestamp(s), max ahead 2.00:00:00"}));
  EXPECT_TRUE(log.ContainsPart("[ServerClock] timestamp sanitizer failed: ") &&
              log.ContainsPart("store gone"))
      << log.Dump();
}

TEST_F(SanitizationControllerTest, NothingAheadGivesNoLineAndNoEvent) {
  Make({std::make_shared<TimeProviderTimestampSanitizer>(events),
        std::make_shared<PlayerStatsTimestampSanitizer>(stats)});
  clock->state = EServerClockState::Synced;
  // Exactly on the tolerance, and virtual time does not move before the run, so it is not ahead.
  // The statistics are empty.
  events->models["UtcDay"] = EventModel{TimeManager::UtcNow() + kTolerance, TimeSpan::FromDays(1)};
  // The run does take place, but a report with count 0 leads to no output, and with no lead at all
  // OfflineAhead is left out too.
  controller->MarkDataReady();
  EXPECT_TRUE(analytics->events.empty());
  EXPECT_TRUE(SanitizedLines().empty());
}

}  // namespace server_time_sanitization_tests
