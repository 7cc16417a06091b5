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
#include "engine/console/DebugConsole.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "fight/BossfightScreenViews.h"
#include "engine/scene/RectTransform.h"
#include "features/tutorial/TutorialCheats.h"
#include "engine/ui/RectTransformUtility.h"
#include "goals/quests/QuestManager.h"
#include "goals/quests/QuestScreenView.h"
#include "hud/drawers/QuestDrawerView.h"
#include "ui/IViewProvider.h"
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
  // Whether the cover's hole lies over the screen point.
  static bool LitAt(engine::Vector2 point) {
    InvertedMaskBlocks* blocks = CoverBlocks();
    return blocks && blocks->_currentMask &&
           engine::ui::RectTransformUtility::RectangleContainsScreenPoint(*blocks->_currentMask, point, nullptr);
  }
  // The middle of the cover's hole on the screen.
  static engine::Vector2 LitPoint() {
    InvertedMaskBlocks* blocks = CoverBlocks();
    if (!blocks || !blocks->_currentMask) return {};
    const engine::RectTransform& hole = *blocks->_currentMask;
    const engine::Vector2 centre = hole.rect().center();
    return engine::ui::RectTransformUtility::WorldToScreenPoint(nullptr, hole.TransformPoint({centre.x, centre.y, 0}));
  }

  // The second launch of that player, the consent agreed on the board.
  std::unique_ptr<testing_support::Harness> BootTheFirstDistrictsPlayer(const engine::LogCapture& log) {
    {
      auto first = Boot(start);
      const auto tutorials = Service<ITutorialStorage>();
      EXPECT_TRUE(tutorials);
      tutorials->RemoveTutorialFromHistory("BossFight");
      tutorials->RemoveTutorialFromHistory("NextMap");
      // The hero was chosen on the first day, and the gang's first member joined for its shards.
      Service<IHeroStorage>()->SetHeroCharacter(0);
      const auto console = Service<engine::console::DebugConsole>();
      EXPECT_TRUE(console && console->Execute("dromak_shards 1 1000").ok && console->Execute("dromak_summon 1").ok);
      Quit(*first);
    }
    auto h = Boot(start);
    consentAnswered_ = false;
    EXPECT_TRUE(h->PumpRealTime(
        [&] {
          AnswerConsent(*h);
          h->RunFrames(1);
          return consentAnswered_ && !ModalPopupInput::Shown();
        },
        60))
        << log.Dump();
    return h;
  }
  // With the hero chosen the consent popup asks once the board is up; the player agrees.
  void AnswerConsent(testing_support::Harness& h) {
    if (!ModalPopupInput::Shown() || !ModalPopupInput::Settled()) return;
    ObservedButton* agree = ModalPopupInput::Button(ModalPopupInput::Which::Ok);
    if (!agree || !agree->gameObject().activeInHierarchy())
      agree = ModalPopupInput::Button(ModalPopupInput::Which::Confirm);
    if (!agree || !agree->gameObject().activeInHierarchy()) return;
    Tap(h, ScreenPointOf(*agree));
    consentAnswered_ = true;
  }
  // The quest that leads on starts: the district is finished and its widget shows.
  void FinishTheFirstDistrict(testing_support::Harness& h, const engine::LogCapture& log) {
    GameUI* hud = GameUI::inst();
    ASSERT_TRUE(QuestManager::inst() && hud);
    QuestManager::inst()->ForceStartQuest("Q_0_09");
    ASSERT_TRUE(h.PumpRealTime(
        [&] {
          TapThroughDialogues(h);
          AnswerConsent(h);
          return hud->nextDistrictActiveView && hud->nextDistrictActiveView->gameObject().activeInHierarchy() &&
                 !hud->nextDistrictActiveView->IsLocked() && hud->state == EGameUIState::Vovurido;
        },
        60))
        << log.Dump();
    h.RunFor(1);
  }
  // The player takes the next-district widget, the completion screen and the world map's travel to the
  // second district.
  void TravelToTheSecondDistrict(testing_support::Harness& h, const engine::LogCapture& log) {
    FinishTheFirstDistrict(h, log);
    if (HasFatalFailure()) return;
    const auto districts = Service<IDistrictsStorage>();
    GameUI* hud = GameUI::inst();
    Tap(h, ScreenPointOf(*hud->nextDistrictActiveView->ObservedButton()));
    const auto completion = Service<IAreaCompletionScreenController>();
    ASSERT_TRUE(h.PumpRealTime([&] { return completion->IsVisible(); }, 30)) << log.Dump();
    AreaCompletionScreen* screen = dynamic_cast<AreaCompletionScreenController&>(*completion).View();
    ASSERT_NE(screen, nullptr);
    h.RunFor(1.5);
    Tap(h, ScreenPointOf(*screen->_tapListener));
    ASSERT_TRUE(h.RunUntil([&] { return screen->_window->gameObject().activeSelf(); }, 200));
    h.RunFor(0.5);
    Tap(h, ScreenPointOf(*screen->_yesButton));
    ASSERT_TRUE(h.PumpRealTime([&] { return districts->DistrictIndex() == 1; }, 90)) << log.Dump();
  }
  // Reads each dialogue until a tutorial step waits for a tap on `place`; answers whether one does.
  bool ReadUntilAwaited(testing_support::Harness& h, const std::string& place, double seconds = 120) {
    return h.PumpRealTime(
        [&] {
          if (TutorialButtonFocusController::AwaitedPlace() == place) return true;
          TapThroughDialogues(h);
          AnswerConsent(h);
          h.RunFrames(1);
          return false;
        },
        seconds);
  }
  // The second district's boss widget, lit by the boss tutorial, taken by a tap.
  void TakeTheLitBossWidget(testing_support::Harness& h, const engine::LogCapture& log) {
    const auto districts = Service<IDistrictsStorage>();
    GameUI* hud = GameUI::inst();
    ASSERT_TRUE(ReadUntilAwaited(h, "Bossfight")) << log.Dump();
    EXPECT_TRUE(districts->ReadyToStartBossFight()) << "the district's boss quest opened its boss fight";
    EXPECT_TRUE(log.ContainsPart("START tutorial=BossFight index=1/6 id=BossFight_1 action=ShowDialogue "
                                 "target=None payload=boss_1_start"))
        << log.Dump();
    SlotWidgetView* boss = hud->BossWidget();
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->gameObject().activeInHierarchy());
    EXPECT_FALSE(boss->IsLocked());
    const engine::Vector2 widget = ScreenPointOf(*boss->ObservedButton());
    // The cover's hole settles over the lit control within a moment of its step's start.
  EXPECT_TRUE(h.RunUntil([&] { return LitAt(widget); }, 60)) << "the cover's hole lies over the boss widget";
    h.RunFor(1);
    Tap(h, widget);
    ASSERT_TRUE(h.RunUntil([&] { return log.ContainsPart("END tutorial=BossFight id=BossFight_2 result=ok"); }, 600))
        << "the lit widget takes the tap\n"
        << log.Dump();
  }

  // The boss tutorial goes on from the taken boss widget: the player goes on the boss's screen, takes the
  // fight screen's lit controls, and the fight is won; the boss quest completes.
  void WinTheBossFightByTheTutorial(testing_support::Harness& h, const engine::LogCapture& log) {
    // The boss's screen asks whether to fight now; the player goes.
    BossfightScreenViews* bossScreen = nullptr;
    ASSERT_TRUE(h.PumpRealTime(
        [&] {
          for (BossfightScreenViews* view : engine::Object::FindObjectsOfType<BossfightScreenViews>(false))
            if (view->gameObject().activeInHierarchy()) bossScreen = view;
          return bossScreen && bossScreen->goButton && bossScreen->goButton->gameObject().activeInHierarchy();
        },
        30))
        << log.Dump();
    h.RunFor(1);
    Tap(h, *bossScreen->goButton);

    // The fight screen's steps: each lit control is tapped at the hole's middle.
    for (const char* place : {"PickFighter/1", "StartFight"}) {
      ASSERT_TRUE(ReadUntilAwaited(h, place, 60)) << place << "\n" << log.Dump();
      h.RunFor(0.5);
      Tap(h, LitPoint());
      ASSERT_TRUE(h.PumpRealTime([&] { return TutorialButtonFocusController::AwaitedPlace() != place; }, 10))
          << place << " takes the lit tap\n"
          << log.Dump();
    }
    ASSERT_TRUE(h.PumpRealTime([] { return Game::inst->IsFightRunning(); }, 30)) << log.Dump();
    h.RunFor(1);
    // The fight is won from the console, as a tester wins it.
    const auto console = Service<engine::console::DebugConsole>();
    ASSERT_TRUE(console && console->Execute("fight_v").ok) << log.Dump();

    // The won fight ends the boss tutorial and completes the boss quest.
    ASSERT_TRUE(h.PumpRealTime([&] { return log.ContainsPart("[QuestManager]: quest Q_1_02 has been completed!"); }, 30))
        << log.Dump();
  }

 private:
  bool consentAnswered_ = false;
};

