/*
 * Runs the goods_show console command against a test board and checks the text it logs. The
 * fixture joins a debug console to cheats built with a Dev configuration; the test stocks kiosks,
 * executes the command by name, then reads its result and the captured log.
 */
#include "board/GoodsCheats.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/MapTile_Kiosk.h"
#include "board/tests/TileWorld.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "startup/foundation/GameConfigSO.h"

namespace goods_cheats_tests {

using board_testing::TileWorldTest;

class GoodsCheatsTest : public TileWorldTest {
 protected:
  static std::shared_ptr<GameConfigSO> Config(EBuildEnvironment environment) {
    auto config = std::make_shared<GameConfigSO>();
    config->BuildEnvironment = environment;
    return config;
  }

  // Must stay declared before cheats: members are initialised in declaration order, and cheats
  // takes this console.
  std::shared_ptr<engine::console::DebugConsole> console = std::make_shared<engine::console::DebugConsole>();
  GoodsCheats cheats{console, Config(EBuildEnvironment::Dev)};
};

TEST_F(GoodsCheatsTest, ShowListsTheGoodsOfTheAcquiredKiosksWithCountOverCapacityAndTheTotals) {
  {
    engine::LogCapture log;
    EXPECT_TRUE(console->Execute("goods_show").ok);
    EXPECT_TRUE(log.Contains("У игрока нет товаров.")) << log.Dump();
  }
  // Two fish kiosks and the kvass one acquired; the third fish kiosk stays on sale and adds no capacity.
  for (int number : {1, 3, 8}) Kiosk(number).BuyTile(true, false);
  // Each bought kiosk holds five, so fish shows 3 + 4 = 7 over 10, kvass 2 over 5, and the total
  // is 9.
  Kiosk(1).SetGoodsCount(3);
  Kiosk(3).SetGoodsCount(4);
  Kiosk(8).SetGoodsCount(2);
  engine::LogCapture log;
  EXPECT_TRUE(console->Execute("goods_show").ok);
  EXPECT_TRUE(log.Contains("=== ТОВАРЫ ИГРОКА ===\n"
                           "Товар: kvass | Количество: 2/5\n"
                           "Товар: fish | Количество: 7/10\n"
                           "Всего типов товаров: 2\n"
                           "Общее количество товаров: 9"))
      << log.Dump();
  EXPECT_FALSE(console->Execute("goods_show extra").ok);

  // A separate console is needed because the fixture's one already answers goods_show for Dev.
  const auto player = std::make_shared<engine::console::DebugConsole>();
  const GoodsCheats prod(player, Config(EBuildEnvironment::Prod));
  EXPECT_FALSE(player->Execute("goods_show").ok);
}

}  // namespace goods_cheats_tests
