#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/BoardFightsByPlay.h"
#include "app/tests/BootedGameRuns.h"
#include "app/tests/BoardFightSteps.h"
#include "board/IHeroStorage.h"
#include "board/MapBehaviour.h"
#include "board/MapTile_Kiosk.h"
#include "characters/FightDromakCardDrawer.h"
#include "core/ObjectRegistry.h"
#include "core/ServiceLocator.h"
#include "economy/presentation/ComplexItemView.h"
#include "economy/presentation/FightEndSubview.h"
#include "economy/presentation/FightEndWindowView.h"
#include "economy/presentation/FightPopup.h"
#include "economy/currency/Economy.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/console/DebugConsole.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "fight/FightManager.h"
#include "fight/IFightUIController.h"
#include "fight/presentation/FightUIView.h"
#include "startup/foundation/IScenesController.h"
#include "ui/IViewProvider.h"
#include "ui/MButton.h"

namespace fight_end_in_game_test {

// The whole game, booted headless on the shipped data: a fight won with a tap at the tester button ends in
// the result popup's end window, and the fight content goes 20 s after the board is back.
class FightEndInGameTest : public BootedGameRuns {
 protected:
};

TEST_F(FightEndInGameTest, AWonFightShowsTheEndWindowAndItsContentIsReleasedTwentySecondsAfterTheBoardIsBack) {
  engine::LogCapture log;
  std::vector<std::int32_t> drawnCards;
  std::string titleAtEnd;
  std::size_t rewardTiles = 0;
  bool readyAfterRelease = true;
  double sceneClosedAt = -1;
  {
    auto h = Boot(start);
    auto* locator = ServiceLocator::Instance();
    locator->Get<IHeroStorage>()->SetHeroCharacter(0);
    // The choice opens the consent on the board, whose popup takes the taps until it is answered.
    ASSERT_TRUE(board_fights_by_play::AgreeToConsent(*h)) << log.Dump();
    const auto console = locator->Get<engine::console::DebugConsole>();
    // Owned kiosks with a sales step make the won attack's trophy worth something, so it has rewards.
    ASSERT_TRUE(console->Execute("kiosks_unlock_all").ok);
    for (MapTile_Kiosk* kiosk : Game::inst->map->GetTiles<MapTile_Kiosk>(ETileType::Trade))
      if (kiosk->UpgradableStatValues().empty()) kiosk->SetUpgradableStatValue(EStatType::Sales, 1);
    // The 20 s count from the moment the board comes back, under the result popup.
    locator->Get<IScenesController>()->OnFightSceneDeactivated.Subscribe(
        [&sceneClosedAt] { sceneClosedAt = engine::Time::realtimeSinceStartupAsDouble(); });
    // The player picks the hero's card, starts, and wins at once with the tester button.
    board_fight_steps::FightScreen fight;
    ASSERT_TRUE(board_fight_steps::OpenBoardFight(*h, fight)) << log.Dump();
    board_fight_steps::PickTheHeroAndStart(*h, fight);
    FightUIView* screen = FightUIView::inst.get();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->winFightButton && screen->winFightButton->gameObject().activeInHierarchy())
        << "the tester buttons of a developer build";
    const std::int32_t roublesBefore = Economy::Get(EItemType::RUB).amount;
    ASSERT_TRUE(TapControlOnceUncovered(*h, *screen->winFightButton)) << log.Dump();

    FightEndWindowView* window = nullptr;
    ASSERT_TRUE(h->RunUntil([&window] { return (window = board_fight_steps::ShownEndWindow()) != nullptr; }, 60 * 30)) << log.Dump();
    for (const auto& drawer : window->Drawers()) drawnCards.push_back(drawer->Card().ID);
    // The story ends in the rewards of the won attack.
    ASSERT_TRUE(h->RunUntil([window] { return window->complexItemView->gameObject().activeInHierarchy(); },
                            60 * 10))
        << log.Dump();
    h->RunFor(0.6);
    titleAtEnd = window->mainTitle->text();
    rewardTiles = window->complexItemView->ItemTransforms().size();

    ASSERT_TRUE(h->RunUntil([] { return Game::gameMode == GameMode::Vovurido && !Game::inst->IsFightRunning(); },
                            60 * 30))
        << log.Dump();
    ASSERT_GT(sceneClosedAt, 0);
    ASSERT_TRUE(h->RunUntil(
        [sceneClosedAt] { return engine::Time::realtimeSinceStartupAsDouble() >= sceneClosedAt + 19.5; }, 60 * 30));
    EXPECT_FALSE(log.ContainsPart("[FightUnload] Released fight resources")) << "not before 20 s";
    // The trophy, paid two seconds after the board is back, writes its grant's line as every reward does.
    const std::int32_t trophy = Economy::Get(EItemType::RUB).amount - roublesBefore;
    EXPECT_GT(trophy, 0);
    EXPECT_TRUE(log.ContainsPart("[Reward]: RUB +" + std::to_string(trophy) + " Trophy Fight/")) << log.Dump();
    h->RunFor(1);
    readyAfterRelease = locator->Get<IFightUIController>()->IsReady();
    Quit(*h);
  }
  EXPECT_EQ(drawnCards, std::vector<std::int32_t>{-1}) << "the hero's card fought";
  EXPECT_EQ(titleAtEnd, "REWARDS");
  EXPECT_GT(rewardTiles, 0u);
  EXPECT_TRUE(log.ContainsPart("[FightUnload] Released fight resources: [feature_fight, fighters_common, L0_back_fight]"))
      << log.Dump();
  EXPECT_FALSE(readyAfterRelease) << "the fight screen waits for the next fight's content";
}

}  // namespace fight_end_in_game_test