// The first district's last quest leads on; the player takes the next-district widget, the completion
// screen and the world map's travel to the second district. There the district's boss quest opens the boss
// fight, and once its dialogue is read the boss tutorial lights the boss widget, which takes the tap. The
// window of the quest that led here, which the arrival opens by itself, stays off the running tutorial.
TEST_F(BossTutorialInGameTest, ArrivingInTheSecondDistrictTheBossTutorialLightsTheBossWidget) {
  engine::LogCapture log;
  auto h = BootTheFirstDistrictsPlayer(log);
  ASSERT_FALSE(HasFatalFailure());
  TravelToTheSecondDistrict(*h, log);
  ASSERT_FALSE(HasFatalFailure());
  TakeTheLitBossWidget(*h, log);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FALSE(log.ContainsPart("[TutorialController] Step failed")) << log.Dump();
  std::size_t misses = 0;
  for (const std::string& line : log.Lines())
    if (line.find("Bossfight target not found") != std::string::npos) ++misses;
  EXPECT_LE(misses, 1u) << "a widget still on its way is waited for, named once\n" << log.Dump();
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
  Quit(*h);
}

// The boss tutorial goes on into the boss fight: the boss's offer screen takes the player's go, the fight
// screen lights the gang's first member to pick and then the start, each taking its tap, and the won fight
// ends the tutorial and completes the district's boss quest.
TEST_F(BossTutorialInGameTest, TheBossTutorialLeadsThroughTheOfferAndTheFightScreenToTheWonBossFight) {
  engine::LogCapture log;
  auto h = BootTheFirstDistrictsPlayer(log);
  ASSERT_FALSE(HasFatalFailure());
  TravelToTheSecondDistrict(*h, log);
  ASSERT_FALSE(HasFatalFailure());
  TakeTheLitBossWidget(*h, log);
  ASSERT_FALSE(HasFatalFailure());

  WinTheBossFightByTheTutorial(*h, log);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(log.ContainsPart("END tutorial=BossFight id=BossFight_6 result=ok")) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("[TutorialController] Tutorial completed: BossFight")) << log.Dump();
  EXPECT_FALSE(log.ContainsPart("[TutorialController] Step failed")) << log.Dump();
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
  Quit(*h);
}

