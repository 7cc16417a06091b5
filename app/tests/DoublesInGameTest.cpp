/*
 * Throws four doubles in a row through the real roll button and follows their effects on roubles,
 * position and log. Each round takes its starting values first, forces the sum, taps, and then
 * waits for the controller's log line before it looks at the hero. The first three rounds expect a
 * growing bonus, the fourth expects jail.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "board/EHeroState.h"
#include "board/ETileType.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapTile.h"
#include "core/EItemType.h"
#include "economy/currency/Economy.h"
#include "engine/LogCapture.h"
#include "engine/input/InputScript.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "hud/GameUI.h"
#include "ui/MButton.h"

namespace doubles_in_game_test {

using DoublesInGameTest = BootedGameRuns;

// The capture keeps the lines of earlier rounds, so a caller compares the count before and after a
// throw to see whether a new banner came.
std::size_t Banners(const engine::LogCapture& log) {
  std::size_t n = 0;
  for (const std::string& line : log.Lines())
    if (line.starts_with("[DoubleBonusScreen] ")) ++n;
  return n;
}

// Returns void because gtest's fatal assertions need that; a failure ends this function but not
// the test.
void TapRoll() {
  GameUI* hud = GameUI::inst();
  ASSERT_TRUE(hud && hud->rollButton);
  engine::InputScript(1).Click(
      engine::ui::RectTransformUtility::WorldToScreenPoint(nullptr, hud->rollButton->transform().position()));
}

// A sum of 2 can only be thrown as a pair of ones, so forcing it throws a double through the real roll.
TEST_F(DoublesInGameTest, ThreeDoublesInARowPayGrowingRoubleBonusesWithTheirBannersAndTheFourthJailsTheHero) {
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(Game::inst && Game::inst->hero);
  HeroBehaviour& hero = *Game::inst->hero;
  std::int32_t lastBonus = 0;
  for (int strike = 1; strike <= 4; ++strike) {
    SCOPED_TRACE(strike);
    ASSERT_TRUE(h->RunUntil([] { return !GameUI::inst()->IsRollLocked(); }, 5 * 60));
    ASSERT_EQ(hero.state, EHeroState::None);
    const std::int32_t roublesBefore = Economy::Get(EItemType::RUB).amount;
    const std::int32_t tileBefore = hero.CurrentTile()->TileNumber;
    const std::size_t bannersBefore = Banners(log);
    Game::inst->SetForcedDiceValue(2);
    TapRoll();
    if (strike < 4) {
      // The number in the text tells this round's line from those of earlier rounds in the same
      // log.
      const std::string line = "[DiceDoubleBonusController] Strike: " + std::to_string(strike);
      ASSERT_TRUE(h->RunUntil([&] { return log.ContainsPart(line); }, 20 * 60)) << log.Dump();
      // Waited for after the strike line, as the state was already None before the tap.
      ASSERT_TRUE(h->RunUntil([&] { return hero.state == EHeroState::None; }, 30 * 60)) << log.Dump();
      // No wrap is needed: three pairs of ones walk only six tiles from the start.
      EXPECT_EQ(hero.CurrentTile()->TileNumber, tileBefore + 2) << "a pair of ones walks two tiles";
      // Tile stops may pay too, so the bonus is at least the growth of the balance's bonus part.
      const std::int32_t gained = Economy::Get(EItemType::RUB).amount - roublesBefore;
      // In the first round lastBonus is 0, so any gain passes; after that the gain must strictly
      // grow.
      EXPECT_GT(gained, lastBonus) << "each double in a row pays more than the one before";
      EXPECT_EQ(gained % 100, 0) << "bonuses are whole hundreds";
      lastBonus = gained;
      EXPECT_GT(Banners(log), bannersBefore) << "the banner and income text show";
    } else {
      ASSERT_TRUE(h->RunUntil([&] { return log.ContainsPart("[DiceDoubleBonusController] Over strike!"); },
                              20 * 60))
          << log.Dump();
      EXPECT_TRUE(log.ContainsPart("[DoubleBonusScreen] TooManyDoubles"));
      // Any state but Moving will do once the hero is on the jail tile.
      ASSERT_TRUE(h->RunUntil([&] { return hero.CurrentTile() && hero.CurrentTile()->type() == ETileType::Jail &&
                                           hero.state != EHeroState::Moving; },
                              30 * 60))
          << log.Dump();
    }
  }
  Quit(*h);
}

}  // namespace doubles_in_game_test
