#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/tests/BoardFightSteps.h"
#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "characters/model/DromakBehaviour.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "fight/presentation/FightUIView.h"
#include "platform/MSound.h"
#include "tests/support/ModalPopupInput.h"

namespace truthful_log_in_game_test {

using testing_support::ModalPopupInput;

// The first hour's false alarms, each where the player's path produced it: the hero's footsteps, a lost
// fight, a district change, and the screens' content groups waited for from the start.
class TruthfulLogInGameTest : public BootedGameRuns {
 protected:
  // The lines of `log` that hold one of the false alarms.
  static std::vector<std::string> FalseAlarms(const engine::LogCapture& log) {
    static const std::vector<std::string> alarms = {"Can't find the '", "is not supported.", "gameCamera is null",
                                                    "did not arrive"};
    std::vector<std::string> found;
    for (const std::string& line : log.Lines())
      for (const std::string& alarm : alarms)
        if (line.find(alarm) != std::string::npos) found.push_back(line);
    return found;
  }
};

TEST_F(TruthfulLogInGameTest, WalkingLosingAFightAndChangingTheDistrictRaiseNoFalseAlarm) {
  LaunchOnceWithAHeroChosen();
  engine::LogCapture log;
  auto h = Boot(start);
  // The second launch asks for the consent on the board; the player agrees.
  if (h->RunUntil([] { return ModalPopupInput::Settled(); }, 600)) {
    ModalPopupInput input(*h);
    ASSERT_TRUE(input.Tap(ModalPopupInput::Which::Ok) || input.Tap(ModalPopupInput::Which::Confirm));
    h->RunFor(1);
  }
  const auto console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
  ASSERT_TRUE(console && Game::inst && Game::inst->hero);

  // The hero's walk steps on both feet, and each step has its sound.
  HeroBehaviour& token = *Game::inst->hero;
  ASSERT_TRUE(h->PumpRealTime([&] { return token.Model() != nullptr; }, 10)) << log.Dump();
  std::vector<std::int32_t> steps;
  token.Model()->OnFootStep.Subscribe([&steps](std::int32_t foot) { steps.push_back(foot); });
  ASSERT_TRUE(console->Execute("map_goto T1_05").ok);
  ASSERT_TRUE(h->RunUntil([&] { return steps.size() >= 2; }, 60 * 60)) << "the walk steps";
  ASSERT_TRUE(MSound::FindRef(token.rightFootStepRef).has_value());
  ASSERT_TRUE(MSound::FindRef(token.leftFootStepRef).has_value());
  h->RunFor(3);

  // A fight lost with the tester button tells the live-ops triggers, and the board comes back.
  board_fight_steps::FightScreen fight;
  ASSERT_TRUE(board_fight_steps::OpenBoardFight(*h, fight)) << log.Dump();
  board_fight_steps::PickTheHeroAndStart(*h, fight);
  FightUIView* screen = FightUIView::inst.get();
  ASSERT_TRUE(screen && screen->defeatFightButton && screen->defeatFightButton->gameObject().activeInHierarchy());
  screen->defeatFightButton->OnClickEvent.Invoke();
  ASSERT_TRUE(h->RunUntil([] { return Game::gameMode == GameMode::Vovurido && !Game::inst->IsFightRunning(); },
                          60 * 60))
      << log.Dump();
  h->RunFor(5);

  // A district change and back.
  bool changed = false;
  Game::inst->MapChanged.Subscribe([&changed] { changed = true; });
  ASSERT_TRUE(console->Execute("map_change 1").ok);
  ASSERT_TRUE(h->RunUntil([&] { return changed; }, 600)) << log.Dump();

  // The shop, the raid, the world map, the boss and the result screens wait from the start for content
  // that their opening asks for, and the fight screen again once the fight's content is let go 20 s after
  // the fight: however long nobody opens them, none is late.
  h->RunFor(45);
  EXPECT_EQ(FalseAlarms(log), std::vector<std::string>{}) << log.Dump();
  Quit(*h);
}

}  // namespace truthful_log_in_game_test
