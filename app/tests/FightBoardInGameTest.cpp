/*
 * Boots the game with the hero standing on a kiosk and checks the fight side's view of the board.
 * BootOnKiosk has to run first, as the accessors and the test body use the running game. The test
 * then reads the hero's tile through IFightBoard, reopens it from a locked state, and finally
 * draws the board's interface.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "board/EHeroState.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "board/MapTile_Kiosk.h"
#include "board/windows/KioskWindow.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "fight/FightEndController.h"
#include "fight/IFightBoard.h"
#include "fight/IFightEndController.h"
#include "hud/GameUI.h"

namespace fight_board_in_game_test {

// The booted game on district 1's board, with the hero walked onto a kiosk by the console.
class FightBoardInGameTest : public BootedGameRuns {
 protected:
  static HeroBehaviour& Hero() { return *Game::inst->hero; }
  static KioskWindow& Kiosks() { return static_cast<KioskWindow&>(*GameUI::inst()->kioskWindow); }

  // Returns void because the ASSERT macros leave the function they stand in with a plain return.
  void BootOnKiosk(const std::string& tileID) {
    h = Boot(start);
    ASSERT_TRUE(Game::inst && Game::inst->hero && GameUI::inst());
    auto console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
    ASSERT_TRUE(console && console->Execute("map_goto " + tileID).ok);
    // Both conditions are needed: the hero can be on the right tile while its state is not yet
    // None.
    ASSERT_TRUE(h->RunUntil(
        [&] { return Hero().CurrentTile()->tileID == tileID && Hero().state == EHeroState::None; }, 30 * 60))
        << log.Dump();
    h->RunFor(0.5);
  }

  // Declared before the harness, so it is destroyed after it and the log outlives the game.
  engine::LogCapture log;
  std::unique_ptr<testing_support::Harness> h;
};

TEST_F(FightBoardInGameTest, ARestartRewardUnlocksTheHerosKioskAndOpensItsWindowOnIt) {
  BootOnKiosk("T1_01");
  // The game's fight end is built with the services, its result released.
  auto end = ServiceLocator::Instance()->Get<IFightEndController>();
  ASSERT_TRUE(std::dynamic_pointer_cast<FightEndController>(end));
  EXPECT_FALSE(end->IsResultShowing());

  auto board = ServiceLocator::Instance()->Get<IFightBoard>();
  ASSERT_TRUE(board);
  const std::optional<FightHeroTile> tile = board->HeroTile();
  ASSERT_TRUE(tile);
  EXPECT_EQ(tile->tileID, "T1_01");
  EXPECT_EQ(tile->type, ETileType::Trade);
  EXPECT_EQ(tile->state, ETileState::Neutral);

  MapTile& kiosk = *Hero().CurrentTile();
  // The lock and the closed window set the opposite of the expected outcome, so both changes must
  // come from ReopenHeroTile.
  kiosk.SetLockedForThisVisit(true);
  ASSERT_FALSE(Kiosks().rootIsActive());
  board->ReopenHeroTile();
  h->RunFrames(2);
  EXPECT_FALSE(kiosk.LockedForThisVisit());
  EXPECT_TRUE(Kiosks().rootIsActive());
  // Compared by address: the window must hold this very tile, not another kiosk with equal data.
  EXPECT_EQ(Kiosks().data.kiosk.get(), &kiosk);

  Kiosks().Show(false);
  h->RunFrames(2);
  // The state is checked at once, with no frame run in between.
  board->DrawFight(false);
  EXPECT_EQ(GameUI::inst()->state, GameUI::EGameUIState::Vovurido);
}

}  // namespace fight_board_in_game_test
