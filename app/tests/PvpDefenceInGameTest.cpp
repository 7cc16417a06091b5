#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/tests/BoardFightsByPlay.h"
#include "app/tests/BootedGameRuns.h"
#include "app/tests/PvpScreenRuns.h"
#include "board/Game.h"
#include "board/IHeroStorage.h"
#include "core/MFormat.h"
#include "core/ObjectRegistry.h"
#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "features/liveops/pvp/IPvpControllers.h"
#include "features/liveops/pvp/IPvpStorages.h"
#include "features/liveops/pvp/PvpWidgetController.h"
#include "features/liveops/pvp/ui/PvpPopupViews.h"
#include "features/liveops/pvp/ui/PvpScreenView.h"
#include "fight/FightManager.h"
#include "fight/presentation/FightDefenceModeView.h"
#include "fight/presentation/FightHudSideView.h"
#include "fight/presentation/FightUIView.h"
#include "ui/MButton.h"

namespace pvp_defence_in_game_test {

class PvpDefenceInGameTest : public BootedGameRuns {};

// The shipped season runs for good, so neither its button nor its screen shows a run timer. The screen's
// defence button opens the fight scene's picker for the defence, with no enemy and no fight to start; the hero
// placed and saved, the board comes back with the screen on its Fight tab reading the new defence power, and
// the squad is in the season's save.
TEST_F(PvpDefenceInGameTest, TheDefenceButtonArrangesTheSquadThatTheScreenAndTheSaveRead) {
  engine::LogCapture log;
  {
    auto h = Boot(start);
    const auto widget = Service<PvpWidgetController>();
    ASSERT_TRUE(h->RunUntil([&] { return widget->View() && widget->View()->IsVisible(); }, 60 * 30)) << log.Dump();
    PvpWidgetView* button = widget->View();
    ASSERT_TRUE(button->timerRoot);
    EXPECT_FALSE(button->timerRoot->activeSelf()) << "a season without an end counts nothing down";
    button->button->onClick.Invoke();
    ASSERT_TRUE(pvp_screen_runs::RunUntilScreenShows(*h)) << log.Dump();
    PvpScreenView* screen = pvp_screen_runs::Screen()->View();
    ASSERT_TRUE(screen->timerRoot);
    EXPECT_FALSE(screen->timerRoot->activeSelf());
    EXPECT_EQ(screen->defencePowerText->text(), MFormat::Quantity(0)) << "the season starts without a defence";

    Service<IHeroStorage>()->SetHeroCharacter(0);
    // The choice opens the consent on the board, whose popup takes the taps until it is answered.
    ASSERT_TRUE(board_fights_by_play::AgreeToConsent(*h)) << log.Dump();
    ASSERT_FALSE(screen->defenceButtons.empty());
    screen->defenceButtons[0]->onClick.Invoke();
    EXPECT_FALSE(pvp_screen_runs::Screen()->IsOpen()) << "the set-up closes the screen";
    ASSERT_TRUE(h->RunUntil(
        [] {
          FightUIView* view = FightUIView::inst.get();
          return Game::gameMode == GameMode::Fight && FightManager::inst && view && view->IsDefenceSetUp() &&
                 view->_defenceMode && view->_defenceMode->IsActive();
        },
        60 * 120))
        << log.Dump();
    FightUIView* view = FightUIView::inst.get();
    EXPECT_FALSE(view->startFightButton->gameObject().activeSelf()) << "no fight to start";
    EXPECT_FALSE(view->EnemyHud()->gameObject().activeSelf()) << "no enemy";
    EXPECT_EQ(FightManager::inst->enemiesCount, 0);
    MButton_Click* heroCard = nullptr;
    ASSERT_TRUE(h->PumpRealTime(
        [&] { return ObjectRegistry::TryGetObject("fight_dromak_-1", heroCard) && heroCard; }, 30))
        << log.Dump();
    MButton_Click* save = view->_defenceMode->_saveExitButton.get();
    EXPECT_FALSE(save->interactable) << "nothing to save yet";
    heroCard->OnClickEvent.Invoke();
    h->RunFrames(2);
    ASSERT_TRUE(save->interactable);
    save->OnClickEvent.Invoke();

    ASSERT_TRUE(pvp_screen_runs::RunUntilScreenShows(*h)) << log.Dump();
    EXPECT_NE(Game::gameMode, GameMode::Fight);
    EXPECT_FALSE(Game::inst->IsFightRunning());
    EXPECT_EQ(screen->SelectedTab(), EPvpScreenTab::Fight);
    EXPECT_EQ(Service<IPvpSquadStorage>()->GetSquad(EFightType::PvpDefence), std::vector<std::int32_t>{-1});
    const std::int32_t edps = Service<IPvpDefencePower>()->Edps();
    EXPECT_GT(edps, 0);
    EXPECT_EQ(screen->defencePowerText->text(), MFormat::Quantity(edps));
    EXPECT_TRUE(Service<IPvpSquadStorage>()->GetSquad(EFightType::Pvp).empty()) << "the attack squad stays";
    pvp_screen_runs::TapClose(*h);
    Quit(*h);
  }
  const engine::Json saved = ReadSave("PvpEventModel");
  EXPECT_EQ(saved["DefenceSquad"], engine::Json::parse("[-1]"));
}

}  // namespace pvp_defence_in_game_test
