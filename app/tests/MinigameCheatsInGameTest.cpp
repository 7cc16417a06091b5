#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "board/dialogue/DialogueWindow.h"
#include "core/ServiceLocator.h"
#include "engine/DateTime.h"
#include "engine/LogCapture.h"
#include "engine/camera/Camera.h"
#include "engine/console/DebugConsole.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "economy/currency/Economy.h"
#include "core/EItemType.h"
#include "features/minigames/EMinigameEndOption.h"
#include "features/minigames/thimbles/ThimbleGameView3D.h"
#include "features/minigames/thimbles/ThimbleView.h"
#include "features/minigames/thimbles/ThimblesBidController.h"
#include "features/minigames/IMinigameHubController.h"
#include "features/minigames/IMinigameTicketsController.h"
#include "features/minigames/MinigameEndedEventData.h"

namespace minigame_cheats_in_game_test {

// The whole game, booted headless on the shipped data, its mini-games driven by the console.
class MinigameCheatsInGameTest : public BootedGameRuns {
 protected:
  struct Run {
    std::shared_ptr<engine::console::DebugConsole> console;
    std::shared_ptr<IMinigameTicketsController> tickets;
    std::shared_ptr<IMinigameHubController> hub;
    explicit operator bool() const { return console && tickets && hub; }
  };
  // The console, the tickets and the hub of the booted run, once its first two seconds have played and the
  // console has added `tickets` mini-game tickets.
  static Run WithTickets(testing_support::Harness& h, int tickets) {
    auto* locator = ServiceLocator::Instance();
    Run run{locator->Get<engine::console::DebugConsole>(), locator->Get<IMinigameTicketsController>(),
            locator->Get<IMinigameHubController>()};
    if (!run) return run;
    h.RunFor(2);
    EXPECT_TRUE(run.console->Execute("minigames_add_tickets " + std::to_string(tickets)).ok);
    return run;
  }
  // Skips the dialogue a mini-game's first open plays, line by line.
  static void SkipDialogue(testing_support::Harness& h) {
    const auto inDialogue = [] { return DialogueWindow::Current() && DialogueWindow::Current()->IsInDialogue(); };
    for (int frame = 0; frame < 120 && !inDialogue(); ++frame) h.RunFrames(1);
    for (int line = 0; line < 6 && inDialogue(); ++line) {
      const int step = DialogueWindow::Current()->CurrentStep();
      DialogueWindow::Current()->Skip();
      h.RunUntil([&] { return !inDialogue() || DialogueWindow::Current()->CurrentStep() != step; }, 60);
    }
  }
};

// The ticket timer is set from the console, and the wheel opened there is played to a given segment: its
// prize is the attempt's result and the free open costs the player no ticket.
TEST_F(MinigameCheatsInGameTest, TheConsoleSetsTheTicketTimerAndPlaysTheWheelWithoutTakingATicket) {
  engine::LogCapture log;
  auto h = Boot(start);
  const Run run = WithTickets(*h, 2);
  ASSERT_TRUE(run);
  const std::int32_t held = run.tickets->GetTickets();
  EXPECT_GE(held, 2);
  ASSERT_TRUE(run.console->Execute("minigames_reset_time 25").ok);
  const double untilNext = run.tickets->GetTimeUntilNextTicket().TotalSeconds();
  EXPECT_GT(untilNext, 3600 - 5) << log.Dump();
  EXPECT_LE(untilNext, 3600);

  const auto spin = run.console->Execute("fw_spin 2");
  ASSERT_FALSE(spin.lines.empty());
  EXPECT_EQ(spin.lines[0], "Error: InvalidOperationException: Колесо не открыто (fw_open)");

  std::vector<MinigameEndedEventData> ended;
  auto subscription = run.hub->Ended().Subscribe([&ended](const MinigameEndedEventData& record) { ended.push_back(record); });
  ASSERT_TRUE(run.console->Execute("fw_open").ok);
  ASSERT_TRUE(h->RunUntil([&run] { return run.hub->CurrentMinigame() == EMinigameType::FortuneWheel; }, 60 * 30))
      << log.Dump();
  // The first open plays the wheel's dialogue; it is skipped line by line.
  const auto inDialogue = [] { return DialogueWindow::Current() && DialogueWindow::Current()->IsInDialogue(); };
  h->RunUntil(inDialogue, 60 * 10);
  for (int line = 0; line < 6 && inDialogue(); ++line) {
    const int step = DialogueWindow::Current()->CurrentStep();
    DialogueWindow::Current()->Skip();
    h->RunUntil([&] { return !inDialogue() || DialogueWindow::Current()->CurrentStep() != step; }, 60);
  }
  h->RunFor(1);

  ASSERT_TRUE(run.console->Execute("fw_spin 2").ok) << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "[MinigameQaCheats] fw_spin segment=2 forced=1"));
  ASSERT_TRUE(h->RunUntil([&ended] { return !ended.empty(); }, 60 * 10)) << log.Dump();
  ASSERT_TRUE(ended[0].Reward());
  EXPECT_EQ(ended[0].Reward()->Id, "USD_S") << "the shipped wheel's segment 2";
  h->RunFor(2);
  EXPECT_EQ(run.tickets->GetTickets(), held) << "the free open's ticket paid the attempt";
  if (subscription) subscription->Dispose();
  Quit(*h);
}

