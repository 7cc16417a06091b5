#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/di/Container.h"
#include "features/liveops/calendar/EventsCalendarCheats.h"
#include "features/liveops/calendar/EventsCalendarController.h"
#include "features/liveops/calendar/EventsCalendarDataProvider.h"
#include "features/liveops/calendar/EventsCalendarStorage.h"
#include "features/liveops/tests/LiveOpsTestSupport.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/OneTableConfigs.h"

namespace events_calendar_cheats_tests {

using liveops_test_support::Utc;

std::shared_ptr<GameConfigSO> Config(EBuildEnvironment environment) {
  auto config = std::make_shared<GameConfigSO>();
  config->BuildEnvironment = environment;
  return config;
}

// At 11:00 UTC: an endless period "inf" of "forever" held back by its condition, and a period "open" of
// "race" from 10:00 to 12:00 held back by its 600 minutes-left rule, so nothing starts on its own. The
// schedule is found through the locator as in the game; `listen` subscribes to its three notices.
class CalendarConsole {
 public:
  explicit CalendarConsole(bool listen)
      : configs(std::make_shared<OneTableConfigs>(
            ERemoteConfigs::EventsCalendar,
            "[{\"PeriodId\": \"inf\", \"EventId\": \"forever\", \"Conditions\": \"never\", \"StartDate\": "
            "\"\", "
            "\"EndDate\": \"\", \"EventNonStartM\": 0},"
            "{\"PeriodId\": \"open\", \"EventId\": \"race\", \"Conditions\": \"\", \"StartDate\": "
            "\"2026-04-01T10:00:00\", \"EndDate\": \"2026-04-01T12:00:00\", \"EventNonStartM\": 600}]")) {
    clock.At(Utc(2026, 4, 1, 11, 0));
    auto provider = std::make_shared<EventsCalendarDataProvider>(configs);
    provider->InitializeConfig();
    controller =
        std::make_shared<EventsCalendarController>(provider, std::make_shared<EventsCalendarStorage>(),
                                                   std::make_shared<liveops_test_support::Conditions>());
    if (listen) {
      controller->OnEventStarted().Subscribe(
          [this](const std::string& id) { heard.push_back("started " + id); });
      controller->OnEventCompleted().Subscribe(
          [this](const std::string& id) { heard.push_back("completed " + id); });
      controller->OnEventCancelled().Subscribe(
          [this](const std::string& id) { heard.push_back("cancelled " + id); });
    }
    controller->Initialize();
    clock.h.RunFrames(1);
    container.Bind<IEventsCalendarController>().FromInstance(
        std::static_pointer_cast<IEventsCalendarController>(controller));
    container.Bind<EventsCalendarController>().FromInstance(controller);
    locator = std::make_unique<ServiceLocator>(container);
    EventsCalendarCheats registering(console, Config(EBuildEnvironment::Dev));
  }
  ~CalendarConsole() {
    locator.reset();
    controller->Dispose();
  }
  std::string Run(const std::string& line) {
    std::string text;
    for (const std::string& answer : console->Execute(line).lines)
      text += (text.empty() ? "" : "\n") + answer;
    return text;
  }

  liveops_test_support::ClockedHarness clock;
  std::shared_ptr<OneTableConfigs> configs;
  std::shared_ptr<EventsCalendarController> controller;
  engine::di::Container container;
  std::unique_ptr<ServiceLocator> locator;
  std::shared_ptr<engine::console::DebugConsole> console = std::make_shared<engine::console::DebugConsole>();
  std::vector<std::string> heard;
};

// Start, restart, cancel and complete reach the schedule: periods start without their condition or the
// minutes-left rule, and ending a period that is not started is the schedule's warning.
TEST(EventsCalendarCheatsTest, StartRestartCancelAndCompleteDriveTheSchedule) {
  CalendarConsole calendar(true);
  engine::LogCapture log;
  for (const char* line : {"ec_start forever", "ec_start race", "ec_restart race", "ec_cancel forever",
                           "ec_complete forever", "ec_complete race"})
    EXPECT_EQ(calendar.Run(line), "") << line;
  EXPECT_EQ(calendar.heard,
            (std::vector<std::string>{"started forever", "started race", "completed race", "started race",
                                      "cancelled forever", "completed race"}));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "[EventsCalendarController] No started period for EventId=forever"))
      << log.Dump();
  EXPECT_TRUE(calendar.controller->GetActiveEventIds().empty());
}

