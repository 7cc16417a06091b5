/*
 * Checks the ring's summary figures on a test world: tiles change state through SetTileState, and
 * the figures are read again after each round of changes because Figures returns a copy.
 */
#include <gtest/gtest.h>

#include <optional>

#include "board/GameBoard.h"
#include "board/tests/TileWorld.h"
#include "economy/currency/CurrencyContainer.h"

namespace area_board_figures_tests {

// The figures the completion screen and the profile show of the ring: five kiosks (tiles 1, 3, 6, 8, 9) and
// three businesses (tiles 2, 7, 10).
class AreaBoardFiguresTest : public board_testing::TileWorldTest {
 protected:
  // An empty result fails the test but goes on with default figures, so the later checks still
  // run.
  AreaBoardFigures Figures() {
    const std::optional<AreaBoardFigures> figures = GameBoard().Figures();
    EXPECT_TRUE(figures.has_value());
    return figures.value_or(AreaBoardFigures{});
  }
};

TEST_F(AreaBoardFiguresTest, CapturedTilesCountAmongAllButNeverAsAcquired) {
  AreaBoardFigures figures = Figures();
  EXPECT_EQ(figures.allTrade, 5);
  EXPECT_EQ(figures.allBusiness, 3);
  EXPECT_EQ(figures.acquiredTrade, 0);
  EXPECT_EQ(figures.acquiredBusiness, 0);

  // All five kiosks are captured, so counting a captured tile as acquired would give 5 here
  // instead of 0.
  for (int kiosk : {1, 3, 6, 8, 9}) Tile(kiosk).SetTileState(ETileState::Captured, false);
  figures = Figures();
  EXPECT_EQ(figures.acquiredTrade, 0) << "every kiosk captured, none acquired";
  EXPECT_EQ(figures.allTrade, 5);

  Tile(1).SetTileState(ETileState::Acquired, false);
  Tile(2).SetTileState(ETileState::Acquired, false);
  figures = Figures();
  EXPECT_EQ(figures.acquiredTrade, 1);
  EXPECT_EQ(figures.acquiredBusiness, 1);
  // The expected income is asked of the game, which ties the two figures together without fixing a
  // number.
  EXPECT_EQ(figures.roundIncome, game->GetRoundIncomeMax(false).GetFirstCurrency());
  EXPECT_EQ(figures.roundIncome.type, EItemType::RUB);
}

}  // namespace area_board_figures_tests
