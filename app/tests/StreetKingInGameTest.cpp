#include <gtest/gtest.h>

#include <string>

#include "app/tests/BoardFightsByPlay.h"
#include "app/tests/BootedGameRuns.h"
#include "app/tests/BoardFightSteps.h"
#include "board/Game.h"
#include "board/IHeroStorage.h"
#include "core/MEvent.h"
#include "core/ObjectRegistry.h"
#include "core/ServiceLocator.h"
#include "core/playevents/PlayEvent.h"
#include "economy/presentation/FightEndSubview.h"
#include "economy/presentation/FightEndWindowView.h"
#include "economy/presentation/FightPopup.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "features/streetking/IStreetKingEventController.h"
#include "fight/FightManager.h"
#include "fight/presentation/FightUIView.h"
#include "ui/IViewProvider.h"
#include "ui/MButton.h"

namespace street_king_in_game_test {

// The whole game, booted headless on the shipped data: the league runs from the first launch on the
// calendar's endless period and counts the enemies each fight defeats.
class StreetKingInGameTest : public BootedGameRuns {
 protected:
  static void DefeatEnemy() {
    PlayEvent_EnemyDefeat defeat;
    defeat.defeatedCount = 1;
    MEvent::Trigger(defeat);
  }
};

// A fresh start opens the league's run with its nine rivals enabled; in a fight two defeated enemies are
// two points, and the end window says "+2"; the next fight counts from zero.
TEST_F(StreetKingInGameTest, AFreshStartOpensTheLeagueAndAFightsDefeatsScoreInTheEndWindow) {
  engine::LogCapture log;
  {
    auto h = Boot(start);
    h->RunFor(1.0);
    Quit(*h);
  }
  const engine::Json league = ReadSave("StreetKingEventModel");
  EXPECT_EQ(league["ActiveEventId"], "street_king");
  ASSERT_EQ(league["BotIds"].size(), 9u) << engine::json::Write(league);
  const engine::Json bots = ReadSave("BotsModel");
  for (const auto& id : league["BotIds"]) {
    const auto& bot = bots["ActiveBotsById"][id.get<std::string>()];
    EXPECT_EQ(bot["EventId"], "street_king");
    EXPECT_EQ(bot["IsEnabled"], true);
  }

  auto h = Boot(start.AddMinutes(5));
  const auto league2 = Service<IStreetKingEventController>();
  ASSERT_TRUE(league2 && league2->IsScoringActive());
  Service<IHeroStorage>()->SetHeroCharacter(0);
  // The choice opens the consent on the board, whose popup takes the taps until it is answered.
  ASSERT_TRUE(board_fights_by_play::AgreeToConsent(*h)) << log.Dump();
  board_fight_steps::FightScreen fight;
  ASSERT_TRUE(board_fight_steps::OpenBoardFight(*h, fight)) << log.Dump();
  EXPECT_EQ(league2->GetPointsEarnedThisFight(), 0) << "the intro starts the fight's count";
  board_fight_steps::PickTheHeroAndStart(*h, fight);
  DefeatEnemy();
  DefeatEnemy();
  EXPECT_EQ(league2->GetPointsEarnedThisFight(), 2);
  FightUIView::inst->winFightButton->OnClickEvent.Invoke();
  FightEndWindowView* window = nullptr;
  ASSERT_TRUE(h->RunUntil([&window] { return (window = board_fight_steps::ShownEndWindow()) != nullptr; }, 60 * 30)) << log.Dump();
  ASSERT_TRUE(h->RunUntil([window] { return window->streetKingPointsBanner->activeSelf(); }, 60 * 10))
      << log.Dump();
  EXPECT_EQ(window->streetKingPointsText->text(), "+2");
  ASSERT_TRUE(h->RunUntil([] { return Game::gameMode == GameMode::Vovurido && !Game::inst->IsFightRunning(); },
                          60 * 30))
      << log.Dump();
  Quit(*h);
  EXPECT_EQ(ReadSave("StreetKingEventModel")["RunPoints"], 2);
}

}  // namespace street_king_in_game_test
