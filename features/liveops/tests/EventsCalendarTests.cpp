/*
 * Tests the events calendar from its table up: rows are built as JSON text, parsed by the data
 * provider and scheduled by the controller on a simulated clock. The Calendar helper wires
 * provider, storage and conditions together and gathers the controller's three notices into one
 * list, so a test can compare what happened and in which order. Provider tests load the table
 * directly; controller tests set the clock and any saved period ids first, then call Launch,
 * because the first pass acts on both. Moving the clock afterwards drives the pending starts and
 * ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "engine/LogCapture.h"
#include "features/liveops/calendar/EventsCalendarController.h"
#include "features/liveops/calendar/EventsCalendarDataProvider.h"
#include "features/liveops/calendar/EventsCalendarStorage.h"
#include "features/liveops/tests/LiveOpsTestSupport.h"
#include "tests/support/OneTableConfigs.h"

namespace events_calendar_tests {

using liveops_test_support::Utc;
using engine::DateTime;
using engine::TimeSpan;

// The calendar over a table: provider, storage and controller with events noted as "started x" etc.
class Calendar {
 public:
  // Loads nothing yet, which leaves a test free to save started periods before Launch. The members
  // are initialized in declaration order, so configs must stay declared ahead of provider.
  explicit Calendar(const std::string& table)
      : configs(std::make_shared<OneTableConfigs>(ERemoteConfigs::EventsCalendar, table)),
        provider(std::make_shared<EventsCalendarDataProvider>(configs)),
        storage(std::make_shared<EventsCalendarStorage>()),
        conditions(std::make_shared<liveops_test_support::Conditions>()) {}
  // The controller is null in a test that stops at the provider and never calls Launch.
  ~Calendar() {
    if (controller) controller->Dispose();
  }

  // Loads the table, builds the controller and lets its first-frame pass run.
  void Launch(testing_support::Harness& h) {
    provider->InitializeConfig();
    controller = std::make_shared<EventsCalendarController>(provider, storage, conditions);
    // Subscribed ahead of Initialize, so that the notices of the first pass are noted too.
    controller->OnEventStarted().Subscribe([this](const std::string& id) { heard.push_back("started " + id); });
    controller->OnEventCompleted().Subscribe([this](const std::string& id) { heard.push_back("completed " + id); });
    controller->OnEventCancelled().Subscribe([this](const std::string& id) { heard.push_back("cancelled " + id); });
    controller->Initialize();
    h.RunFrames(1);
  }

  std::shared_ptr<OneTableConfigs> configs;
  std::shared_ptr<EventsCalendarDataProvider> provider;
  std::shared_ptr<EventsCalendarStorage> storage;
  std::shared_ptr<liveops_test_support::Conditions> conditions;
  std::shared_ptr<EventsCalendarController> controller;
  // One list for all three notices, never cleared, so each comparison covers everything since
  // launch and also checks the order between kinds.
  std::vector<std::string> heard;
};

// Values are pasted in without escaping, so a quote or backslash in an argument would break the
// JSON. Empty start and end dates make an endless period; nonStart is in minutes, and 0 leaves the
// late-start refusal out of play.
std::string Row(const std::string& period, const std::string& event, const std::string& start, const std::string& end,
                int nonStart = 0, const std::string& condition = "") {
  return "{\"PeriodId\": \"" + period + "\", \"EventId\": \"" + event + "\", \"Conditions\": \"" + condition +
         "\", \"StartDate\": \"" + start + "\", \"EndDate\": \"" + end + "\", \"EventNonStartM\": " +
         std::to_string(nonStart) + "}";
}

// No rows give "[]", a table that is present but empty, unlike the blank text of the last test.
std::string Table(const std::vector<std::string>& rows) {
  std::string out = "[";
  for (std::size_t i = 0; i < rows.size(); ++i) out += (i ? ", " : "") + rows[i];
  return out + "]";
}

// Bad rows are skipped with their warnings, a culture-specific date is no date, and the rest load in
// table order under trimmed ids.
TEST(EventsCalendarDataProviderTest, BadRowsAreSkippedWithTheirWarningsAndTheRestLoadInOrder) {
  liveops_test_support::ClockedHarness clock;
  engine::LogCapture log;
  // Of eight rows four are dropped: the two blank ids, the second p1 and p_seam. The last starts
  // on 2026-04-05, the very instant p1 ends, and a shared boundary already counts as an overlap
  // for the same event. An unreadable date costs a row its date but not its place, so p_culture
  // and p_half load.
  Calendar calendar(Table({
      Row(" ", "rat_race", "", ""),
      Row("p_blank_event", " ", "", ""),
      Row(" p1 ", "rat_race", "2026-04-01", "2026-04-05"),
      Row("p1", "pvp", "", ""),
      Row("p_seam", "rat_race", "2026-04-05", "2026-04-10"),
      Row("p_culture", "pvp_cup", "04/01/2026 10:00", "2026-05-01"),
      Row("p_half", "street", "2026-04-01T10:00:00", ""),
      Row("p_forever", "other", "", ""),
  }));
  calendar.provider->InitializeConfig();

  EXPECT_TRUE(calendar.provider->IsReady());
  for (const char* warning : {
           "[EventsCalendarDataProvider] Row with empty PeriodId skipped (EventId=rat_race)",
           "[EventsCalendarDataProvider] Event with empty EventId found, skipping",
           "[EventsCalendarDataProvider] Duplicate PeriodId p1, skipping",
           "[EventsCalendarDataProvider] Period p_seam skipped: overlaps existing period for EventId rat_race",
           "[EventsCalendarDataProvider] Event pvp_cup (PeriodId=p_culture) has invalid StartDate format: 04/01/2026 10:00",
           "[EventsCalendarDataProvider] Event street (PeriodId=p_half) has invalid EndDate format: ",
       })
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, warning)) << warning << "\n" << log.Dump();
  EXPECT_TRUE(log.Contains("[EventsCalendarDataProvider] Loaded 4 calendar periods")) << log.Dump();

  std::vector<std::string> ids;
  for (const EventCalendarData& period : calendar.provider->GetAllPeriods()) ids.push_back(period.PeriodId);
  EXPECT_EQ(ids, (std::vector<std::string>{"p1", "p_culture", "p_half", "p_forever"}));
  EventCalendarData p1;
  ASSERT_TRUE(calendar.provider->TryGetPeriodData("p1", p1));
  EXPECT_EQ(p1.EventId, "rat_race") << "the first of the duplicates wins";
  EXPECT_EQ(*p1.StartDate, Utc(2026, 4, 1));
  // The unreadable start is left unset while the valid end of the same row is kept.
  EventCalendarData culture;
  ASSERT_TRUE(calendar.provider->TryGetPeriodData("p_culture", culture));
  EXPECT_FALSE(culture.StartDate);
  EXPECT_TRUE(culture.EndDate);
}

// A date with a zone designator is the same instant whatever the device's zone; one without is UTC.
TEST(EventsCalendarDataProviderTest, ZonedDatesAreTheSameInstantInEveryDeviceZone) {
  liveops_test_support::ClockedHarness clock;
  for (const char* zone : {"UTC", "Europe/Moscow", "America/New_York", "Asia/Tokyo"}) {
    clock.h.clock().SetLocalZone(zone);
    // 03:00 at offset +03:00 is 00:00 UTC. The local zone changes on each turn, so a parse that
    // went through device time would miss the expected instant in at least one of them.
    const auto offset = EventsCalendarDataProvider::ParseDate("2026-04-01T03:00:00+03:00");
    ASSERT_TRUE(offset) << zone;
    EXPECT_EQ(*offset, Utc(2026, 4, 1)) << zone;
    EXPECT_EQ(*EventsCalendarDataProvider::ParseDate("2026-04-01T00:00:00Z"), Utc(2026, 4, 1)) << zone;
    EXPECT_EQ(*EventsCalendarDataProvider::ParseDate(" 2026-04-01T00:00:00 "), Utc(2026, 4, 1)) << zone;
  }
  // "2026-13-01" has the right shape but no such month, so matching the pattern alone is not
  // enough.
  for (const char* bad : {"", "01.04.2026", "April 1, 2026", "2026-13-01", "tomorrow"})
    EXPECT_FALSE(EventsCalendarDataProvider::ParseDate(bad)) << bad;
}

// A 10:00 to 12:00 window refused with 30 minutes or fewer left, launched at four moments.
TEST(EventsCalendarControllerTest, AWindowStartsAtItsStartIsRefusedNearItsEndAndCompletesAtItsEnd) {
  // The three lists are cumulative, each holding all that was heard up to its moment; refusal is
  // null where no refusal message is looked for.
  struct Case {
    int hour, minute;
    std::vector<std::string> atLaunch;
    std::vector<std::string> byTen;
    std::vector<std::string> byNoon;
    const char* refusal;
  };
  // At 9:00 the window is still ahead, so its start is awaited. At 11:20 there are 40 minutes
  // left, above the limit of 30, and it starts at once; at 11:40 the 20 left are too few. At 12:00
  // the window is already over, so nothing starts and nothing completes.
  const std::vector<Case> cases = {
      {9, 0, {}, {"started race"}, {"started race", "completed race"}, nullptr},
      {11, 20, {"started race"}, {"started race"}, {"started race", "completed race"}, nullptr},
      {11, 40, {}, {}, {}, "[EventsCalendarController] Event race (PeriodId=w) not starting: only 20 minutes left"},
      {12, 0, {}, {}, {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
    liveops_test_support::ClockedHarness clock;
    engine::LogCapture log;
    clock.At(Utc(2026, 4, 1, c.hour, c.minute));
    Calendar calendar(Table({Row("w", "race", "2026-04-01T10:00:00", "2026-04-01T12:00:00", 30)}));
    calendar.Launch(clock.h);
    EXPECT_EQ(calendar.heard, c.atLaunch);
    if (c.refusal) {
      EXPECT_TRUE(log.Contains(c.refusal)) << log.Dump();
    }
    // Runs one second past the hour so that a wait due exactly on it has fired. For launches after
    // 10:00 the condition already holds.
    clock.h.RunUntil([] { return TimeManager::UtcNow() >= Utc(2026, 4, 1, 10, 0, 1); }, 4000);
    if (c.hour < 10) {
      EXPECT_EQ(calendar.heard, c.byTen);
    }
    clock.h.RunUntil([] { return TimeManager::UtcNow() >= Utc(2026, 4, 1, 12, 0, 1); }, 12000);
    EXPECT_EQ(calendar.heard, c.byNoon);
    // A finished, refused or expired window must leave no wait behind.
    EXPECT_EQ(calendar.controller->PendingWaitCount(), 0u);
  }
}

// Saved periods settle before new ones start: gone rows drop silently, a lost condition or a start
// moved ahead cancels, an end passed while closed completes.
TEST(EventsCalendarControllerTest, SavedPeriodsSettleBeforeNewOnesStart) {
  liveops_test_support::ClockedHarness clock;
  clock.At(Utc(2026, 4, 10));
  Calendar calendar(Table({
      Row("fresh", "forever", "", ""),
      Row("ended", "race", "2026-04-01", "2026-04-05"),
      Row("lost", "pvp", "", "", 0, "cond_lost"),
      Row("later", "cup", "2026-04-20", "2026-04-25"),
      Row("running", "league", "2026-04-01", "2026-04-30"),
  }));
  // The notices follow this saved order, not the table's. "gone" has no row and drops out unheard,
  // "ended" passed its end on 5 April, "lost" fails its condition, "later" now starts on 20 April,
  // and "running" simply stays active. "fresh" comes last although it is the first row, because
  // starting follows settling.
  for (const char* id : {"gone", "ended", "lost", "later", "running"}) calendar.storage->AddStartedPeriod(id);
  calendar.Launch(clock.h);
  EXPECT_EQ(calendar.heard,
            (std::vector<std::string>{"completed race", "cancelled pvp", "cancelled cup", "started forever"}));
  // The surviving id keeps its place and the newly started one is appended.
  EXPECT_EQ(calendar.storage->GetAllStartedPeriodIds(), (std::vector<std::string>{"running", "fresh"}));
  EXPECT_EQ(calendar.controller->GetActiveEventIds(), (std::vector<std::string>{"league", "forever"}));
  // The running period waits for its end, the cancelled future one for its start again.
  EXPECT_EQ(calendar.controller->PendingWaitCount(), 2u);
}

// A correction of the game clock moves a pending end within a minute.
TEST(EventsCalendarControllerTest, AClockCorrectionMovesAPendingEndWithinAMinute) {
  liveops_test_support::ClockedHarness clock;
  clock.At(Utc(2026, 4, 1, 11, 0));
  Calendar calendar(Table({Row("w", "race", "2026-04-01T10:00:00", "2026-04-01T12:00:00")}));
  calendar.Launch(clock.h);
  ASSERT_EQ(calendar.heard, (std::vector<std::string>{"started race"}));
  EXPECT_EQ(calendar.controller->GetTimeUntilEventEnd("race"), TimeSpan::FromMinutes(60));
  clock.h.RunFor(120);
  EXPECT_EQ(calendar.heard.size(), 1u);
  // Two minutes of running bring the clock to 11:02 and the jump to 11:59, so 61 more seconds end
  // at 12:00:01. A wait fixed at launch would still have about 58 minutes to go, so the end is
  // heard only if the wait reads the corrected clock again.
  clock.h.JumpWallClock(57 * 60);
  clock.h.RunFor(61);
  EXPECT_EQ(calendar.heard, (std::vector<std::string>{"started race", "completed race"}));
}

// The time left is zero for an infinite period and for an event without a started period.
TEST(EventsCalendarControllerTest, TimeUntilEndIsZeroWithoutAnEndOrAnActivePeriod) {
  liveops_test_support::ClockedHarness clock;
  clock.At(Utc(2026, 4, 1, 11, 0));
  // An end date without a time means midnight at the start of that day, hence 13 hours from 11:00
  // to 2026-04-02.
  Calendar calendar(Table({Row("inf", "forever", "", ""), Row("w", "race", "2026-04-01T10:00:00", "2026-04-02")}));
  calendar.Launch(clock.h);
  EXPECT_EQ(calendar.controller->GetTimeUntilEventEnd("forever"), TimeSpan::Zero());
  EXPECT_EQ(calendar.controller->GetTimeUntilEventEnd("nothing"), TimeSpan::Zero());
  EXPECT_EQ(calendar.controller->GetTimeUntilEventEnd("race"), TimeSpan::FromHours(13));
  EventCalendarData data;
  EXPECT_TRUE(calendar.controller->TryGetActiveEventData("race", data));
  EXPECT_EQ(data.PeriodId, "w");
  EXPECT_FALSE(calendar.controller->TryGetActiveEventData("nothing", data));
}

// The developer commands start without the condition, complete, cancel and restart, and warn when
// nothing qualifies.
TEST(EventsCalendarControllerTest, DeveloperCommandsStartCompleteCancelAndRestart) {
  liveops_test_support::ClockedHarness clock;
  engine::LogCapture log;
  clock.At(Utc(2026, 4, 1, 11, 0));
  // "race" has two rows, and a start by event id must pick the one whose window is open now, not
  // the one that ended in March. With 60 minutes left against a limit of 600, the open one cannot
  // start by itself.
  Calendar calendar(Table({Row("inf", "forever", "", "", 0, "never"),
                           Row("past", "race", "2026-03-01", "2026-03-05"),
                           Row("open", "race", "2026-04-01T10:00:00", "2026-04-01T12:00:00", 600)}));
  calendar.Launch(clock.h);
  EXPECT_TRUE(calendar.heard.empty()) << "the condition and the minutes-left rule hold them back";

  calendar.controller->StartEvent("forever");
  // Starting an event that is already started changes nothing: the list below holds "started
  // forever" once.
  calendar.controller->StartEvent("forever");
  calendar.controller->StartEvent("race");
  EXPECT_EQ(calendar.controller->PendingWaitCount(), 1u) << "the open window's end is scheduled";
  // A restart is heard as a completion followed by a new start.
  calendar.controller->RestartEvent("race");
  calendar.controller->CancelEvent("forever");
  // The cancel has already ended the period, so this call and the next find none, and each logs
  // its own warning without raising a notice.
  calendar.controller->CompleteEvent("forever");
  calendar.controller->CancelEvent("forever");
  calendar.controller->StartEvent("nothing");
  EXPECT_EQ(calendar.heard, (std::vector<std::string>{"started forever", "started race", "completed race",
                                                      "started race", "cancelled forever"}));
  for (const char* warning : {"[EventsCalendarController] No started period for EventId=forever",
                              "[EventsCalendarController] No started period to cancel for EventId=forever",
                              "[EventsCalendarController] No active window to start for EventId=nothing"})
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, warning)) << warning << "\n" << log.Dump();
}

// Without a table the pass stops at once with one warning and keeps the saved ids.
TEST(EventsCalendarControllerTest, WithoutATableNothingIsScheduledAndTheSavedIdsStay) {
  liveops_test_support::ClockedHarness clock;
  engine::LogCapture log;
  Calendar calendar("");
  calendar.storage->AddStartedPeriod("rr_main");
  calendar.Launch(clock.h);
  // Further frames would show a pass that keeps retrying, since the warning must be counted
  // exactly once.
  clock.h.RunFrames(30);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[EventsCalendarDataProvider] EventsCalendar config is null!"));
  EXPECT_EQ(log.Count("[EventsCalendarController] No calendar table: no period is scheduled and the started periods "
                      "are kept."),
            1u);
  EXPECT_TRUE(calendar.heard.empty());
  // With a table loaded, an id without a row is dropped, as "gone" was above. A missing table must
  // not be taken for an empty one, or the saved progress of each period would be lost.
  EXPECT_EQ(calendar.storage->GetAllStartedPeriodIds(), (std::vector<std::string>{"rr_main"}));
  EXPECT_TRUE(calendar.controller->GetActiveEventIds().empty());
}

}  // namespace events_calendar_tests
