/*
 * Boots the whole game on a controlled clock and checks two ways a player can respond to it: the
 * store review prompt and the feedback mail. Each test drives the real services and screens, then
 * reads the outcome from the statistics, the captured log, the recorded URLs or the overlay's
 * quick message. Account age and the mail's waiting time come from shifted start times and
 * backdated statistics, not from real waiting. A game must quit before its save is read or the
 * next one boots, since the runs of one test share their save files.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "core/IPlayerStatsStorage.h"
#include "core/TimeManager.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/json/Json.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "hud/GameUI.h"
#include "platform/services/IReviewController.h"
#include "ui/OverlayUI.h"
#include "ui/screens/FeedbackPanel.h"
#include "ui/screens/IFeedbackPanelController.h"
#include "ui/screens/IngameReviewScreen.h"
#include "ui/MButton.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/ui/Graphic.h"

namespace rate_us_in_game_test {

// The store review prompt and the feedback form in the booted game.
class RateUsInGameTest : public BootedGameRuns {
 protected:
  // The saved value of the integer statistic `name` (numbered `number`), -1 without one.
  static int SavedStat(const engine::Json& stats, const std::string& name, int number) {
    // The key is accepted as a name or as a number, so the lookup holds for either way the save
    // writes its enum keys.
    for (const auto& pair : stats.at("Stats")) {
      const auto& key = pair.at("Key");
      if ((key.is_string() && key.get<std::string>() == name) || (key.is_number() && key.get<int>() == number))
        return pair.at("Value").get<int>();
    }
    return -1;
  }
  // Passes through the Tile state first, so that Vovurido is entered anew even when the board was
  // already showing; the frames after each change let its listeners run.
  static void ReturnToBoard(testing_support::Harness& h) {
    GameUI* hud = GameUI::inst();
    ASSERT_NE(hud, nullptr);
    hud->SetGameUIState(EGameUIState::Tile);
    h.RunFrames(2);
    hud->SetGameUIState(EGameUIState::Vovurido);
    h.RunFrames(2);
  }
};

TEST_F(RateUsInGameTest, ABoardViewOfAThreeDayOldAccountRequestsTheReviewAndTheCommandsSetTheCounters) {
  // This launch only creates the account at `start`; the later launches measure its age from that
  // save.
  Quit(*Boot(start));
  {
    // Two days on, the account is too young for the unlock condition.
    auto early = Boot(start + engine::TimeSpan::FromDays(2));
    ReturnToBoard(*early);
    EXPECT_EQ(Service<IPlayerStatsStorage>()->GetStat(EPlayerStatInt::RateUsShownCount), 0);
    Quit(*early);
  }
  // Captured before the boot, so a request made during the start is logged too; the subscription
  // below can only come after it.
  engine::LogCapture log;
  auto h = Boot(start + engine::TimeSpan::FromDays(3) + engine::TimeSpan::FromHours(1));
  const auto stats = Service<IPlayerStatsStorage>();
  const auto review = Service<IReviewController>();
  ASSERT_TRUE(stats && review);
  int requests = 0;
  review->OnReviewRequested.Subscribe([&requests] { ++requests; });
  ASSERT_TRUE(h->PumpRealTime([] { return GameUI::inst() && GameUI::inst()->state == EGameUIState::Vovurido; }, 30));
  ReturnToBoard(*h);
  EXPECT_EQ(stats->GetStat(EPlayerStatInt::RateUsShownCount), 1);
  EXPECT_TRUE(log.Contains("[RateUsController] Requesting review (show #1/5)")) << log.Dump();
  // Drops what was counted so far, so the zero expected at the end speaks only for the commands
  // and the second board view.
  requests = 0;

  const auto console = Service<engine::console::DebugConsole>();
  ASSERT_TRUE(console);
  const auto status = console->Execute("rateus_status");
  ASSERT_TRUE(status.ok);
  EXPECT_TRUE(log.ContainsPart("  Показано: 1/5\n")) << log.Dump();
  ASSERT_TRUE(console->Execute("rateus_set_shown 1").ok);
  EXPECT_TRUE(log.Contains("[RateUs] RateUsShownCount = 1")) << log.Dump();
  ASSERT_TRUE(console->Execute("rateus_set_ago 3").ok);
  EXPECT_TRUE(log.ContainsPart("[RateUs] RateUsLastShown = ")) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("(3д назад)")) << log.Dump();
  // Three days passed, but not two hours of play in the last week: no second request.
  ReturnToBoard(*h);
  EXPECT_EQ(requests, 0);
  EXPECT_EQ(stats->GetStat(EPlayerStatInt::RateUsShownCount), 1);
  Quit(*h);
  EXPECT_EQ(SavedStat(ReadSave("PlayerStatsModel"), "RateUsShownCount", 13), 1);
}

TEST_F(RateUsInGameTest, TheFeedbackFormSendsTheEscapedMailOnceInFiveMinutes) {
  auto h = Boot(start);
  engine::LogCapture log;
  const auto opener = Service<IFeedbackPanelController>();
  ASSERT_TRUE(opener);
  engine::Task<> open = opener->ShowAsync();
  ASSERT_TRUE(h->PumpRealTime([&] { return open.IsCompleted(); }, 10)) << log.Dump();
  open.Result();
  FeedbackPanel* panel = opener->Panel();
  ASSERT_TRUE(panel);
  // Gives the panel time to reach its resting height before the position is compared.
  h->RunFor(0.6);
  EXPECT_TRUE(panel->gameObject().activeInHierarchy());
  EXPECT_FLOAT_EQ(panel->_view->anchoredPosition().y, FeedbackPanel::MovingPosY);

  // Blanks are text: they are sent, with the device block, all escaped.
  panel->_feedbackText->SetText(" a&b=c?#");
  Tap(*h, *panel->_sendFeedbackButton);
  const auto urls = engine::Application::Testing::OpenedUrls();
  ASSERT_EQ(urls.size(), 1u) << log.Dump();
  // `rfind` with position 0 is a prefix test. The typed " a&b=c?#" must arrive as
  // "%20a%26b%3Dc%3F%23": a raw "&" would begin another mail field and a raw "#" would cut the
  // body off.
  EXPECT_EQ(urls[0].rfind("mailto:support@dromak.example?subject=Hello&body=%20a%26b%3Dc%3F%23%0A%0A%0A", 0), 0u)
      << urls[0];
  EXPECT_NE(urls[0].find("%0APlayer%20ID%3A%20"), std::string::npos) << urls[0];
  EXPECT_EQ(urls[0].find(' '), std::string::npos);
  EXPECT_TRUE(panel->_successView->activeSelf());
  EXPECT_EQ(panel->_feedbackText->text(), "");

  // A second mail 299 s after the first: the too-often message, nothing sent; after 301 s it goes.
  const auto stats = Service<IPlayerStatsStorage>();
  ASSERT_TRUE(stats);
  // The limit is 300 s, so 299 s is still refused and 301 s passes; the send follows at once,
  // before the clock can use up the one second between.
  stats->SetStat(EPlayerStatDateTime::LastFeedbackSent, TimeManager::UtcNow() - engine::TimeSpan::FromSeconds(299));
  panel->_feedbackText->SetText("again");
  panel->SendFeedback();
  h->RunFrames(2);
  EXPECT_EQ(engine::Application::Testing::OpenedUrls().size(), 1u);
  ASSERT_TRUE(OverlayUI::Current());
  EXPECT_TRUE(OverlayUI::Current()->IsQuickMessageShown());
  EXPECT_EQ(OverlayUI::Current()->QuickMessageText().rfind("You can send the next message in ", 0), 0u)
      << OverlayUI::Current()->QuickMessageText();
  // A refused mail keeps its text, which the next send relies on: it is not typed again.
  EXPECT_EQ(panel->_feedbackText->text(), "again");
  stats->SetStat(EPlayerStatDateTime::LastFeedbackSent, TimeManager::UtcNow() - engine::TimeSpan::FromSeconds(301));
  panel->SendFeedback();
  EXPECT_EQ(engine::Application::Testing::OpenedUrls().size(), 2u);
  Quit(*h);
}

TEST_F(RateUsInGameTest, TheReviewScreenSendsFourAndFiveStarsToTheStoreAndThanksForFewer) {
  auto h = Boot(start);
  const auto review = Service<IReviewController>();
  ASSERT_TRUE(review && OverlayUI::Current());
  int requests = 0;
  review->OnReviewRequested.Subscribe([&requests] { ++requests; });
  struct Case {
    int stars;
    bool toStore;
  };
  for (const Case c : {Case{2, false}, Case{5, true}, Case{3, false}, Case{4, true}}) {
    SCOPED_TRACE(c.stars);
    auto* screen = engine::Instantiate(engine::Templates::Find(IngameReviewScreen::TemplateName))
                       .GetComponent<IngameReviewScreen>();
    ASSERT_TRUE(screen);
    screen->Open();
    h->RunFrames(2);
    ASSERT_EQ(screen->_starButtons.size(), 5u);
    const int before = requests;
    // Stars count from 1 and buttons from 0, so four stars tap index 3.
    Tap(*h, *screen->_starButtons[static_cast<std::size_t>(c.stars - 1)]);
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_FALSE(screen->_starButtons[i]->interactable);
      // Both sides are truth values: for 2 stars, indexes 0 and 1 must have the selected colour
      // and 2 to 4 must not.
      EXPECT_EQ(screen->_starButtons[i]->buttonFaceImage->color() == screen->_selectedColor,
                static_cast<int>(i) < c.stars);
    }
    EXPECT_EQ(requests - before, c.toStore ? 1 : 0);
    EXPECT_EQ(OverlayUI::Current()->IsQuickMessageShown(), !c.toStore);
    if (!c.toStore) {
      EXPECT_EQ(OverlayUI::Current()->QuickMessageText(), "Thank you for your rating!");
      // Dismissing the message also closes the screen, and the store case that follows expects no
      // message showing.
      OverlayUI::Current()->PressQuickMessageButton();
      h->RunFrames(2);
      EXPECT_FALSE(screen->rootIsActive());
    } else {
      EXPECT_TRUE(screen->rootIsActive());
    }
    // After a store rating the screen is still active, so it is removed here before the next case
    // instantiates its own.
    engine::Object::Destroy(screen->gameObject());
    h->RunFrames(1);
  }
  Quit(*h);
}

}  // namespace rate_us_in_game_test
