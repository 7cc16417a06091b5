#include <gtest/gtest.h>

#include <memory>

#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "board/dialogue/DialogueWindow.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "goals/IQuestScreenController.h"
#include "goals/quests/QuestManager.h"
#include "hud/GameUI.h"
#include "ui/EGameUIState.h"
#include "worldmap/IGlobalMapManager.h"
#include "worldmap/districts/IDistrictsStorage.h"

namespace arrival_quest_window_in_game_test {

// The booted game whose quest line leads to the second district; the board arrives there with the camera's
// flight over it.
class ArrivalQuestWindowInGameTest : public BootedGameRuns {};

TEST_F(ArrivalQuestWindowInGameTest, AfterTheFlightOverTheNewDistrictItsQuestWindowOpensOnceNoDialoguePlays) {
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(QuestManager::inst());
  const auto screen = ServiceLocator::Instance()->Get<IQuestScreenController>();
  const auto districts = ServiceLocator::Instance()->Get<IDistrictsStorage>();
  ASSERT_TRUE(screen && districts);
  // The quest whose goal is the second district, started and its dialogue gone through.
  QuestManager::inst()->ForceStartQuest("Q_0_09");
  GameUI* hud = GameUI::inst();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(h->RunUntil(
      [&] {
        TapThroughDialogues(*h);
        return hud->state == EGameUIState::Vovurido && !screen->IsVisible();
      },
      60 * 30))
      << log.Dump();
  IGlobalMapManager::UnlockNextDistinct();

  // The district's content is fetched first, then the board changes with the camera's flight over it, as a
  // travel from the world map changes it.
  engine::Task<bool> loaded = Game::inst->EnsureMapLoadedAsync(1);
  ASSERT_TRUE(h->PumpRealTime([&] { return loaded.IsCompleted(); }, 60)) << log.Dump();
  ASSERT_TRUE(loaded.Result());
  engine::Task<bool> change = Game::inst->ChangeMap(1, true, false);
  ASSERT_TRUE(h->PumpRealTime([&] { return districts->DistrictIndex() == 1; }, 60)) << log.Dump();
  EXPECT_FALSE(screen->IsVisible());

  // The window waits for the camera's flight and for every dialogue over the board; it is never shown
  // while one plays.
  bool shownOverADialogue = false;
  const bool shown = h->RunUntil(
      [&] {
        const DialogueWindow* dialogue = DialogueWindow::Current();
        const bool talking = dialogue && dialogue->IsInDialogue();
        if (screen->IsVisible() && talking) shownOverADialogue = true;
        if (talking) TapThroughDialogues(*h);
        return screen->IsVisible();
      },
      60 * 60);
  ASSERT_TRUE(shown) << log.Dump();
  EXPECT_FALSE(shownOverADialogue);
  Quit(*h);
}

}  // namespace arrival_quest_window_in_game_test
