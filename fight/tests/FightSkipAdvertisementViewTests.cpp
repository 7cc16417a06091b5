/*
 * Exercises the prompt that offers an advertisement: a wait shows the view, the first button press
 * or token cancellation ends it, and the view hides again. The fixture boots the harness before it
 * instantiates the view from its own template, and its helpers read the view's visible state and
 * the listeners left on both buttons. One view serves every case of a test, so each wait also has
 * to leave it ready for the next.
 */
#include "fight/presentation/FightSkipAdvertisementView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "tests/support/Harness.h"

namespace fight_skip_advertisement_view_tests {

class FightSkipAdvertisementViewTest : public ::testing::Test {
 protected:
  FightSkipAdvertisementViewTest() {
    h.Boot();
    view = engine::Instantiate(FightSkipAdvertisementView::MakeTemplate()).GetComponent<FightSkipAdvertisementView>();
  }
  bool Up() const { return view->gameObject().activeSelf() && view->rootCanvasGroup->alpha == 1; }
  // The sum over both buttons is 0 only when neither has a listener left, so one check covers the
  // button that was pressed and the other one.
  std::size_t Handlers() const {
    return view->rewardButton->onClick.listenerCount() + view->cancelButton->onClick.listenerCount();
  }

  testing_support::Harness h;
  FightSkipAdvertisementView* view = nullptr;
};

TEST_F(FightSkipAdvertisementViewTest, ThePromptAnswersOnceForItsButtonOrItsTokenAndHidesWithoutHandlers) {
  struct Case {
    const char* name;
    std::function<void(FightSkipAdvertisementView&, engine::CancellationTokenSource&)> first;
    bool answered;
    bool answer;
  };
  const std::vector<Case> cases{
      {"watch", [](auto& v, auto&) { v.rewardButton->onClick.Invoke(); }, true, true},
      {"cancel", [](auto& v, auto&) { v.cancelButton->onClick.Invoke(); }, true, false},
      {"token", [](auto&, auto& source) { source.Cancel(); }, false, false},
  };
  ASSERT_FALSE(view->gameObject().activeSelf()) << "hidden until asked";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each round needs its own source, because the source is cancelled at the end of every round
    // and would otherwise end the next wait at once.
    engine::CancellationTokenSource source;
    engine::Task<bool> answer = view->WaitForAdvertising(source.Token());
    EXPECT_TRUE(Up());
    EXPECT_TRUE(view->rootCanvasGroup->blocksRaycasts);
    EXPECT_FALSE(answer.IsCompleted());
    c.first(*view, source);
    h.RunFrames(1);
    ASSERT_TRUE(answer.IsCompleted());
    if (c.answered) {
      EXPECT_EQ(answer.Result(), c.answer);
    } else {
      // A cancelled wait ends as a cancelled task, not as a "no": reading its result throws, so
      // callers must tell it from the cancel button's false.
      EXPECT_THROW(answer.Result(), engine::OperationCanceled);
    }
    EXPECT_FALSE(view->gameObject().activeSelf());
    EXPECT_FALSE(view->rootCanvasGroup->interactable);
    EXPECT_EQ(Handlers(), 0u);
    // What comes later changes nothing.
    view->rewardButton->onClick.Invoke();
    view->cancelButton->onClick.Invoke();
    source.Cancel();
    h.RunFrames(1);
    EXPECT_FALSE(view->gameObject().activeSelf());
  }
}

TEST_F(FightSkipAdvertisementViewTest, AWaitTakesOffEveryHandlerOfBothButtonsAlsoOthers) {
  int others = 0;
  // This listener is added before the wait. The cancel press would not call it, so the later
  // reward press is what shows that ending the wait removed it too.
  view->rewardButton->onClick.AddListener([&others] { ++others; });
  engine::Task<bool> answer = view->WaitForAdvertising({});
  view->cancelButton->onClick.Invoke();
  ASSERT_TRUE(answer.IsCompleted());
  EXPECT_FALSE(answer.Result());
  view->rewardButton->onClick.Invoke();
  EXPECT_EQ(others, 0);
}

}  // namespace fight_skip_advertisement_view_tests
