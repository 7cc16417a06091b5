#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/BoardWalkSteps.h"
#include "app/tests/BootedGameRuns.h"
#include "board/EHeroState.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTile_Chance.h"
#include "board/events/GameEventScreen.h"
#include "core/ITimeProvider.h"
#include "core/ServiceLocator.h"
#include "engine/Enum.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "features/minigames/IMinigameHubController.h"
#include "features/minigames/IMinigameTicketsController.h"
#include "features/minigames/MiniGamesHudUiView.h"
#include "features/minigames/fortunewheel/NewFortuneWheelView.h"
#include "hud/GameUI.h"
#include "ui/IViewProvider.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"
#include "ui/widgetslots/SlotWidgetView.h"

namespace minigames_in_game_test {

// The whole game over the shipped data: the hub's widget in the HUD, the chance tiles dealt at each lap of
// the hero sent round with "map_goto", and the tickets on the game clock, saved with the economy.
class MinigamesInGameTest : public BootedGameRuns {
 protected:
  // Sends the hero to `id` and runs until it stands there, answering any board event screen on the way.
  static void GoTo(testing_support::Harness& h, const std::string& id) {
    ASSERT_TRUE(board_walk_steps::WalkTo(h, id));
    h.RunFor(0.5);
  }

  // Each chance tile's look as text: "C" plain, else its mini-game.
  static std::map<std::string, std::string> Looks() {
    std::map<std::string, std::string> looks;
    for (MapTile_Chance* tile : board_walk_steps::ChanceTiles())
      looks[tile->tileID] = tile->ChanceState() == EChanceTileState::Minigame
                                ? engine::Enum::ToString(tile->MinigameType())
                                : std::string("C");
    return looks;
  }

  static NewFortuneWheelView* Wheel() {
    const auto views = engine::Object::FindObjectsOfType<NewFortuneWheelView>(true);
    return views.empty() ? nullptr : views.front();
  }

