/*
 * Checks the controllers that run a PvP season: the run that follows calendar events, the points
 * earned in it, the regenerating tickets and the refresh price. The run and points tests share one
 * storage object, so a controller's effect is read from the save as well as from its events. The
 * tickets and the points multiplier are checked through static functions with plain inputs. The
 * paid price takes the time as an argument, while a refresh itself reads the game clock, which is
 * why that test sets one up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/IntervalRegen.h"
#include "engine/LogCapture.h"
#include "features/liveops/calendar/IEventsCalendarController.h"
#include "features/liveops/pvp/PvpEventStorage.h"
#include "features/liveops/pvp/PvpPointsController.h"
#include "features/liveops/pvp/PvpRefreshController.h"
#include "features/liveops/pvp/PvpRunController.h"
#include "features/liveops/pvp/PvpTicketsController.h"
#include "features/liveops/tests/LiveOpsTestSupport.h"
#include "features/liveops/tests/PvpTestSupport.h"

namespace pvp_controllers_tests {

using liveops_test_support::Utc;
using pvp_test_support::Params;
using pvp_test_support::ParamsRow;

using Calendar = pvp_test_support::SeasonCalendar;

TEST(PvpRunControllerTest, TheCalendarsSeasonEventRunsTheSeasonAndItsPointsReset) {
  auto storage = std::make_shared<PvpEventStorage>();
  auto calendar = std::make_shared<Calendar>();
  auto run = std::make_shared<PvpRunController>(Params("[" + ParamsRow() + "]"), storage, calendar);
  PvpPointsController points(run, storage);
  run->Initialize();
  points.Initialize();
  std::vector<std::string> seen;
  // Each entry also records the stored event id at the moment of the event, which shows whether
  // the save was updated before or after subscribers were told.
  run->OnRunStarted().Subscribe([&](const std::string& id) { seen.push_back("start " + id + " " + storage->ActiveEventId()); });
  run->OnRunFinished().Subscribe([&] { seen.push_back("finish " + storage->ActiveEventId()); });
  run->OnRunCancelled().Subscribe([&] { seen.push_back("cancel " + storage->ActiveEventId()); });
  std::vector<std::int32_t> totals;
  points.OnPointsChanged().Subscribe([&](std::int32_t total) { totals.push_back(total); });

  engine::LogCapture log;
  // No run is active yet, so the amount is dropped with a warning and adds nothing to the totals
  // checked at the end.
  points.Add(5);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[PvpPointsController] Add called while PVP run is not active. Ignored."));
  // The calendar announces other events too; the run reacts just to the id from its own
  // parameters.
  calendar->started.Raise("rat_race");
  EXPECT_FALSE(run->IsRunActive());
  // These are leftovers of an earlier season, which the start has to clear: 30 points and a start
  // popup already shown.
  storage->SetPointsTotal(30);
  storage->SetHasShownStartPopup(true);
  calendar->started.Raise("pvp_season");
  EXPECT_TRUE(run->IsRunActive());
  EXPECT_FALSE(storage->HasShownStartPopup());
  EXPECT_EQ(storage->PointsTotal(), 0);
  points.Add(0);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[PvpPointsController] Add called with non-positive amount 0. Ignored."));
  EXPECT_EQ(points.AddReward(7), 7);
  // Completing ends the run but leaves the total at 7, so a later reward of 4 is returned to the
  // caller without being stored.
  calendar->completed.Raise("pvp_season");
  EXPECT_FALSE(run->IsRunActive());
  EXPECT_EQ(points.AddReward(4), 4) << "answered also when ignored";
  EXPECT_EQ(storage->PointsTotal(), 7) << "the end of a season keeps the points";
  calendar->started.Raise("pvp_season");
  calendar->cancelled.Raise("pvp_season");
  // The id is already stored when a start is announced and still stored at a finish, but a cancel
  // clears it first, so the last entry ends in an empty id.
  EXPECT_EQ(seen, (std::vector<std::string>{"start pvp_season pvp_season", "finish pvp_season", "start pvp_season pvp_season",
                                            "cancel "}));
  // The first 0 is the reset from 30, then comes the reward of 7. The second start and its cancel
  // together give one more 0.
  EXPECT_EQ(totals, (std::vector<std::int32_t>{0, 7, 0}));
  run->Dispose();
  points.Dispose();
}

TEST(PvpPointsControllerTest, RewardsAreMultipliedAndRoundedHalfToEven) {
  struct Case {
    float multiplier;
    std::int32_t base;
    std::int32_t expected;
  };
  // Exact halves go to the even neighbour: 7.5 becomes 8, 4.5 becomes 4, 1.5 becomes 2 and 2.5
  // becomes 2. Rounding halves up would give 5 and 3 for the second and last cases.
  for (const Case& c : std::vector<Case>{{1.5f, 5, 8}, {1.5f, 3, 4}, {1.5f, 1, 2}, {1, 35, 35}, {0.5f, 5, 2}})
    EXPECT_EQ(PvpPointsController::MultipliedBy(c.multiplier, c.base), c.expected) << c.multiplier << " x " << c.base;
}

TEST(PvpTicketsControllerTest, TicketsRegenerateByWholeIntervalsUpToTheCap) {
  const engine::DateTime now = Utc(2026, 5, 10, 12);
  const engine::TimeSpan half = engine::TimeSpan::FromMinutes(30);
  struct Case {
    const char* name;
    std::int32_t balance;
    engine::TimeSpan restore;
    engine::DateTime last;
    std::int32_t added;
    engine::DateTime claim;
  };
  for (const Case& c : std::vector<Case>{
           {"fresh save", 0, half, engine::DateTime(), 5, now},
           {"one and a bit", 2, half, now - engine::TimeSpan::FromMinutes(40), 1, now - engine::TimeSpan::FromMinutes(10)},
           {"too soon", 2, half, now - engine::TimeSpan::FromMinutes(20), 0, now - engine::TimeSpan::FromMinutes(20)},
           {"full", 5, half, now - engine::TimeSpan::FromHours(9), 0, now},
           {"no restore time", 0, engine::TimeSpan(), engine::DateTime(), 0, engine::DateTime()},
           {"claim in the future", 1, half, now + engine::TimeSpan::FromHours(1), 0, now}}) {
    const auto due = PvpTicketsController::Due(IntervalRegen(), c.balance, 5, c.restore, c.last, now);
    EXPECT_EQ(due.added, c.added) << c.name;
    EXPECT_EQ(due.claimUtc, c.claim) << c.name;
  }
}

TEST(PvpRefreshControllerTest, APaidRefreshCostsMoreWithEachOneOfTheUtcDay) {
  liveops_test_support::ClockedHarness clock;
  auto storage = std::make_shared<PvpEventStorage>();
  PvpRefreshController refresh(Params("[" + ParamsRow({"\"PVPRefreshPriceStepUSD\": 2"}) + "]"), storage);
  const engine::DateTime now = Utc(2026, 5, 10, 12);
  // Exactly four hours already ends the cooldown. A free refresh has no price, so the result is
  // empty rather than 0.
  storage->SetLastFreeRefreshUtc(now - engine::TimeSpan::FromHours(4));
  EXPECT_FALSE(refresh.PaidPrice(now)) << "the cooldown is over";
  storage->SetLastFreeRefreshUtc(now - engine::TimeSpan::FromHours(1));
  EXPECT_EQ(refresh.PaidPrice(now), 1);
  storage->SetPaidRefreshDayUtc(Utc(2026, 5, 10));
  storage->SetPaidRefreshesToday(1);
  EXPECT_EQ(refresh.PaidPrice(now), 3);
  storage->SetPaidRefreshesToday(4);
  // The price is 1 plus 2 for each paid refresh of the day: one gives 3, and four would give 9 but
  // stop at the maximum of 5.
  EXPECT_EQ(refresh.PaidPrice(now), 5) << "capped";
  storage->SetLastFreeRefreshUtc(Utc(2026, 5, 10, 23));
  EXPECT_EQ(refresh.PaidPrice(Utc(2026, 5, 10, 23, 59)), 5);
  // At 00:30 the free refresh of 23:00 is still cooling down, so a price applies, but the stored
  // count belongs to the day before and is ignored.
  EXPECT_EQ(refresh.PaidPrice(Utc(2026, 5, 11, 0, 30)), 1) << "a new UTC day counts afresh";

  clock.At(now);
  int granted = 0;
  refresh.OnRefreshGranted().Subscribe([&] { ++granted; });
  storage->SetLastFreeRefreshUtc(now - engine::TimeSpan::FromHours(5));
  EXPECT_TRUE(refresh.TryRefresh());
  EXPECT_EQ(storage->LastFreeRefreshUtc(), now);
  EXPECT_EQ(granted, 1);
}

}  // namespace pvp_controllers_tests
