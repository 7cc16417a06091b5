#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "app/HeadlessGame.h"
#include "app/tests/BootedGameRuns.h"
#include "app/tests/RoutedContentBootTest.h"
#include "board/Game.h"
#include "board/dialogue/DialogueWindow.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/camera/Screen.h"
#include "engine/console/DebugConsole.h"
#include "engine/math/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "sdk/http/Network.h"
#include "features/minigames/IMinigameHubController.h"
#include "features/minigames/fortunewheel/FortuneWheelRotation.h"
#include "features/minigames/fortunewheel/NewFortuneWheelView.h"
#include "hud/GameUI.h"
#include "hud/profile/ProfileScreenController.h"
#include "ui/ObservedButton.h"
#include "tests/support/FakeContentServer.h"
#include "tests/support/FakeJsonServer.h"
#include "ui/screens/IProfileScreenController.h"

namespace first_hour_layout_in_game_test {

using engine::Rect;

using FirstHourLayoutInGameTest = BootedGameRuns;

NewFortuneWheelView* WheelView() {
  const auto found = engine::Object::FindObjectsOfType<NewFortuneWheelView>(true);
  return found.empty() ? nullptr : found.front();
}

std::string Describe(const Rect& r) {
  return "(" + std::to_string(r.xMin()) + ", " + std::to_string(r.yMin()) + ")-(" + std::to_string(r.xMax()) + ", " +
         std::to_string(r.yMax()) + ")";
}

// Every open of the wheel, the first one included, ends its fly-in with the wheel in the middle of the
// screen at its full size.
TEST_F(FirstHourLayoutInGameTest, TheFortuneWheelEndsItsFlyInCentredOnEveryOpen) {
  engine::LogCapture log;
  auto h = Boot(start);
  const auto console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
  const auto hub = ServiceLocator::Instance()->Get<IMinigameHubController>();
  ASSERT_TRUE(console && hub);
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  for (int open = 1; open <= 3; ++open) {
    SCOPED_TRACE("open " + std::to_string(open));
    ASSERT_TRUE(console->Execute("minigame_open FortuneWheel").ok);
    // The first open plays the wheel's dialogue; the player taps through it. The wheel takes swipes once
    // its fly-in has ended.
    const auto opened = [] {
      NewFortuneWheelView* view = WheelView();
      return (DialogueWindow::Current() && DialogueWindow::Current()->IsInDialogue()) ||
             (view && view->gameObject().activeInHierarchy() &&
              view->RotationView()->State() == EFortuneWheelState::Waiting);
    };
    for (int step = 0; step < 6; ++step) {
      ASSERT_TRUE(h->RunUntil(opened, 20 * 60)) << log.Dump();
      if (!DialogueWindow::Current() || !DialogueWindow::Current()->IsInDialogue()) break;
      TapThroughDialogues(*h);
      h->RunFrames(2);
    }
    NewFortuneWheelView* view = WheelView();
    ASSERT_TRUE(view && view->CloseButton && view->CloseButton->gameObject().activeInHierarchy()) << log.Dump();
    EXPECT_EQ(view->RotationView()->State(), EFortuneWheelState::Waiting);
    const Rect wheel = engine::ui::RectTransformUtility::ScreenRectOf(*view->RotationView()->gameObject().rectTransform());
    const float tolerance = 0.03f * height;
    EXPECT_NEAR(wheel.center().x, width / 2, 1.0f) << Describe(wheel);
    EXPECT_NEAR(wheel.center().y, height / 2, tolerance) << Describe(wheel);
    EXPECT_GT(wheel.width, 0.6f * width) << Describe(wheel);
    EXPECT_LE(wheel.width, width) << Describe(wheel);

    Tap(*h, *view->CloseButton);
    ASSERT_TRUE(h->RunUntil([&] { return !view->gameObject().activeSelf() && !hub->CurrentMinigame(); }, 10 * 60))
        << log.Dump();
    h->RunFor(0.5);
  }
}

// The shipped game whose profile screen comes in a bundle that the content network sends 8 s late, so the
// screen is still on its way when the portrait first takes a tap, however fast the machine.
class LateProfileScreenInGameTest : public RoutedContentBootTest {
 protected:
  LateProfileScreenInGameTest() {
    server.ServeCountry("ru").ServeNetworks();
    testing_support::ServerAnswer late = testing_support::ServerAnswer::Text(200, body).After(8);
    late.contentType = "application/octet-stream";
    server.On("GET", std::string(testing_support::FakeContentServer::YandexPath) + "/b1/profile_late.bundle", late);
    server.Start();
    RouteToServer();
    const std::string view = R"("target": "ProfileScreen", "labels": ["feature_profile"], "size": 98304)";
    AddBundles(view, view + R"(, "bundles": ["profile_late"])", {{"profile_late", &body}});
  }

  const std::string body = std::string(4096, 'p');
};

// The profile portrait tapped on the board while the profile's screen is still on its way is not lost: the
// screen opens once it is there.
TEST_F(LateProfileScreenInGameTest, AProfileTapMadeWhileItsScreenLoadsOpensItOnceReady) {
  engine::LogCapture log;
  // A launch as Launch makes it, with the network on (a new harness turns it off) for the content network.
  PlaceTutorialFixture();
  Game::Testing::Reset();
  auto h = std::make_unique<testing_support::Harness>();
  h->clock().SetUtcNow(start);
  app::InstallHeadlessGame(h->player());
  sdk::http::Network::SetOffline(false);
  h->Boot();
  ASSERT_TRUE(PumpUntilReady(*h)) << log.Dump();
  ASSERT_TRUE(h->PumpRealTime([] { return GameUI::inst() != nullptr; }, 120)) << log.Dump();
  PutAwayHeroChoice(*h);
  TapThroughDialogues(*h);
  const auto profile = ServiceLocator::Instance()->Get<IProfileScreenController>();
  ASSERT_TRUE(profile);
  GameUI* hud = GameUI::inst();
  ASSERT_TRUE(hud->profileButton);
  int clicks = 0;
  hud->profileButton->Clicked.Subscribe([&] { ++clicks; });
  ASSERT_TRUE(TapControlOnceUncovered(*h, *hud->profileButton, 60 * 30)) << log.Dump();
  ASSERT_FALSE(profile->IsReady()) << "the tap comes while the profile's screen is on its way";
  EXPECT_EQ(clicks, 1) << "the portrait takes the tap";
  // The frames go at the pace of the wall clock while the bundle is on its way, as a device's do, so the
  // game's real-time waits measure the same seconds as the content network's late answer.
  for (int frame = 0; frame < 60 * 20 && !profile->IsVisible(); ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
    h->RunFrames(1);
  }
  ASSERT_TRUE(profile->IsVisible()) << "the screen opens once its bundle is in" << log.Dump();
  EXPECT_TRUE(profile->IsReady());
  Quit(*h);
}

}  // namespace first_hour_layout_in_game_test