  static SlotWidgetView* Widget() {
    for (SlotWidgetView* view : engine::Object::FindObjectsOfType<SlotWidgetView>(true))
      if (view->gameObject().name().find("Minigames") != std::string::npos) return view;
    return nullptr;
  }
};

// The very first start: the widget stands in the HUD with the first-entry ticket and the 8 h to the next
// one; each lap deals the chance tiles anew, only the wheel among the shipped weights, with its icon; the
// the wheel's tile opens the wheel with its free ticket; the looks outlast a restart; 8 h later one more
// ticket is in the economy's save.
TEST_F(MinigamesInGameTest, TheWidgetShowsTheTicketsTheLapsDealTheWheelAndTimeRegeneratesATicket) {
  engine::LogCapture log;
  std::map<std::string, std::string> dealt;
  {
    auto h = Boot(start);
    // No rewarded ad, so a prize is not offered for one and the result shows at once.
    RewardedAdsOff adsOff;
    auto tickets = ServiceLocator::Instance()->Get<IMinigameTicketsController>();
    ASSERT_TRUE(tickets);
    ASSERT_TRUE(h->RunUntil([] { return Widget() && Widget()->gameObject().activeInHierarchy(); }, 600))
        << log.Dump();
    h->RunFor(1.1);
    SlotWidgetView* widget = Widget();
    EXPECT_EQ(tickets->GetTickets(), 1);
    EXPECT_EQ(widget->_counterText->text(), "1");
    ASSERT_TRUE(widget->_timerRoot->activeSelf());
    const engine::TimeSpan due = tickets->GetTimeUntilNextTicket();
    EXPECT_GT(due, engine::TimeSpan::FromHours(7.99));
    EXPECT_LE(due, engine::TimeSpan::FromHours(8));
    EXPECT_EQ(widget->_timerText->text(), ServiceLocator::Instance()->Get<ITimeProvider>()->FormatTimerString(due));
    // The HUD's GAMES button carries the same count and time, written by the mini-games menu.
    const GameUI* hud = GameUI::inst();
    ASSERT_TRUE(hud && hud->MinigameTicketsCountText && hud->MinigameTicketsTimer);
    EXPECT_EQ(hud->MinigameTicketsCountText->text(), "1");
    EXPECT_TRUE(hud->MinigameTicketsTimerHolder->activeSelf());
    EXPECT_EQ(hud->MinigameTicketsTimer->text(), widget->_timerText->text());

    ASSERT_GE(board_walk_steps::ChanceTiles().size(), 2u);
    int laps = 0;
    const auto lapToken = Game::inst->OnLapCompletedEvent.Subscribe([&] { ++laps; });
    const auto wheel = engine::Sprites::Get("tile_icon_fortune_wheel");
    // Lottery tiles, which the shipped weights never deal, show that each lap deals every tile anew.
    for (MapTile_Chance* tile : board_walk_steps::ChanceTiles()) tile->ChangeToMinigame(EMinigameType::Lottery);
    for (int lap = 0; lap < 3; ++lap) {
      SCOPED_TRACE(lap);
      GoTo(*h, "E1_01");
      GoTo(*h, "T1_02");
      for (MapTile_Chance* tile : board_walk_steps::ChanceTiles()) {
        if (tile->ChanceState() != EChanceTileState::Minigame) continue;
        EXPECT_EQ(tile->MinigameType(), EMinigameType::FortuneWheel) << "the only shipped weight is the wheel's";
        EXPECT_EQ(tile->icon->sprite(), wheel) << tile->tileID;
      }
    }
    Game::inst->OnLapCompletedEvent.Unsubscribe(lapToken);
    EXPECT_EQ(laps, 3);
    dealt = Looks();

    // A chance tile that shows a mini-game opens it for free: the wheel comes with the ticket it will spend,
    // and closing it unplayed keeps that ticket.
    MapTile_Chance* first = board_walk_steps::ChanceTiles().front();
    first->ChangeToMinigame(EMinigameType::FortuneWheel);
    dealt[first->tileID] = "FortuneWheel";
    GoTo(*h, first->tileID);
    // The wheel's first open plays its dialogue, which the player taps through.
    const auto wheelShown = [] { return Wheel() && Wheel()->CloseButton->gameObject().activeInHierarchy(); };
    const auto inDialogue = [] { return DialogueWindow::Current() && DialogueWindow::Current()->IsInDialogue(); };
    ASSERT_TRUE(h->RunUntil([&] { return inDialogue() || wheelShown(); }, 600)) << log.Dump();
    TapThroughDialogues(*h);
    ASSERT_TRUE(h->RunUntil(wheelShown, 600)) << log.Dump();
    EXPECT_EQ(tickets->GetTickets(), 2);
    Wheel()->CloseButton->Clicked.Raise();
    h->RunFrames(5);
    EXPECT_FALSE(Wheel()->gameObject().activeSelf());
    EXPECT_EQ(tickets->GetTickets(), 2);

    // Eight hours of play pay the next ticket.
    h->SetStep(30);
    h->RunFor(8 * 3600.0);
    h->SetStep(1.0 / 60);
    h->RunFor(1.1);
    EXPECT_EQ(tickets->GetTickets(), 3);
    EXPECT_EQ(Widget()->_counterText->text(), "3");
    h->RunFor(2);
    Quit(*h);
  }
  const engine::Json economy = ReadSave("EconomyModel");
  EXPECT_EQ(economy["Currencies"]["dict"]["MinigameHubTickets"]["amount"], 3) << engine::json::Write(economy);

  auto h = Boot(start.AddHours(9));
  // No rewarded ad, so a prize is not offered for one and the result shows at once.
  RewardedAdsOff adsOff;
  EXPECT_EQ(Looks(), dealt) << "the chance tiles keep their looks across a restart";
  Quit(*h);
}

// The GAMES button of the HUD's right column opens the mini-games menu as the hub's widget does, and the
// menu's close gives the board back with the tile panel.
TEST_F(MinigamesInGameTest, TheHudsGamesButtonOpensTheMiniGamesMenu) {
  engine::LogCapture log;
  auto h = Boot(start);
  // No rewarded ad, so a prize is not offered for one and the result shows at once.
  RewardedAdsOff adsOff;
  ASSERT_TRUE(h->RunUntil([] { return Widget() && Widget()->gameObject().activeInHierarchy(); }, 600)) << log.Dump();
  h->RunFor(1);
  GameUI* hud = GameUI::inst();
  ASSERT_TRUE(hud && hud->MinigamesButton);
  ASSERT_TRUE(hud->MinigamesButton->gameObject().activeInHierarchy());
  EXPECT_TRUE(hud->MinigamesButton->interactable());
  const auto hub = ServiceLocator::Instance()->Get<IMinigameHubController>();
  ASSERT_TRUE(hub);
  EXPECT_FALSE(hub->IsMenuOpen());

  Tap(*h, *hud->MinigamesButton);
  ASSERT_TRUE(h->RunUntil([&] { return hub->IsMenuOpen(); }, 600)) << log.Dump();
  h->RunFor(0.5);
  const auto menus = engine::Object::FindObjectsOfType<MiniGamesHudUiView>(true);
  ASSERT_EQ(menus.size(), 1u);
  MiniGamesHudUiView& menu = *menus.front();
  EXPECT_TRUE(menu.gameObject().activeInHierarchy());
  // The menu's header tells the count and the time to the next ticket, as the widget and the HUD's GAMES
  // button do, in its own texts.
  ASSERT_TRUE(menu.MinigameTicketsTimer && menu.MinigameTicketsCountText);
  EXPECT_TRUE(menu.MinigameTicketsTimer->transform().IsChildOf(menu.transform()));
  EXPECT_TRUE(menu.MinigameTicketsCountText->transform().IsChildOf(menu.transform()));
  EXPECT_TRUE(menu.MinigameTicketsTimer->gameObject().activeInHierarchy());
  EXPECT_FALSE(Widget()->_timerText->text().empty());
  EXPECT_EQ(menu.MinigameTicketsTimer->text(), Widget()->_timerText->text());
  EXPECT_EQ(menu.MinigameTicketsTimer->text(), hud->MinigameTicketsTimer->text());
  EXPECT_EQ(menu.MinigameTicketsCountText->text(), "1");

  ASSERT_TRUE(menu._closeButton);
  Tap(*h, *menu._closeButton);
  h->RunFor(1);
  EXPECT_FALSE(hub->IsMenuOpen());
  EXPECT_FALSE(menu.gameObject().activeSelf());
  Quit(*h);
}

}  // namespace minigames_in_game_test
