#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/RaidBoardRuns.h"
#include "characters/DromakCard.h"
#include "characters/IDromaksStorage.h"
#include "engine/LogCapture.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "features/raids/IPlayerDeckController.h"
#include "features/raids/IRaidScreenController.h"
#include "features/raids/IRaidStateMachine.h"
#include "features/raids/ui/DromakDeckView.h"
#include "features/raids/ui/EndRaidFightScreen.h"
#include "features/raids/ui/RaidBeforeFightScreen.h"
#include "features/raids/ui/RaidLaunchScreen.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"

namespace raid_quit_in_game_test {

// The game closed while a raid stage's end is on screen, as a player closes the window: the quit runs the
// scene teardown with the stage still being settled. Run under the sanitizers, a fault in that teardown
// fails here.
class RaidQuitInGameTest : public RaidBoardRuns {
 protected:
  static bool Shows(const engine::Component* part) { return part && part->gameObject().activeInHierarchy(); }
  static RaidBeforeFightScreen* BeforeFight() {
    return dynamic_cast<RaidBeforeFightScreen*>(Screen(ERaidScreenType::BeforeFightScreen));
  }
  engine::Json SavedRaid() const {
    if (!engine::fs::FileExists(SaveFile("RaidModel"))) return engine::Json::object();
    return ReadSave("RaidModel");
  }

  // From the board to the fight's end screen of the first stage, with the squad the cards' taps pick; answers
  // the end screen, null when a step was not reached (the test has failed then).
  EndRaidFightScreen* PlayFirstStageToItsEnd(testing_support::Harness& h, engine::LogCapture& log) {
    if (!TapRaidButtonToLaunchScreen(h)) {
      ADD_FAILURE() << "no launch screen\n" << log.Dump();
      return nullptr;
    }
    const auto machine = Service<IRaidStateMachine>();
    Tap(h, *LaunchScreen()->startButton);
    if (!h.RunUntil([&] { return machine->CurrentState() == ERaidState::BeforeFight && BeforeFight() &&
                                 BeforeFight()->rootIsActive(); },
                    1200)) {
      ADD_FAILURE() << "the stage never waits for its squad\n" << log.Dump();
      return nullptr;
    }
    h.RunFor(0.5);
    RaidBeforeFightScreen& before = *BeforeFight();
    const auto deck = Service<IPlayerDeckController>();
    int picked = 0;
    for (const auto& drawer : before.dromakDeckView()->Drawers()) {
      if (picked == 5) break;
      if (!drawer || deck->IsDromakSelected(drawer->Card().ID)) continue;
      Tap(h, *drawer);
      h.RunFrames(2);
      if (deck->IsDromakSelected(drawer->Card().ID)) ++picked;
    }
    if (picked == 0) {
      ADD_FAILURE() << "no card took a tap\n" << log.Dump();
      return nullptr;
    }
    Tap(h, *before.startFightButton);
    if (!h.RunUntil([&] { return machine->CurrentState() == ERaidState::AfterFight; }, 60 * 60 * 5)) {
      ADD_FAILURE() << "the fight never ends\n" << log.Dump();
      return nullptr;
    }
    EndRaidFightScreen* end = nullptr;
    if (!h.RunUntil(
            [&] {
              const auto screens = Service<IRaidScreenController>();
              end = screens ? screens->EndFightScreen() : nullptr;
              return end && (Shows(end->claimButton.get()) || Shows(end->retryButton.get()));
            },
            60 * 20)) {
      ADD_FAILURE() << "the fight's end screen never offers its way on\n" << log.Dump();
      return nullptr;
    }
    return end;
  }

  void Recruit(const std::vector<std::int32_t>& ids) {
    const auto roster = Service<IDromaksStorage>();
    ASSERT_TRUE(roster);
    for (const std::int32_t id : ids) {
      DromakCard recruit;
      recruit.ID = id;
      recruit.level = 15;
      recruit.rank = 1;
      roster->AddOrReplaceCard(recruit);
    }
  }
};

struct QuitCase {
  const char* name;
  std::vector<std::int32_t> recruits;
  bool won;
  int savedStage;
};

class RaidQuitOverStageEnd : public RaidQuitInGameTest, public ::testing::WithParamInterface<QuitCase> {};

// Won with four strong recruits beside the hero, or lost by the hero alone: either way the stage is settled
// before the end screen shows, the quit that closes the screen ends the run with no error, and the saved raid
// holds the settled stage.
TEST_P(RaidQuitOverStageEnd, KeepsTheSettledStageAndTearsDownCleanly) {
  const QuitCase& c = GetParam();
  engine::LogCapture log;
  auto h = BootToRaidButton(log);
  if (HasFailure()) return;
  Recruit(c.recruits);
  h->RunFrames(2);
  EndRaidFightScreen* end = PlayFirstStageToItsEnd(*h, log);
  if (!end) return;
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
                         ::testing::Values(QuitCase{"won", {5, 6, 7, 8}, true, 2}, QuitCase{"lost", {}, false, 1}),
                         [](const ::testing::TestParamInfo<QuitCase>& info) { return std::string(info.param.name); });

}  // namespace raid_quit_in_game_test
