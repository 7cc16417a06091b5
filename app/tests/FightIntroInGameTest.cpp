#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "board/IHeroStorage.h"
#include "board/dialogue/DialogueWindow.h"
#include "core/ServiceLocator.h"
#include "economy/presentation/FightBeginSubview.h"
#include "economy/presentation/FightPopup.h"
#include "economy/presentation/ResultView.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "fight/IBossController.h"
#include "fight/IFightBeginController.h"
#include "fight/presentation/BossPresentationScreen.h"
#include "hud/GameUI.h"
#include "ui/IViewProvider.h"
#include "ui/screens/ProfileDrawer.h"

namespace fight_intro_in_game_test {

// The whole game, booted headless on the shipped data: a fight tile opens the fight behind the encounter
// popup, which shows the enemy leader for a second and a half and hands over to the fight.
class FightIntroInGameTest : public BootedGameRuns {
 protected:
  // The encounter body while the popup shows it; none otherwise.
  static FightBeginSubview* ShownEncounter() {
    FightPopup* popup = nullptr;
    const auto views = ServiceLocator::Instance()->Get<IViewProvider>();
    if (!views || !views->TryGet(popup) || !popup->gameObject().activeInHierarchy()) return nullptr;
    for (const auto& view : popup->ActiveViews())
      if (auto* encounter = dynamic_cast<FightBeginSubview*>(view.get())) return encounter;
    return nullptr;
  }

  // Boots with a hero chosen and counts the intro's hand-overs to the fight in `handedOver`.
  std::unique_ptr<testing_support::Harness> BootCountingHandOvers() {
    auto h = Boot(start);
    Service<IHeroStorage>()->SetHeroCharacter(0);
    const auto intro = Service<IFightBeginController>();
    EXPECT_NE(intro, nullptr);
    if (intro) intro->OnTransitionEnded().Subscribe([this] { ++handedOver; });
    return h;
  }

  // The boss presentation while it blocks the screen; none otherwise.
  static BossPresentationScreen* PresentedBoss() {
    BossPresentationScreen* screen = nullptr;
    const auto views = ServiceLocator::Instance()->Get<IViewProvider>();
    if (!views || !views->TryGet(screen) || !screen->root || !screen->root->blocksRaycasts) return nullptr;
    return screen;
  }

  int handedOver = 0;
};

TEST_F(FightIntroInGameTest, AFightTileShowsTheEncounterThenHandsOverToTheFight) {
  engine::LogCapture log;
  auto h = BootCountingHandOvers();
  ASSERT_TRUE(Service<engine::console::DebugConsole>()->Execute("map_goto F1_01").ok);

  FightBeginSubview* encounter = nullptr;
  ASSERT_TRUE(h->RunUntil([&encounter] { return (encounter = ShownEncounter()) != nullptr; }, 60 * 120))
      << log.Dump();
  EXPECT_EQ(encounter->_resultView->_titleText->text(), "ENEMY ENCOUNTER");
  ASSERT_TRUE(encounter->_profileDrawer);
  EXPECT_FALSE(encounter->_profileDrawer->nameText->text().empty()) << "the leader's card is drawn";
  EXPECT_TRUE(Game::gameMode == GameMode::Fight) << "the fight scene is on behind the popup";
  EXPECT_EQ(handedOver, 0);

  h->RunFor(1.2);
  EXPECT_NE(ShownEncounter(), nullptr) << "still up before its second and a half";
  ASSERT_TRUE(h->RunUntil([this] { return handedOver > 0; }, 60 * 5)) << log.Dump();
  EXPECT_EQ(ShownEncounter(), nullptr);
  h->RunFor(1);
  EXPECT_EQ(handedOver, 1);
  GameUI* hud = GameUI::inst();
  ASSERT_NE(hud, nullptr);
  EXPECT_FLOAT_EQ(hud->rootCanvasGroup->alpha, 1) << "the HUD faded back in";
  Quit(*h);
  EXPECT_FALSE(log.ContainsPart("No mobsters in mob data")) << log.Dump();
}

// The district boss's fight: after the encounter the boss flies in from the bottom-left, stays three seconds
// without a tap and drops out; only then is the fight handed over.
TEST_F(FightIntroInGameTest, ABossFightPresentsTheBossAfterTheEncounter) {
  engine::LogCapture log;
  auto h = BootCountingHandOvers();
  Service<IBossController>()->StartBossFight(0);

  ASSERT_TRUE(h->RunUntil([] { return ShownEncounter() != nullptr; }, 60 * 120)) << log.Dump();
  EXPECT_EQ(Game::inst->currentFightData.mobData.type, EFightType::Bossfight);
  // District 0's boss opens with its dialogue: the intro hands over as the window opens, and the boss is
  // presented once the player has gone through the lines.
  const auto inDialogue = [] { return DialogueWindow::Current() && DialogueWindow::Current()->IsInDialogue(); };
  ASSERT_TRUE(h->RunUntil(inDialogue, 60 * 5)) << log.Dump();
  EXPECT_EQ(handedOver, 1) << "handed over when the dialogue window opens";
  EXPECT_EQ(PresentedBoss(), nullptr) << "no boss before the lines are gone through";
  // A tap a line, each waited out only until the next line shows, so the boss is caught as it comes in.
  for (int line = 0; line < 4 && inDialogue(); ++line) {
    const int step = DialogueWindow::Current()->CurrentStep();
    DialogueWindow::Current()->Skip();
    h->RunUntil([&] { return !inDialogue() || DialogueWindow::Current()->CurrentStep() != step; }, 60);
  }
  ASSERT_FALSE(inDialogue());
  BossPresentationScreen* boss = nullptr;
  ASSERT_TRUE(h->RunUntil([&boss] { return (boss = PresentedBoss()) != nullptr; }, 60 * 5)) << log.Dump();
  EXPECT_LT(boss->bossPicture->transform().localPosition().x, 0) << "from the last line's side, the left";
  h->RunFor(3.5);
  EXPECT_NE(PresentedBoss(), nullptr) << "the boss holds three seconds without a tap";
  ASSERT_TRUE(h->RunUntil([] { return PresentedBoss() == nullptr; }, 60 * 3)) << log.Dump();
  EXPECT_EQ(handedOver, 1) << "handed over once";
  Quit(*h);
}

}  // namespace fight_intro_in_game_test
