#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "board/EHeroState.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "core/ServiceLocator.h"
#include "engine/console/DebugConsole.h"
#include "engine/json/Json.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "economy/currency/Economy.h"
#include "features/liveops/bots/IBotsController.h"
#include "features/liveops/pvp/IPvpControllers.h"
#include "features/liveops/pvp/PvpScreenUIController.h"
#include "board/IBoardHud.h"
#include "features/liveops/ratrace/IRatRaceStorage.h"
#include "features/liveops/ratrace/IRatRaceWindowShowCondition.h"
#include "hud/GameUI.h"
#include "features/liveops/ratrace/RatRaceAutoShow.h"
#include "features/liveops/ratrace/RatRaceWidgetController.h"
#include "features/liveops/ratrace/RatRaceWindowController.h"
#include "features/liveops/ratrace/ui/RatRaceRewardWindowView.h"
#include "features/liveops/ratrace/ui/RatRaceUiRootView.h"
#include "features/liveops/ratrace/ui/RatRaceWelcomeWindowView.h"
#include "features/liveops/ratrace/ui/RatRaceWidgetView.h"
#include "features/liveops/ratrace/ui/RatRaceWindowView.h"
#include "ui/IViewProvider.h"
#include "ui/popupqueue/IPopupQueueController.h"
#include "ui/popupqueue/IPopupQueueCooldownStorage.h"
#include "ui/tutorial/ITooltipController.h"

