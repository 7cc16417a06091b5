#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "board/IHeroStorage.h"
#include "board/dialogue/DialogueWindow.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "goals/quests/QuestManager.h"
#include "hud/GameUI.h"
#include "tests/support/ModalPopupInput.h"
#include "ui/EGameUIState.h"
#include "ui/tutorial/ITutorialInputAreaController.h"
#include "ui/tutorial/ITutorialStorage.h"
#include "ui/tutorial/TutorialButtonFocusController.h"
#include "ui/tutorial/mask/InvertedMaskBlocks.h"
#include "ui/tutorial/mask/InvertedMaskView.h"
#include "ui/widgetslots/SlotWidgetView.h"
#include "ui/MButton.h"
#include "ui/UIEventsListener.h"
#include "worldmap/IAreaCompletionScreenController.h"
#include "worldmap/areas/AreaCompletionScreen.h"
#include "worldmap/areas/AreaCompletionScreenController.h"
#include "worldmap/districts/IDistrictsStorage.h"

namespace boss_tutorial_in_game_test {

using testing_support::ModalPopupInput;

// A player who has chosen a hero and has the first district's tutorials behind them, and has not met a
// district boss yet.
class BossTutorialInGameTest : public BootedGameRuns {
 protected:
  static InvertedMaskBlocks* CoverBlocks() {
    auto* focus = dynamic_cast<TutorialButtonFocusController*>(Service<ITutorialInputAreaController>().get());
    InvertedMaskView* cover = focus ? focus->MaskView() : nullptr;
    return cover ? cover->_blocks.get() : nullptr;
  }
};

// The first district's last quest leads on; the player takes the next-district widget, the completion
// screen and the world map's travel to the second district. There the district's boss quest opens the boss
// fight, and once its dialogue is read the boss tutorial lights the boss widget, which takes the tap. The
// window of the quest that led here, which the arrival opens by itself, stays off the running tutorial.
TEST_F(BossTutorialInGameTest, ArrivingInTheSecondDistrictTheBossTutorialLightsTheBossWidget) {
  {
    auto first = Boot(start);
    const auto tutorials = Service<ITutorialStorage>();
    ASSERT_TRUE(tutorials);
    tutorials->RemoveTutorialFromHistory("BossFight");
    tutorials->RemoveTutorialFromHistory("NextMap");
    // The hero was chosen on the first day.
    Service<IHeroStorage>()->SetHeroCharacter(0);
    Quit(*first);
  }
  engine::LogCapture log;
  auto h = Boot(start);
  const auto districts = Service<IDistrictsStorage>();
  ASSERT_TRUE(QuestManager::inst() && districts);
  GameUI* hud = GameUI::inst();
  ASSERT_NE(hud, nullptr);
  // With the hero chosen the consent popup asks once the board is up; the player agrees.
  bool consentAnswered = false;
  const auto answerConsent = [&] {
    if (!ModalPopupInput::Shown() || !ModalPopupInput::Settled()) return;
    ObservedButton* agree = ModalPopupInput::Button(ModalPopupInput::Which::Ok);
    if (!agree || !agree->gameObject().activeInHierarchy())
      agree = ModalPopupInput::Button(ModalPopupInput::Which::Confirm);
    if (!agree || !agree->gameObject().activeInHierarchy()) return;
    Tap(*h, ScreenPointOf(*agree));
    consentAnswered = true;
  };
  ASSERT_TRUE(h->PumpRealTime(
      [&] {
        answerConsent();
        h->RunFrames(1);
        return consentAnswered && !ModalPopupInput::Shown();
      },
      60))
      << log.Dump();

  // The quest that leads to the second district starts: the district is finished and its widget shows.
  QuestManager::inst()->ForceStartQuest("Q_0_09");
  ASSERT_TRUE(h->PumpRealTime(
      [&] {
        TapThroughDialogues();
        answerConsent();
        return hud->nextDistrictActiveView && hud->nextDistrictActiveView->gameObject().activeInHierarchy() &&
               !hud->nextDistrictActiveView->IsLocked() && hud->state == EGameUIState::Vovurido;
      },
      60))
      << log.Dump();
  h->RunFor(1);
  Tap(*h, ScreenPointOf(*hud->nextDistrictActiveView->ObservedButton()));
  const auto completion = Service<IAreaCompletionScreenController>();
  ASSERT_TRUE(h->PumpRealTime([&] { return completion->IsVisible(); }, 30)) << log.Dump();
  AreaCompletionScreen* screen = dynamic_cast<AreaCompletionScreenController&>(*completion).View();
  ASSERT_NE(screen, nullptr);
  h->RunFor(1.5);
  Tap(*h, ScreenPointOf(*screen->_tapListener));
  ASSERT_TRUE(h->RunUntil([&] { return screen->_window->gameObject().activeSelf(); }, 200));
  h->RunFor(0.5);
  Tap(*h, ScreenPointOf(*screen->_yesButton));
  ASSERT_TRUE(h->PumpRealTime([&] { return districts->DistrictIndex() == 1; }, 90)) << log.Dump();

  // On the new board the player reads each dialogue until the boss tutorial waits on its spot.
  const bool awaited = h->PumpRealTime(
      [&] {
        if (TutorialButtonFocusController::AwaitedPlace() == "Bossfight") return true;
        TapThroughDialogues();
        answerConsent();
        h->RunFrames(1);
        return false;
      },
      120);
  ASSERT_TRUE(awaited) << log.Dump();
  EXPECT_TRUE(districts->ReadyToStartBossFight()) << "the district's boss quest opened its boss fight";
  EXPECT_TRUE(log.ContainsPart("START tutorial=BossFight index=1/6 id=BossFight_1 action=ShowDialogue "
                               "target=None payload=boss_1_start"))
      << log.Dump();

  SlotWidgetView* boss = hud->BossWidget();
  ASSERT_NE(boss, nullptr);
  EXPECT_TRUE(boss->gameObject().activeInHierarchy());
  EXPECT_FALSE(boss->IsLocked());
  const engine::Vector2 widget = ScreenPointOf(*boss->ObservedButton());
  InvertedMaskBlocks* blocks = CoverBlocks();
  ASSERT_TRUE(blocks && blocks->_currentMask);
  EXPECT_TRUE(engine::ui::RectTransformUtility::RectangleContainsScreenPoint(*blocks->_currentMask, widget, nullptr))
      << "the cover's hole lies over the boss widget";

  h->RunFor(1);
  Tap(*h, widget);
  ASSERT_TRUE(h->RunUntil([&] { return log.ContainsPart("END tutorial=BossFight id=BossFight_2 result=ok"); }, 600))
      << "the lit widget takes the tap\n"
      << log.Dump();
  EXPECT_FALSE(log.ContainsPart("[TutorialController] Step failed")) << log.Dump();
  std::size_t misses = 0;
  for (const std::string& line : log.Lines())
    if (line.find("Bossfight target not found") != std::string::npos) ++misses;
  EXPECT_LE(misses, 1u) << "a widget still on its way is waited for, named once\n" << log.Dump();
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
  Quit(*h);
}

}  // namespace boss_tutorial_in_game_test
