/*
 * Checks the two counters in LoadingSpinner, one for shows and one for input locks, and that the
 * view is called only when a count leaves zero or returns to it. A recording view shows those
 * calls in order, a real overlay made from its template shows how both states combine on screen,
 * and a captured log shows the trace lines. Each test builds its own spinner, so its counts start
 * at zero.
 */
#include "content/LoadingSpinner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/LoadingSpinnerView.h"
#include "core/qa/QaTrace.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Graphic.h"
#include "tests/support/Harness.h"
#include "tests/support/QaTraceLines.h"

namespace loading_spinner_tests {

using ::testing::ElementsAre;

struct RecordingView final : ILoadingSpinnerView {
  void SetVisible(bool visible) override { calls.push_back(visible ? "visible" : "hidden"); }
  void SetInputLocked(bool locked) override { calls.push_back(locked ? "locked" : "unlocked"); }
  std::vector<std::string> calls;
};

class SpinnerTest : public ::testing::Test {
 protected:
  SpinnerTest() { h.Boot(); }
  testing_support::Harness h{0.05};
  std::shared_ptr<RecordingView> view = std::make_shared<RecordingView>();
};

TEST_F(SpinnerTest, ShowsAndLocksCountTheirUsersApart) {
  LoadingSpinner spinner(view);
  spinner.Show();
  spinner.Show();
  // The view changes before Hide returns, so the task can be dropped and the state checked at
  // once.
  static_cast<void>(spinner.Hide());
  EXPECT_TRUE(spinner.IsVisible());
  static_cast<void>(spinner.Hide());
  // One Hide more than there were Shows: the count stays at 0, so a later Show would still be the
  // first. The third UnlockInput below checks the same for locks.
  static_cast<void>(spinner.Hide());
  EXPECT_FALSE(spinner.IsVisible());
  EXPECT_EQ(spinner.RefCount(), 0);
  spinner.LockInput();
  spinner.LockInput();
  spinner.UnlockInput();
  spinner.UnlockInput();
  spinner.UnlockInput();
  EXPECT_EQ(spinner.InputLockCount(), 0);
  EXPECT_THAT(view->calls, ElementsAre("visible", "hidden", "locked", "unlocked"));
  // Without a view the spinner is a pure counter.
  LoadingSpinner counter(nullptr);
  counter.Show();
  counter.LockInput();
  EXPECT_TRUE(counter.IsVisible());
}

TEST_F(SpinnerTest, ADebouncedShowAppearsOnlyAfterItsRealTimeDelay) {
  LoadingSpinner spinner(view, 0.3f);
  spinner.Show();
  static_cast<void>(spinner.Hide());
  // Runs past the 0.3 s delay to prove that the Hide cancelled the waiting show.
  h.RunFor(0.5);
  EXPECT_TRUE(view->calls.empty()) << "shown and hidden within the debounce: nothing";
  spinner.Show();
  h.RunFor(0.2);
  EXPECT_TRUE(view->calls.empty());
  h.RunFor(0.2);
  EXPECT_THAT(view->calls, ElementsAre("visible"));
}

TEST_F(SpinnerTest, TheOverlayCatchesTouchesWhileLockedAndShowsOnlyWithTheSpinner) {
  engine::GameObject& object = engine::Instantiate(LoadingSpinnerView::MakeTemplate());
  h.RunFrames(1);
  auto* view = object.GetComponent<LoadingSpinnerView>();
  ASSERT_TRUE(view && view->_root && view->_canvasGroup);
  EXPECT_FALSE(view->_root->activeSelf());
  // The aliasing constructor with an empty owner makes a pointer that owns nothing, because the
  // component belongs to its game object and must not be deleted by the spinner.
  LoadingSpinner spinner(std::shared_ptr<ILoadingSpinnerView>(std::shared_ptr<void>(), view));
  spinner.LockInput();
  // The root is active while either count is above zero, and alpha follows the shows alone. A lock
  // without a show is thus an invisible layer that still catches touches.
  EXPECT_TRUE(view->_root->activeSelf());
  EXPECT_EQ(view->_canvasGroup->alpha, 0);
  spinner.Show();
  EXPECT_EQ(view->_canvasGroup->alpha, 1);
  static_cast<void>(spinner.Hide());
  EXPECT_EQ(view->_canvasGroup->alpha, 0);
  EXPECT_TRUE(view->_root->activeSelf());
  spinner.UnlockInput();
  EXPECT_FALSE(view->_root->activeSelf());
}

// With the QA trace on, the spinner writes when it shows and when it goes, once for all its users. The
// trace's calls exist only in a build with the switch.
TEST_F(SpinnerTest, WithTheTraceOnTheSpinnerWritesItsShowingAndItsHiding) {
  if (!QaTrace::Compiled()) GTEST_SKIP() << "the trace's calls are built only with the switch";
  QaTrace::Testing::Reset();
  QaTrace::SetEnabled(true);
  engine::LogCapture log;
  LoadingSpinner spinner(view);
  spinner.Show();
  spinner.Show();
  static_cast<void>(spinner.Hide());
  static_cast<void>(spinner.Hide());
  const std::vector<std::string> lines = testing_support::QaDetails(log.Lines(), "spinner");
  // The trace switch is static and would stay on for later tests, so it is reset as soon as the
  // lines have been read.
  QaTrace::Testing::Reset();
  EXPECT_THAT(lines, ElementsAre("open=1 labels=-", "open=0 labels=-")) << log.Dump();
}

}  // namespace loading_spinner_tests
