/*
 * Checks the level analytics sent as a player reaches and leaves districts. One test feeds pairs
 * of dates to the controller's static day count. The other drives a whole controller: a
 * map-reached message should give a start line, the beginning of a map change a completion line
 * with the laps, and after Dispose nothing more should be sent. A recording dispatcher turns the
 * analytics into text, so that names, values and order are compared together.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/analytics/TorvaneLevelEventController.h"
#include "core/MEvent.h"
#include "core/playevents/PlayEvent.h"
#include "engine/scene/GameObject.h"
#include "tests/support/DistrictsStorageStub.h"
#include "tests/support/GameSessionEventsStub.h"
#include "tests/support/Harness.h"
#include "tests/support/RecordingAnalyticsDispatcher.h"

namespace torvane_level_event_controller_tests {

using Lines = std::vector<std::string>;

// Stores lap counts and nothing else. Rolls and jail escapes are accepted and dropped, so their
// lists stay empty.
class LapCounts final : public IDistrictsStatsStorage {
 public:
  engine::Event<>& OnModelUpdated() override { return updated; }
  std::vector<std::int32_t> DataIndexes() const override { return {}; }
  // Says yes for any district, so no caller needs CreateData first.
  bool ContainsData(std::int32_t) const override { return true; }
  void CreateData(std::int32_t) override {}
  // operator[] adds a missing district with 0 laps, so asking about an unknown one is harmless.
  std::int32_t GetLapsCount(std::int32_t district) override { return laps[district]; }
  void SetLapsCount(std::int32_t district, std::int32_t value) override { laps[district] = value; }
  const std::vector<Roll>& GetRolls(std::int32_t) override { return rolls; }
  void AddRolls(std::int32_t, const Roll&) override {}
  const std::vector<std::int32_t>& GetJailEscapes(std::int32_t) override { return escapes; }
  void AddJailEscape(std::int32_t, std::int32_t) override {}
  engine::Event<> updated;
  std::map<std::int32_t, std::int32_t> laps;
  std::vector<Roll> rolls;
  std::vector<std::int32_t> escapes;
};

TEST(TorvaneLevelEventControllerTest, DaysSinceRegistrationCountWholeUtcDays) {
  using engine::DateTime;
  using engine::DateTimeKind;
  // Full 24-hour spans are counted, not changes of calendar date. From 22:00 on the 1st to 21:59
  // on the 4th is one minute short of three days and gives 2, though the date has moved by three;
  // a minute later it gives 3.
  struct Case {
    DateTime registration;
    DateTime now;
    std::int32_t days;
  };
  const std::vector<Case> cases = {
      {DateTime(2026, 12, 1, 22, 0, 0, 0, DateTimeKind::Utc), DateTime(2026, 12, 4, 21, 59, 0, 0, DateTimeKind::Utc), 2},
      {DateTime(2026, 12, 1, 22, 0, 0, 0, DateTimeKind::Utc), DateTime(2026, 12, 4, 22, 0, 0, 0, DateTimeKind::Utc), 3},
      {DateTime(2026, 12, 1, 0, 0, 0, 0, DateTimeKind::Utc), DateTime(2026, 12, 1, 23, 0, 0, 0, DateTimeKind::Utc), 0},
      // The registration is not known yet, or lies ahead of the clock.
      {DateTime{}, DateTime(2026, 12, 4, 0, 0, 0, 0, DateTimeKind::Utc), 0},
      {DateTime(2026, 12, 5, 0, 0, 0, 0, DateTimeKind::Utc), DateTime(2026, 12, 4, 0, 0, 0, 0, DateTimeKind::Utc), 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Torvane::TorvaneLevelEventController::DaysSinceRegistration(c.registration, c.now), c.days)
        << c.registration.ToString() << " .. " << c.now.ToString();
  // The same instants read as local time count the same days as in UTC.
  const DateTime registration(2026, 12, 1, 22, 0, 0, 0, DateTimeKind::Utc);
  const DateTime now(2026, 12, 4, 22, 0, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(Torvane::TorvaneLevelEventController::DaysSinceRegistration(registration.ToLocalTime(), now.ToLocalTime()), 3);
}

TEST(TorvaneLevelEventControllerTest, ADistrictReachedStartsItsLevelAndLeavingItCompletesItWithItsLaps) {
  testing_support::Harness h;
  h.Boot();
  testing_support::AnalyticsCommonDataScope scope;
  // Taken before the controller reads the clock, so at least five full days have passed by then
  // and the count comes to 5.
  scope.common->creationDate = engine::DateTime::UtcNow() - engine::TimeSpan::FromDays(5);
  auto& game = engine::GameObject::Create("Game").AddComponent<testing_support::GameSessionEventsStub>();
  const auto dispatcher = std::make_shared<testing_support::RecordingAnalyticsDispatcher>();
  const auto districts = std::make_shared<DistrictsStorageStub>();
  const auto laps = std::make_shared<LapCounts>();
  Torvane::TorvaneLevelEventController levels(dispatcher, scope.common, districts, laps,
                                              std::make_shared<testing_support::SwitchableGameLoadState>(true));
  levels.Initialize();
  PlayEvent_ReachMap reached;
  reached.mapIndex = 3;
  MEvent::Trigger(reached);
  // The map-change event carries no arguments, so the district and its laps are put into the
  // storages before it is raised. The 12 in the expected line comes from here.
  districts->index = 3;
  laps->laps[3] = 12;
  game.mapChangingBegun.Raise();
  EXPECT_EQ(dispatcher->events, (Lines{"morrel:level_start level=3 days_since_reg=5 [force]",
                                       "morrel:level_complete level=3 days_since_reg=5 laps=12 [force]"}));
  levels.Dispose();
  // The same message produced a line before; after Dispose the count must stay at two.
  MEvent::Trigger(reached);
  EXPECT_EQ(dispatcher->events.size(), 2u);
}

}  // namespace torvane_level_event_controller_tests