namespace rat_race_windows_in_game_test {

// The race's windows in the running game over the shipped tables: "rat_race" in the endless "rr_main"
// period, its first stage "rr_s1" a race to 60 at 2 points a tile, paying "RUB:800" for a win. The popup
// queue shows the welcome from the second launch on, once nothing of a higher priority waits; the boot
// leaves it in the queue.
class RatRaceWindowsInGameTest : public BootedGameRuns {
 protected:
  RatRaceWindowsInGameTest() { keepRatRaceWelcome = true; }
  static engine::Json Run(const engine::Json& model) { return model["EventsById"]["rat_race"]; }
  static RatRaceUiRootView* Root() {
    RatRaceUiRootView* root = nullptr;
    auto views = Service<IViewProvider>();
    return views && views->TryGet(root) ? root : nullptr;
  }
  static bool WelcomeShowing() { return Root() && Root()->WelcomeWindow()->IsShowing(); }
  static bool WindowShowing() { return Root() && Root()->MainWindow()->IsVisible(); }
  static bool RewardShowing() { return Root() && Root()->RewardWindow()->gameObject().activeInHierarchy(); }
  static RatRaceWidgetView* Widget() {
    auto widgets = Service<RatRaceWidgetController>();
    return widgets ? widgets->Widget("rat_race") : nullptr;
  }
  static void Console(const std::string& line) {
    const auto console = Service<engine::console::DebugConsole>();
    ASSERT_TRUE(console);
    ASSERT_TRUE(console->Execute(line).ok) << line;
  }
  // Sends the hero on and waits until it stands again.
  static void Walk(testing_support::Harness& h, const std::string& line) {
    HeroBehaviour& hero = *Game::inst->hero;
    bool moved = false;
    HeroBehaviour::OnHeroStartedMoving.Subscribe(&hero, [&](std::int32_t) { moved = true; });
    Console(line);
    EXPECT_TRUE(h.RunUntil([&] { return moved && hero.state == EHeroState::None; }, 60 * 60)) << line;
    HeroBehaviour::OnHeroStartedMoving.UnsubscribeAll(&hero);
  }
  // The queue opens the PvP login history after the night's attacks on the defence; the player closes it.
  static void PutAwayPvpHistory(testing_support::Harness& h) {
    auto* pvp = dynamic_cast<PvpScreenUIController*>(Service<IPvpScreenUIController>().get());
    if (!pvp || !h.PumpRealTime([pvp] { return pvp->IsOpen(); }, 20)) return;
    pvp->Close();
    h.RunFrames(3);
  }
  // Lets the queue's cooldown after the calendar pass, as a player stays on the board, and asks for a show.
  static void NextQueueCycle(testing_support::Harness& h) {
    Service<IPopupQueueCooldownStorage>()->SetCooldownEndTimeUtc(std::nullopt);
    Service<IPopupQueueController>()->OnInGameAutoShowEvent();
    h.RunFrames(2);
  }
};

TEST_F(RatRaceWindowsInGameTest, TheWelcomeStartsTheRaceAndAStageWonPaysItsRewardAndStartsTheNext) {
  // A fresh start queues the welcome, and the race waits for it.
  {
    auto h = Boot(start);
    auto autoShow = Service<RatRaceAutoShow>();
    ASSERT_TRUE(autoShow);
    EXPECT_EQ(autoShow->Waiting(RatRaceAutoShow::TypeWelcomeWindow).size(), 1u);
    EXPECT_FALSE(WelcomeShowing()) << "the first launch shows no popup";
    Quit(*h);
  }
  EXPECT_EQ(Run(ReadSave("RatRaceModel"))["Status"], "NotStarted");

  // The next launch's queue opens the welcome on the board, after the calendar and its cooldown; the race
  // starts as it opens and its widget shows the place. The shipped period runs without an end, so neither
  // shows a countdown.
  auto h = Boot(start);
  for (int i = 0; i < 5 && !WelcomeShowing(); ++i) {
    NextQueueCycle(*h);
    h->PumpRealTime([] { return WelcomeShowing(); }, 5);
  }
  ASSERT_TRUE(WelcomeShowing());
  EXPECT_FALSE(Root()->WelcomeWindow()->_buttonClose->gameObject().activeSelf()) << "until the hard tutorial ran";
  h->RunFrames(3);
  ASSERT_TRUE(Widget());
  EXPECT_FALSE(Widget()->_timerContainer->activeSelf());
  EXPECT_FALSE(Root()->WelcomeWindow()->_containerTimerUntilFinish->activeSelf());
  Tap(*h, *Root()->WelcomeWindow()->_buttonStart);
  h->RunFrames(2);
  EXPECT_FALSE(WelcomeShowing());
  PutAwayPvpHistory(*h);

  // Walking scores 2 points a passed tile, and the window may not open from the widget while the hero
  // moves; once he stands on the board a tap on the widget opens the race window with its hard tutorial:
  // the close button comes after the second tooltip, 6 s after the first.
  auto condition = Service<IRatRaceWindowShowCondition>();
  ASSERT_TRUE(condition);
  EXPECT_TRUE(condition->CanShowWindow());
  Console("map_goto -t Business");
  ASSERT_TRUE(h->RunUntil([] { return Game::inst->hero->state == EHeroState::Moving; }, 600));
  EXPECT_FALSE(condition->CanShowWindow()) << "the hero moves";
  ASSERT_TRUE(h->RunUntil([] { return Game::inst->hero->state == EHeroState::None; }, 60 * 60));
  h->RunFrames(2);
  if (!condition->CanShowWindow()) {
    // The business tile's panel opened where the hero stopped: the window stays shut until it is closed.
    EXPECT_FALSE(Service<IBoardHud>()->AreAllWindowsClosed() && GameUI::inst()->state == EGameUIState::Vovurido);
    Service<IBoardHud>()->CloseAllWindows(true);
    h->RunFrames(2);
  }
  ASSERT_TRUE(condition->CanShowWindow());
  Tap(*h, *Widget()->_button);
  ASSERT_TRUE(h->RunUntil([] { return WindowShowing(); }, 120));
  RatRaceWindowView& window = *Root()->MainWindow();
  EXPECT_FALSE(window.closeButton->gameObject().activeSelf());
  h->RunFor(6.2);
  EXPECT_TRUE(window.closeButton->gameObject().activeSelf());
  Tap(*h, *window.closeButton);
  h->RunFrames(2);
  EXPECT_FALSE(WindowShowing());
  Quit(*h);
  engine::Json run = Run(ReadSave("RatRaceModel"));
  EXPECT_EQ(run["Status"], "InProgress");
  EXPECT_GT(run["PlayerPoints"].get<int>(), 0);
  EXPECT_EQ(run["PlayerPoints"].get<int>() % 2, 0);
  EXPECT_EQ(ReadSave("RatRaceModel")["IsHardTutorialShown"], true);

  // Reaching 60 points ends the stage: the queue runs the window's stage completion, the window closes by
  // itself and the reward window shows the place with its prize; continue pays "RUB:800" for the win and
  // starts "rr_s2", and the queue opens the race window on the new stage. The bots stand still, so the
  // player wins.
  h = Boot(start);
  PutAwayPvpHistory(*h);
  auto storage = Service<IRatRaceStorage>();
  ASSERT_TRUE(storage);
  for (const std::string& bot : storage->GetStageBots("rat_race")) Service<IBotsController>()->SetBotUpdatesEnabled(bot, false);
  const char* moves[] = {"map_goto E1_01", "map_goto T1_02"};
  for (int i = 0; i < 12 && storage->GetStagePlayerPoints("rat_race") < 60; ++i) Walk(*h, moves[i % 2]);
  ASSERT_EQ(storage->GetStagePlayerPoints("rat_race"), 60);
  ASSERT_TRUE(h->RunUntil([] { return RewardShowing(); }, 60 * 20)) << "the stage completion";
  EXPECT_FALSE(WindowShowing());
  RatRaceRewardWindowView& reward = *Root()->RewardWindow();
  EXPECT_EQ(reward._placeBigText->text(), "1");
  EXPECT_TRUE(reward._rewardContainer->activeSelf());
  const std::int32_t before = Economy::Get(EItemType::RUB).amount;
  Tap(*h, *reward._continueButton);
  h->RunFrames(2);
  EXPECT_FALSE(RewardShowing());
  EXPECT_EQ(Economy::Get(EItemType::RUB).amount, before + 800);
  EXPECT_EQ(storage->GetStageId("rat_race"), "rr_s2");
  EXPECT_TRUE(h->RunUntil([] { return WindowShowing(); }, 60 * 30)) << "the race window on the new stage";
  Quit(*h);
  run = Run(ReadSave("RatRaceModel"));
  EXPECT_EQ(run["CurrentStageId"], "rr_s2");
  EXPECT_EQ(run["PlayerPoints"], 0);
  EXPECT_EQ(SavedAmount(ReadSave("EconomyModel"), EItemType::RUB), before + 800);
}

}  // namespace rat_race_windows_in_game_test
