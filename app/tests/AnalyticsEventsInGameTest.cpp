#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "board/MapBehaviour.h"
#include "core/ServiceLocator.h"
#include "economy/analytics/IRublesAggPendingStorage.h"
#include "economy/currency/Economy.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "tests/support/AnalyticsJournal.h"
#include "tests/support/ModalPopupInput.h"

namespace analytics_events_in_game_test {

using testing_support::ModalPopupInput;
using Which = ModalPopupInput::Which;
using Strings = std::vector<std::string>;

class AnalyticsEventsInGameTest : public BootedGameRuns {
 protected:
  // The names of the events the cloud analytics got, in order.
  Strings CloudEvents() const { return testing_support::CloudEventNamesWithStatus(data.Path()); }
  static std::size_t Count(const Strings& names, const std::string& name) {
    return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
  }
  static std::size_t IndexOf(const Strings& names, const std::string& name, std::size_t from = 0) {
    for (std::size_t i = from; i < names.size(); ++i)
      if (names[i] == name) return i;
    return names.size();
  }
};

// A session of the agreed player journals its start with the balances; the hero's lap journals "Lap"; the
// board's income is summed and goes out as "RublesAgg" when the district changes, with the district's
// finish and statistics.
TEST_F(AnalyticsEventsInGameTest, ASessionLapsAndADistrictChangeAreJournaled) {
  LaunchOnceWithAHeroChosen();
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(h->RunUntil([] { return ModalPopupInput::Settled(); }, 600)) << log.Dump();
  ModalPopupInput input(*h);
  ASSERT_TRUE(input.Tap(Which::Ok) || input.Tap(Which::Confirm));
  ASSERT_TRUE(h->RunUntil([&] { return log.Contains("[UserAuthenticationController] TryInitAudienceNetwork"); }, 600))
      << log.Dump();
  h->RunFrames(3);
  EXPECT_EQ(Count(CloudEvents(), "StatsSessionStart"), 1u) << testing::PrintToString(CloudEvents());

  // A lap's worth of steps takes the hero past home.
  ASSERT_TRUE(Game::inst && Game::inst->map);
  bool lapped = false;
  Game::inst->OnLapCompletedEvent.Subscribe([&] { lapped = true; });
  Game::inst->MoveBy(static_cast<std::int32_t>(Game::inst->map->tiles.size()));
  ASSERT_TRUE(h->RunUntil([&] { return lapped; }, 1200)) << log.Dump();
  h->RunFrames(3);
  EXPECT_EQ(Count(CloudEvents(), "Lap"), 1u) << testing::PrintToString(CloudEvents());

  // Board income waits in the pending sums until the district changes.
  const auto pending = Service<IRublesAggPendingStorage>();
  ASSERT_TRUE(pending);
  RublesDetails income;
  income.GetSpent = "Get";
  income.MechanicName = "Map";
  income.MechanicDetail = "Lap";
  income.RublesCurrent = 120;
  Economy::OnRublesChange.Raise(income);
  EXPECT_FALSE(pending->GetAll().empty());
  EXPECT_EQ(Count(CloudEvents(), "RublesAgg"), 0u);

  bool changed = false;
  Game::inst->MapChanged.Subscribe([&] { changed = true; });
  const auto console = Service<engine::console::DebugConsole>();
  ASSERT_TRUE(console && console->Execute("map_change 1").ok);
  ASSERT_TRUE(h->RunUntil([&] { return changed; }, 600)) << log.Dump();
  h->RunFrames(3);
  const Strings events = CloudEvents();
  const std::size_t aggregate = IndexOf(events, "RublesAgg");
  const std::size_t finish = IndexOf(events, "Map FinishThisMap");
  const std::size_t stats = IndexOf(events, "StatsArea");
  ASSERT_LT(stats, events.size()) << testing::PrintToString(events);
  EXPECT_LT(aggregate, events.size()) << testing::PrintToString(events);
  EXPECT_LT(finish, events.size()) << testing::PrintToString(events);
  EXPECT_TRUE(pending->GetAll().empty());
  Quit(*h);
}

}  // namespace analytics_events_in_game_test
