#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/Game.h"
#include "board/MapTile_Plain.h"
#include "board/tests/BoardFixture.h"
#include "core/MEvent.h"

namespace {

using board_testing::BoardTest;

const std::vector<std::string> kRing = {"X1", "T1_01", "B1_01", "S1_01", "T1_02", "C1_01", "F1_01", "B1_02"};

// The board with a game root that never starts, as the tiles reach it.
class GameLapsTest : public BoardTest {
 protected:
  GameLapsTest() {
    SetRings({kRing});
    board->LoadMapTiles(0);
    harness.RunFor(1);
    auto& root = engine::GameObject::Create("game");
    root.SetActive(false);
    game = &root.AddComponent<Game>();
    Game::inst = game;
    game->map = board;
  }
  ~GameLapsTest() override {
    Game::inst = nullptr;
    MEvent::ClearAll();
  }

  Game* game = nullptr;
};

std::vector<std::pair<EItemType, std::int32_t>> Entries(const CurrencyContainer& bag) {
  std::vector<std::pair<EItemType, std::int32_t>> entries;
  for (const auto& [type, currency] : bag.dict) entries.emplace_back(type, currency.amount);
  return entries;
}

TEST_F(GameLapsTest, TheIncomePerLapOfABoardThatEarnsNothingIsZeroRoublesThenZeroDollars) {
  const std::vector<std::pair<EItemType, std::int32_t>> zero = {{EItemType::RUB, 0}, {EItemType::USD, 0}};
  EXPECT_EQ(Entries(game->GetRoundIncomeMax(false)), zero);
  EXPECT_EQ(Entries(game->GetRoundIncomeMax(true)), zero);
  game->map = nullptr;
  EXPECT_EQ(Entries(game->GetRoundIncomeMax(true)), zero);
}

}  // namespace
