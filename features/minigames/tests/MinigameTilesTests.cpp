#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/Enum.h"
#include "features/minigames/IMiniGamesDataProvider.h"
#include "features/minigames/IMinigameBoard.h"
#include "features/minigames/MinigameTileController.h"
#include "tests/support/Harness.h"

namespace minigame_tiles_tests {

class Rows final : public IMiniGamesDataProvider {
 public:
  std::int32_t GetMaxTickets() const override { return 5; }
  std::int32_t GetDailyTickets() const override { return 3; }
  std::int32_t GetMinigameTileReplaceChance() const override { return chance; }
  std::int32_t GetDailyAdvertismentGames() const override { return 3; }
  std::int32_t TicketsByAd() const override { return 1; }
  const std::vector<MiniGamesMapSpawnData>& GetWeightForMiniGameType() const override { return spawn; }
  std::int32_t chance = 30;
  std::vector<MiniGamesMapSpawnData> spawn;
};

// A board of chance tiles whose looks the test reads as text: "C" plain, else the mini-game's name.
class Board final : public IMinigameBoard {
 public:
  explicit Board(int tiles) : looks(static_cast<std::size_t>(tiles), "C") {}
  bool HasGame() const override { return hasGame; }
  bool IsGameReady() const override { return hasGame; }
  bool IsLoadReady() const override { return hasGame; }
  engine::Event<>* LapCompleted() override { return hasGame ? &lap : nullptr; }
  std::int32_t ChanceTileCount() const override { return static_cast<std::int32_t>(looks.size()); }
  void ChangeToChance(std::int32_t i) override { looks.at(static_cast<std::size_t>(i)) = "C"; }
  void ChangeToMinigame(std::int32_t i, EMinigameType type) override {
    looks.at(static_cast<std::size_t>(i)) = engine::Enum::ToString(type);
  }
  std::vector<std::string> looks;
  engine::Event<> lap;
  bool hasGame = true;
};

// The draws of one deal as a script: integers and reals in the order they are asked for; the range of
// each integer draw is recorded.
class Script final : public MinigameTileController::Draws {
 public:
  std::int32_t Next(std::int32_t minInclusive, std::int32_t maxExclusive) override {
    ranges.push_back(std::to_string(minInclusive) + ".." + std::to_string(maxExclusive));
    const double v = values.front();
    values.pop_front();
    return static_cast<std::int32_t>(v);
  }
  double NextDouble() override {
    const double v = values.front();
    values.pop_front();
    return v;
  }
  std::deque<double> values;
  std::vector<std::string> ranges;
};

struct World {
  World(int tiles, std::vector<MiniGamesMapSpawnData> spawn) : board(std::make_shared<Board>(tiles)) {
    rows->spawn = std::move(spawn);
  }
  std::shared_ptr<Rows> rows = std::make_shared<Rows>();
  std::shared_ptr<Board> board;
  MinigameTileController controller{rows, board};
};

const std::vector<MiniGamesMapSpawnData> kLotteryWheel = {{3, EMinigameType::Lottery, true},
                                                          {1, EMinigameType::FortuneWheel, true},
                                                          {0, EMinigameType::ThimblesBid, true}};

// The game of a tile by its real draw: the first row whose running weight reaches r × total, rows of no
// weight never taken.
TEST(MinigameTileControllerTest, TheRealDrawPicksTheFirstRowWhoseRunningWeightReachesIt) {
  struct Case {
    double r;
    const char* picked;
  };
  for (const Case& c : {Case{0.0, "Lottery"}, Case{0.74, "Lottery"}, Case{0.75, "Lottery"}, Case{0.76, "FortuneWheel"},
                        Case{0.999, "FortuneWheel"}}) {
    World world(1, kLotteryWheel);
    Script draws;
    draws.values = {1, c.r};
    world.controller.CreateTiles(draws);
    EXPECT_EQ(world.board->looks, (std::vector<std::string>{c.picked})) << c.r;
    EXPECT_EQ(draws.ranges, (std::vector<std::string>{"1..101"})) << "a roll of 1 to 100";
  }
}

// The chance takes rolls 1 to chance; a tile that fails it draws no real, so both draws come from one
// sequence in board order; every tile is made plain first.
TEST(MinigameTileControllerTest, TheChanceTakesRollsUpToItAndTheDrawsFollowBoardOrder) {
  World world(4, kLotteryWheel);
  world.board->looks = {"Lottery", "FortuneWheel", "Lottery", "C"};
  Script draws;
  draws.values = {30, 0.9, 31, 100, 1, 0.1};
  world.controller.CreateTiles(draws);
  EXPECT_EQ(world.board->looks, (std::vector<std::string>{"FortuneWheel", "C", "C", "Lottery"}));
  EXPECT_TRUE(draws.values.empty());

  for (std::int32_t chance : {0, -5}) {
    World none(2, kLotteryWheel);
    none.rows->chance = chance;
    Script rolls;
    rolls.values = {1, 1};
    none.controller.CreateTiles(rolls);
    EXPECT_EQ(none.board->looks, (std::vector<std::string>{"C", "C"})) << chance;
  }
  World all(2, kLotteryWheel);
  all.rows->chance = 100;
  Script rolls;
  rolls.values = {100, 0.5, 100, 0.8};
  all.controller.CreateTiles(rolls);
  EXPECT_EQ(all.board->looks, (std::vector<std::string>{"Lottery", "FortuneWheel"}));
}

// Without a row of positive weight (none, zero or negative) every tile turns plain and nothing is drawn.
TEST(MinigameTileControllerTest, NoPositiveWeightLeavesEveryTilePlain) {
  for (const auto& spawn : {std::vector<MiniGamesMapSpawnData>{},
                            std::vector<MiniGamesMapSpawnData>{{0, EMinigameType::Lottery, true},
                                                               {-3, EMinigameType::FortuneWheel, true}}}) {
    World world(3, spawn);
    world.board->looks = {"Lottery", "C", "FortuneWheel"};
    Script draws;
    world.controller.CreateTiles(draws);
    EXPECT_EQ(world.board->looks, (std::vector<std::string>(3, "C")));
    EXPECT_TRUE(draws.ranges.empty());
  }
}

// Dealt after each completed lap once the game stands; disposal unsubscribes.
TEST(MinigameTileControllerTest, EachLapDealsTheTilesUntilDisposed) {
  World world(40, {{1, EMinigameType::FortuneWheel, true}});
  world.rows->chance = 100;
  testing_support::Harness harness;
  world.controller.Initialize();
  harness.RunFrames(2);
  EXPECT_EQ(world.board->lap.SubscriberCount(), 1u);
  world.board->lap.Raise();
  EXPECT_EQ(world.board->looks, (std::vector<std::string>(40, "FortuneWheel")));
  world.rows->chance = 0;
  world.board->lap.Raise();
  EXPECT_EQ(world.board->looks, (std::vector<std::string>(40, "C")));
  world.controller.Dispose();
  EXPECT_EQ(world.board->lap.SubscriberCount(), 0u);
}

}  // namespace minigame_tiles_tests
