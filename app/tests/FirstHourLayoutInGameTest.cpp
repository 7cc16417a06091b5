#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <string>

#include "app/tests/BootedGameRuns.h"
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
#include "features/minigames/IMinigameHubController.h"
#include "features/minigames/fortunewheel/FortuneWheelRotation.h"
#include "features/minigames/fortunewheel/NewFortuneWheelView.h"
#include "hud/GameUI.h"
#include "hud/profile/ProfileScreenController.h"
#include "ui/ObservedButton.h"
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

// The profile portrait tapped on the board as soon as it takes a tap, while the profile's screen may still be
// on its way, is not lost: the screen opens, once it is there.
TEST_F(FirstHourLayoutInGameTest, AProfileTapMadeWhileItsScreenLoadsOpensItOnceReady) {
  engine::LogCapture log;
  auto h = Launch(start);
  ASSERT_TRUE(PumpUntilReady(*h)) << log.Dump();
  ASSERT_TRUE(h->PumpRealTime([] { return GameUI::inst() != nullptr; }, 120)) << log.Dump();
  PutAwayHeroChoice(*h);
  const auto profile = ServiceLocator::Instance()->Get<IProfileScreenController>();
  ASSERT_TRUE(profile);
  GameUI* hud = GameUI::inst();
  ASSERT_TRUE(hud->profileButton);
  int clicks = 0;
  hud->profileButton->Clicked.Subscribe([&] { ++clicks; });
  // The greeting's dialogue covers the board until it is read; the tap comes at the first frame after it
  // in which the portrait takes a tap.
  TapThroughDialogues(*h);
  ASSERT_TRUE(TapControlOnceUncovered(*h, *hud->profileButton, 60 * 30)) << log.Dump();
  std::cout << "[ profile  ] the tap came " << (profile->IsReady() ? "after" : "before")
            << " the profile's screen was ready" << std::endl;
  EXPECT_EQ(clicks, 1) << "the portrait takes the tap";
  ASSERT_TRUE(h->PumpRealTime([&] { return profile->IsVisible(); }, 30)) << log.Dump();
  EXPECT_TRUE(profile->IsReady());
}

}  // namespace first_hour_layout_in_game_test