// Played on from the won boss fight of the second district: the boss quest's completion leads to the quest
// to reach the next district, whose tutorial lights the next-district widget once the player has closed
// whatever the completion put over it; the widget takes the tap and the tutorial ends.
TEST_F(BossTutorialInGameTest, TheWonBossFightLeadsToTheNextDistrictTutorialLightingItsWidget) {
  engine::LogCapture log;
  auto h = BootTheFirstDistrictsPlayer(log);
  ASSERT_FALSE(HasFatalFailure());
  TravelToTheSecondDistrict(*h, log);
  ASSERT_FALSE(HasFatalFailure());
  TakeTheLitBossWidget(*h, log);
  ASSERT_FALSE(HasFatalFailure());
  WinTheBossFightByTheTutorial(*h, log);
  ASSERT_FALSE(HasFatalFailure());

  // Back on the board the player claims the boss quest from its HUD entry and its window's claim button.
  GameUI* hud = GameUI::inst();
  const auto entry = [hud]() -> QuestDrawerView* {
    for (const auto& drawer : hud->questDrawers)
      if (drawer && drawer->QuestId() == "Q_1_02" && drawer->gameObject().activeInHierarchy()) return drawer.get();
    return nullptr;
  };
  const auto window = []() -> QuestScreenView* {
    QuestScreenView* view = nullptr;
    return Service<IViewProvider>()->TryGet(view) && view->rootIsActive() ? view : nullptr;
  };
  ASSERT_TRUE(h->PumpRealTime(
      [&] {
        TapThroughDialogues(*h);
        h->RunFrames(1);
        return entry() && hud->state == EGameUIState::Vovurido;
      },
      60))
      << log.Dump();
  h->RunFor(1);
  Tap(*h, ScreenPointOf(*entry()->_button));
  ASSERT_TRUE(h->PumpRealTime([&] { return window() && window()->claimRewardButton->gameObject().activeInHierarchy(); }, 30))
      << log.Dump();
  h->RunFor(1);
  Tap(*h, ScreenPointOf(*window()->claimRewardButton));

  // The player reads on and closes the district's completion screen with its X when it comes up.
  const auto completion = Service<IAreaCompletionScreenController>();
  bool closedCompletion = false;
  ASSERT_TRUE(h->PumpRealTime(
      [&] {
        if (TutorialButtonFocusController::AwaitedPlace() == "NextMap" && !completion->IsVisible() &&
            log.ContainsPart("FOCUS tutorial=NextMap id=NextMap_2 target=NextMap"))
          return true;
        TapThroughDialogues(*h);
        AnswerConsent(*h);
        if (completion->IsVisible() && !closedCompletion) {
          AreaCompletionScreen* screen = dynamic_cast<AreaCompletionScreenController&>(*completion).View();
          h->RunFor(1.5);
          Tap(*h, ScreenPointOf(*screen->_tapListener));
          h->RunUntil([&] { return screen->_window->gameObject().activeSelf(); }, 200);
          h->RunFor(0.5);
          Tap(*h, ScreenPointOf(*screen->_closeButton));
          closedCompletion = true;
        }
        h->RunFrames(1);
        return false;
      },
      120))
      << log.Dump();
  h->RunFor(0.5);
  EXPECT_EQ(Service<IDistrictsStorage>()->DistrictIndex(), 1) << "still in the second district";
  EXPECT_TRUE(log.ContainsPart("target=NextMap placeId= found=True buttonActive=True")) << log.Dump();
  ASSERT_TRUE(hud->nextDistrictActiveView);
  const engine::Vector2 widget = ScreenPointOf(*hud->nextDistrictActiveView->ObservedButton());
  EXPECT_TRUE(LitAt(widget)) << "the cover's hole lies over the next-district widget";
  h->RunFor(1);
  Tap(*h, widget);
  ASSERT_TRUE(h->PumpRealTime([&] { return log.ContainsPart("[TutorialController] Tutorial completed: NextMap"); }, 30))
      << log.Dump();
  EXPECT_FALSE(log.ContainsPart("[TutorialController] Step failed")) << log.Dump();
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
  Quit(*h);
}