// The console plays the bid thimbles on their real views: it presses the bid's type and size on the choice
// screen and puts the asked outcome under every cup; the player's tap on a cup then ends the attempt that way.
TEST_F(MinigameCheatsInGameTest, ThimblesPlayBidsOnTheChoiceScreenAndTheTappedCupGivesTheAskedOutcome) {
  engine::LogCapture log;
  auto h = Boot(start);
  const Run run = WithTickets(*h, 4);
  ASSERT_TRUE(run);
  std::vector<MinigameEndedEventData> ended;
  auto subscription = run.hub->Ended().Subscribe([&ended](const MinigameEndedEventData& record) { ended.push_back(record); });

  for (const bool win : {true, false}) {
    SCOPED_TRACE(win ? "win" : "lose");
    const std::size_t before = ended.size();
    const std::int32_t roublesBefore = Economy::Get(EItemType::RUB).amount;
    ASSERT_TRUE(run.console->Execute("thimbles_start_bid").ok) << log.Dump();
    ASSERT_TRUE(h->RunUntil([&run] { return run.hub->CurrentMinigame() == EMinigameType::ThimblesBid; }, 60 * 30))
        << log.Dump();
    SkipDialogue(*h);
    h->RunFor(1);
    const std::string command = std::string("thimbles_play RUB small ") + (win ? "win" : "lose");
    ASSERT_TRUE(run.console->Execute(command).ok) << log.Dump();
    EXPECT_TRUE(h->RunUntil([&] { return log.ContainsPart("[MinigameQaCheats] thimbles_play press bid_size=small"); },
                            60 * 10))
        << log.Dump();
    ASSERT_TRUE(h->RunUntil(
        [&] { return log.ContainsPart(std::string("thimbles_play ready result=") + (win ? "win" : "lose")); }, 60 * 30))
        << log.Dump();
    const auto controller =
        std::dynamic_pointer_cast<Thimbles_MiniGame::ThimblesBidController>(run.hub->Controller(EMinigameType::ThimblesBid));
    auto* game = controller ? dynamic_cast<Thimbles_MiniGame::ThimbleGameView3D*>(controller->GameView()) : nullptr;
    ASSERT_TRUE(game);
    const auto cups = game->GetComponentsInChildren<Thimbles_MiniGame::ThimbleView>();
    ASSERT_FALSE(cups.empty());
    ASSERT_TRUE(cups.back()->_mainCamera);
    EXPECT_FALSE(log.ContainsPart("adb=-")) << "the ready line gives the cups' screen points";
    const engine::Vector3 at = cups.back()->_mainCamera->WorldToScreenPoint(cups.back()->transform().position());
    Tap(*h, engine::Vector2(at.x, at.y));
    ASSERT_TRUE(h->RunUntil([&] { return ended.size() > before; }, 60 * 30)) << log.Dump();
    EXPECT_EQ(ended.back().Type(), EMinigameType::ThimblesBid);
    EXPECT_EQ(ended.back().EndOption(), win ? EMinigameEndOption::Win : EMinigameEndOption::Lose);
    // The bid is won or lost in roubles.
    h->RunFor(3);
    const std::int32_t roubles = Economy::Get(EItemType::RUB).amount;
    if (win)
      EXPECT_GT(roubles, roublesBefore);
    else
      EXPECT_LT(roubles, roublesBefore);
    run.console->Execute("minigames_close");
    h->RunFor(2);
  }
  if (subscription) subscription->Dispose();
  Quit(*h);
}

}  // namespace minigame_cheats_in_game_test
