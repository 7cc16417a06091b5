#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/tests/BoardFightsByPlay.h"
#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "characters/DromakCard.h"
#include "characters/IDromaksStorage.h"
#include "engine/LogCapture.h"
#include "engine/random/Random.h"
#include "fight/IFightStorage.h"

namespace board_fights_for_a_new_player_in_game_test {

// The hero's card: every player has it from the first launch.
constexpr std::int32_t kHeroCard = -1;

class BoardFightsForANewPlayerInGameTest : public BootedGameRuns {
 protected:
  struct Fought {
    int wins = 0;
    int fights = 0;
    // The longest run of lost fights.
    int longestLosingRun = 0;
    std::string record;
  };

  // A new player with the hero alone fights the first `count` board fights by play, the random source seeded
  // with `seed` once the board is up; each fight's result, the hero's power and the gang's cards are printed.
  Fought PlayTheFirstFights(int count, std::uint64_t seed) {
    Fought f;
    engine::LogCapture log;
    LaunchOnceWithAHeroChosen();
    auto h = Boot(start);
    engine::Random::Seed(seed);
    EXPECT_TRUE(board_fights_by_play::AgreeToConsent(*h)) << log.Dump();
    h->RunFor(1);
    int run = 0;
    for (int i = 0; i < count * 2 && f.fights < count; ++i) {
      if (!board_fights_by_play::PlayABoardFight(*h, log, f.fights == 0)) continue;
      if (HasFailure()) break;
      ++f.fights;
      const bool won = Game::inst->currentFightData.result == EFightResult::Victory;
      const auto roster = Service<IDromaksStorage>();
      const DromakCard* hero = roster ? roster->GetDromakCard(kHeroCard) : nullptr;
      const auto fights = Service<IFightStorage>();
      f.record += std::string(won ? "W" : "L") + " hero " + std::to_string(hero ? hero->power() : 0) +
                  " gang " + std::to_string(fights ? fights->NextMobPower() : 0);
      for (const DromakCard& card : Game::inst->currentFightData.mobData.mobsters)
        f.record += " [" + std::to_string(card.ID) + " L" + std::to_string(card.level) + " R" +
                    std::to_string(card.rank) + "." + std::to_string(card.rankSegment) + " " +
                    std::to_string(card.power()) + "]";
      f.record += "\n";
      std::printf("fight %d: %s", f.fights, f.record.substr(f.record.rfind('\n', f.record.size() - 2) + 1).c_str());
      std::fflush(stdout);
      if (won) {
        ++f.wins;
        run = 0;
      } else {
        f.longestLosingRun = std::max(f.longestLosingRun, ++run);
      }
    }
    Quit(*h);
    return f;
  }
};

// A new player who fights the board's first fights with the hero alone wins a fair share of them, the gangs
// growing after his wins and easing after his losses so that a run of losses ends in a win; he loses some,
// so the fights stay a challenge.
TEST_F(BoardFightsForANewPlayerInGameTest, ANewPlayerWinsAFairShareOfHisFirstBoardFights) {
  // BOARD_FIGHTS_SEED plays the same first fights on another seed.
  const char* seedText = std::getenv("BOARD_FIGHTS_SEED");
  const std::uint64_t seed = seedText ? std::strtoull(seedText, nullptr, 10) : 7;
  const Fought f = PlayTheFirstFights(10, seed);
  std::printf("%d of %d won, longest losing run %d\n", f.wins, f.fights, f.longestLosingRun);
  ASSERT_EQ(f.fights, 10);
  EXPECT_GE(f.wins * 3, f.fights) << f.record;
  EXPECT_LT(f.wins, f.fights) << f.record;
  EXPECT_LE(f.longestLosingRun, 4) << f.record;
}

}  // namespace board_fights_for_a_new_player_in_game_test
