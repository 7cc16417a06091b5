#include <gtest/gtest.h>

#include <string>

#include "app/tests/RaidBoardRuns.h"
#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "features/raids/IRaidPlayerHealthController.h"
#include "features/raids/ui/EndRaidFightScreen.h"
#include "features/raids/ui/RaidBeforeFightScreen.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"

namespace raid_quit_in_game_test {

// The game closed while a raid stage's end is on screen, as a player closes the window: the quit runs the
// scene teardown with the stage still being settled. Run under the sanitizers, a fault in that teardown
// fails here.
struct QuitCase {
  const char* name;
  bool recruits;
  // The hero's health going into the stage, as a share of his full health.
  float heroHealth;
  bool won;
  int savedStage;
};

class RaidQuitOverStageEnd : public RaidBoardRuns, public ::testing::WithParamInterface<QuitCase> {};

// Won with four strong recruits beside the hero, or lost by the hero alone on a tenth of his health: either way
// the stage is settled before the end screen shows, the quit that closes the screen ends the run with no error,
// and the saved raid holds the settled stage.
TEST_P(RaidQuitOverStageEnd, KeepsTheSettledStageAndTearsDownCleanly) {
  const QuitCase& c = GetParam();
  engine::LogCapture log;
  auto h = BootToRaidButton(log);
  if (HasFailure()) return;
  if (c.recruits) RecruitGang(*h);
  ASSERT_TRUE(EnterRaid(*h)) << log.Dump();
  Service<IRaidPlayerHealthController>()->SetDromakHealth(-1, c.heroHealth);
  ASSERT_FALSE(PickSquad(*h, *BeforeFight()).empty()) << log.Dump();
  Tap(*h, *BeforeFight()->startFightButton);
  EndRaidFightScreen* end = WaitForFightEnd(*h);
  ASSERT_TRUE(end) << log.Dump();
  ASSERT_EQ(Shows(end->claimButton.get()), c.won) << log.Dump();
  h->RunFor(0.5);

  // The player closes the game here.
  Quit(*h);
  ASSERT_TRUE(h->player().HasQuit());
  h.reset();
  EXPECT_FALSE(log.ContainsPart("could not be settled")) << log.Dump();
  EXPECT_FALSE(log.ContainsPart("it is being destroyed")) << log.Dump();
  const engine::Json save = SavedRaid();
  EXPECT_EQ(save.value("CurrentStage", -1), c.savedStage) << save.dump();
  EXPECT_EQ(save.value("IsBattleInProgress", true), false) << save.dump();
}

INSTANTIATE_TEST_SUITE_P(WonAndLost, RaidQuitOverStageEnd,
                         ::testing::Values(QuitCase{"won", true, 1.0f, true, 2},
                                           QuitCase{"lost", false, 0.1f, false, 1}),
                         [](const ::testing::TestParamInfo<QuitCase>& info) { return std::string(info.param.name); });

}  // namespace raid_quit_in_game_test
