/*
 * Boots the game, sends it to another district and back by console command, and compares the
 * board's first tile, the stored balance and the current roubles after each change. A command
 * merely starts the change, so the test waits for the map's event before it looks at the results.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "core/EItemType.h"
#include "core/ServiceLocator.h"
#include "economy/currency/Economy.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "worldmap/districts/IDistrictsStorage.h"
#include "worldmap/districts/IMapsBalanceStorage.h"

namespace district_change_in_game_test {

using DistrictChangeInGameTest = BootedGameRuns;

// "map_change 1" takes the board to the second district with the first one's roubles stored; "map_change 0"
// brings the first district's tiles back.
TEST_F(DistrictChangeInGameTest, TheConsoleChangesTheDistrictAndBack) {
  auto h = Boot(start);
  auto console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
  const auto districts = ServiceLocator::Instance()->Get<IDistrictsStorage>();
  const auto balances = ServiceLocator::Instance()->Get<IMapsBalanceStorage>();
  ASSERT_TRUE(console && districts && balances);
  const std::int32_t roubles = Economy::Get(EItemType::RUB).amount;
  // With no roubles at the start, the stored balance and the wiped one would both be zero and
  // prove nothing.
  ASSERT_GT(roubles, 0);

  engine::LogCapture log;
  bool changed = false;
  // One subscription serves both changes through the same flag.
  Game::inst->MapChanged.Subscribe([&] { changed = true; });
  ASSERT_TRUE(console->Execute("map_change 1").ok);
  ASSERT_TRUE(h->RunUntil([&] { return changed; }, 600));
  EXPECT_TRUE(log.Contains("index 1 current 0 last unlocked 0"));
  EXPECT_EQ(districts->DistrictIndex(), 1);
  // The balance is filed under index 0, the district that was left.
  EXPECT_EQ(balances->Get(EMapValueKind::LastBalance, 0), roubles);
  EXPECT_EQ(Economy::Get(EItemType::RUB).amount, 0);
  ASSERT_TRUE(Game::inst->map && !Game::inst->map->tiles.empty());
  EXPECT_EQ(Game::inst->map->tiles.front()->tileID, "X2");

  // Cleared before the second command, or the next wait would end at once on the first change's
  // event.
  changed = false;
  ASSERT_TRUE(console->Execute("map_change 0").ok);
  ASSERT_TRUE(h->RunUntil([&] { return changed; }, 600));
  EXPECT_EQ(districts->DistrictIndex(), 0);
  EXPECT_EQ(Game::inst->map->tiles.front()->tileID, "X1");
  EXPECT_EQ(Economy::Get(EItemType::RUB).amount, 0) << "the roubles are wiped on every entry";
  Quit(*h);
}

}  // namespace district_change_in_game_test
