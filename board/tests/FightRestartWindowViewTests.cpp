/*
 * Drives the fight restart window, built from its template on a booted harness, through its show
 * and hide calls, and reads the result from its controls, the engine's time scale and the screen
 * stack. Showing stops time and hiding sets it to 1, so the tests share the engine-wide time scale
 * and the fixture puts it back when a test ends. Claim and close reach a test as click events,
 * which it subscribes to before it presses a button or the back key.
 */
#include "board/windows/FightRestartWindowView.h"

#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"
#include "ui/UIScreenStack.h"

namespace fight_restart_window_view_tests {

class FightRestartWindowViewTest : public ::testing::Test {
 protected:
  FightRestartWindowViewTest() {
    h.Boot();
    view = engine::Instantiate(FightRestartWindowViews::MakeWindow()).GetComponent<FightRestartWindowView>();
  }
  // The button test ends with the window still up and time at 0. The time scale outlives the
  // fixture, so without this reset the next test would start with time stopped.
  ~FightRestartWindowViewTest() override { engine::Time::SetTimeScale(1); }

  engine::LogCapture log;
  testing_support::Harness h;
  FightRestartWindowView* view = nullptr;
};

TEST_F(FightRestartWindowViewTest, TheOfferShowsTheAdsLeftStopsTimeAndItsHideRunsTimeAtSpeedOne) {
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->gameObject().activeSelf()) << "hidden until offered";
  // The fight ran at a higher speed.
  engine::Time::SetTimeScale(1.75f);
  IFightRestartWindow& window = *view;
  window.Show(2, 3, 4, ETileType::Trade);
  EXPECT_TRUE(view->gameObject().activeSelf());
  EXPECT_EQ(view->attemptCountText->text(), "2 / 3");
  EXPECT_FLOAT_EQ(view->canvasGroup->alpha, 1);
  EXPECT_TRUE(view->canvasGroup->interactable);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  window.Hide();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "not back to 1.75";
  EXPECT_FALSE(view->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(view->canvasGroup->alpha, 0);
  EXPECT_FALSE(view->canvasGroup->interactable);
}

TEST_F(FightRestartWindowViewTest, ItsButtonsAreTheClaimAndCloseClicks) {
  int claims = 0, closes = 0;
  view->OnClaimClicked().Subscribe([&claims] { ++claims; });
  view->OnCloseClicked().Subscribe([&closes] { ++closes; });
  view->Show(1, 3, 0, ETileType::Trade);
  view->claimButton->onClick.Invoke();
  view->closeButton->onClick.Invoke();
  view->closeButton->onClick.Invoke();
  EXPECT_EQ(claims, 1);
  EXPECT_EQ(closes, 2);
}

// While up, the offer is the open view a script reads, with its claim and close, and the back key taps its
// close; once hidden it is listed no more.
TEST_F(FightRestartWindowViewTest, TheShownOfferIsListedAndTheBackKeyClosesIt) {
  int closes = 0;
  view->OnCloseClicked().Subscribe([&closes] { ++closes; });
  view->Show(1, 3, 0, ETileType::Trade);
  h.RunFrames(1);
  UIScreenStack* stack = UIScreenStack::Find();
  ASSERT_NE(stack, nullptr);
  const auto top = stack->TopView();
  ASSERT_TRUE(top.has_value());
  EXPECT_TRUE(UIScreenStack::FindButton(*top, view->claimButton->gameObject().name()))
      << UIScreenStack::ButtonList(*top);
  EXPECT_TRUE(UIScreenStack::FindButton(*top, view->closeButton->gameObject().name()))
      << UIScreenStack::ButtonList(*top);
  // Press and release are queued together as one tap, and it takes the frames run afterwards to
  // deliver them. The count of 1 also rules out a second close from the release.
  engine::Input::QueueKey(engine::KeyCode::Escape, true);
  engine::Input::QueueKey(engine::KeyCode::Escape, false);
  h.RunFrames(2);
  EXPECT_EQ(closes, 1) << "Escape taps the close";
  view->Hide();
  h.RunFrames(1);
  EXPECT_FALSE(stack->TopView().has_value());
}

}  // namespace fight_restart_window_view_tests