// The quest to reach the next district starts the next-district tutorial while the district's completion screen
// lies over the next-district widget: the tutorial waits with the cover off until the player closes that screen
// with its X, then lights the widget the player sees (not the HUD's hidden button), takes its tap and ends.
TEST_F(BossTutorialInGameTest, TheNextDistrictTutorialLightsTheNextDistrictWidget) {
  engine::LogCapture log;
  auto h = BootTheFirstDistrictsPlayer(log);
  ASSERT_FALSE(HasFatalFailure());
  FinishTheFirstDistrict(*h, log);
  ASSERT_FALSE(HasFatalFailure());
  GameUI* hud = GameUI::inst();
  QuestManager::inst()->ForceStartQuest("Q_1_03");
  const auto completion = Service<IAreaCompletionScreenController>();
  ASSERT_TRUE(h->PumpRealTime(
      [&] {
        TapThroughDialogues(*h);
        AnswerConsent(*h);
        h->RunFrames(1);
        return completion->IsVisible();
      },
      40))
      << log.Dump();
  EXPECT_TRUE(TutorialButtonFocusController::AwaitedPlace().empty())
      << "nothing is lit under the completion screen";
  AreaCompletionScreen* screen = dynamic_cast<AreaCompletionScreenController&>(*completion).View();
  ASSERT_NE(screen, nullptr);
  h->RunFor(1.5);
  Tap(*h, ScreenPointOf(*screen->_tapListener));
  ASSERT_TRUE(h->RunUntil([&] { return screen->_window->gameObject().activeSelf(); }, 200));
  h->RunFor(0.5);
  Tap(*h, ScreenPointOf(*screen->_closeButton));
  ASSERT_TRUE(ReadUntilAwaited(*h, "NextMap", 40)) << log.Dump();
  EXPECT_FALSE(completion->IsVisible());
  EXPECT_TRUE(log.ContainsPart("target=NextMap placeId= found=True buttonActive=True")) << log.Dump();
  const engine::Vector2 widget = ScreenPointOf(*hud->nextDistrictActiveView->ObservedButton());
  EXPECT_TRUE(h->RunUntil([&] { return LitAt(widget); }, 60)) << "the cover's hole lies over the next-district widget";
  h->RunFor(1);
  Tap(*h, widget);
  ASSERT_TRUE(h->PumpRealTime([&] { return log.ContainsPart("[TutorialController] Tutorial completed: NextMap"); }, 30))
      << log.Dump();
  EXPECT_FALSE(log.ContainsPart("Focus target unavailable")) << log.Dump();
  EXPECT_FALSE(log.ContainsPart("[TutorialController] Step failed")) << log.Dump();
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
  Quit(*h);
}

}  // namespace boss_tutorial_in_game_test