// The info lines: the count with the device's UTC time, then each active period in the order started, with
// its end and whole seconds left, or "-" and 0 without an end.
TEST(EventsCalendarCheatsTest, InfoListsTheActivePeriodsWithTheirEndsAndSecondsLeft) {
  CalendarConsole calendar(false);
  {
    engine::LogCapture log;
    calendar.Run("ec_info");
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[EC] info active=0 now=2026-04-01T11:00:00Z"))
        << log.Dump();
  }
  calendar.Run("ec_start forever");
  calendar.Run("ec_start race");
  calendar.clock.At(Utc(2026, 4, 1, 11, 0) + engine::TimeSpan::FromMilliseconds(1500));
  engine::LogCapture log;
  calendar.Run("ec_info");
  EXPECT_EQ(log.Count(engine::LogType::Log), 3u) << log.Dump();
  for (const char* line : {"[EC] info active=2 now=2026-04-01T11:00:01Z",
                           "[EC] info id=forever period=inf end=- left_s=0 conditions=never",
                           "[EC] info id=race period=open end=2026-04-01T12:00:00Z left_s=3598 conditions="})
    EXPECT_TRUE(log.Contains(engine::LogType::Log, line)) << line << "\n" << log.Dump();
}

// "ec_emit" raises exactly the named notice with the id and touches no period; another state is the
// argument error, and without a subscriber it only warns.
TEST(EventsCalendarCheatsTest, EmitRaisesTheNamedNoticeAndRefusesAnyOtherState) {
  {
    CalendarConsole calendar(true);
    struct Case {
      const char* line;
      const char* answer;
      std::vector<std::string> heard;
      const char* logLine;
    };
    const Case cases[] = {
        {"ec_emit king started", "", {"started king"}, "[EC] emit id=king state=started subscribers=1"},
        {"ec_emit king completed", "", {"completed king"}, "[EC] emit id=king state=completed subscribers=1"},
        {"ec_emit king cancelled", "", {"cancelled king"}, "[EC] emit id=king state=cancelled subscribers=1"},
        {"ec_emit x paused",
         "Error: ArgumentException: state: started|completed|cancelled, got paused",
         {},
         nullptr},
        {"ec_emit x Started",
         "Error: ArgumentException: state: started|completed|cancelled, got Started",
         {},
         nullptr},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.line);
      calendar.heard.clear();
      engine::LogCapture log;
      EXPECT_EQ(calendar.Run(c.line), c.answer);
      EXPECT_EQ(calendar.heard, c.heard);
      if (c.logLine) {
        EXPECT_TRUE(log.Contains(engine::LogType::Log, c.logLine)) << log.Dump();
      }
    }
    EXPECT_TRUE(calendar.controller->GetActiveEventIds().empty());
  }

  CalendarConsole unheard(false);
  engine::LogCapture log;
  EXPECT_EQ(unheard.Run("ec_emit king started"), "");
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[EC] emit id=king state=started subscribers=0"))
      << log.Dump();
  EXPECT_EQ(log.Count(engine::LogType::Log), 0u);
}

// Without the calendar bound every command names it and nothing runs; a wrong argument count is the
// console's error line; a build other than Dev or Stage has none of the commands.
TEST(EventsCalendarCheatsTest, UnboundCalendarBadArgumentsAndProdBuilds) {
  engine::di::Container container;
  container.Install<ServiceLocatorInstaller>();
  container.ResolveNonLazy();
  auto console = std::make_shared<engine::console::DebugConsole>();
  EventsCalendarCheats registering(console, Config(EBuildEnvironment::Stage));
  struct Case {
    const char* line;
    const char* error;
  };
  for (const Case& c :
       {Case{"ec_start a", "[EventsCalendarCheats]: EventsCalendarController is not bound"},
        Case{"ec_complete a", "[EventsCalendarCheats]: EventsCalendarController is not bound"},
        Case{"ec_restart a", "[EventsCalendarCheats]: EventsCalendarController is not bound"},
        Case{"ec_cancel a", "[EventsCalendarCheats]: EventsCalendarController is not bound"},
        Case{"ec_info", "[EventsCalendarCheats]: IEventsCalendarController is not bound"},
        Case{"ec_emit a started", "[EventsCalendarCheats]: IEventsCalendarController is not bound"}}) {
    SCOPED_TRACE(c.line);
    engine::LogCapture log;
    EXPECT_TRUE(console->Execute(c.line).ok);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error)) << log.Dump();
  }
  for (const char* line : {"ec_start", "ec_emit a", "ec_info extra"}) {
    const auto result = console->Execute(line);
    EXPECT_FALSE(result.ok) << line;
    ASSERT_EQ(result.lines.size(), 1u) << line;
    EXPECT_EQ(result.lines[0].rfind("Error: ", 0), 0u) << result.lines[0];
  }
  container.Dispose();

  auto prod = std::make_shared<engine::console::DebugConsole>();
  const std::size_t own = prod->Commands().size();
  EventsCalendarCheats none(prod, Config(EBuildEnvironment::Prod));
  EXPECT_EQ(prod->Commands().size(), own);
  EXPECT_EQ(console->Commands().size(), own + 6);
}

}  // namespace events_calendar_cheats_tests
