#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "engine/tests/UiTestSupport.h"
#include "engine/ui/ButtonChoice.h"
#include "engine/ui/Controls.h"

namespace button_choice_tests {

using engine::Ref;
using engine::ui::Button;

class ButtonChoiceTest : public UiFixture {
 protected:
  std::vector<Ref<Button>> Buttons(int count) {
    std::vector<Ref<Button>> made;
    for (int i = 0; i < count; ++i)
      made.emplace_back(
          &Box("Button" + std::to_string(i), {0, 0}, {100, 40}).gameObject().AddComponent<Button>());
    return made;
  }
  static std::size_t Listeners(const std::vector<Ref<Button>>& buttons) {
    std::size_t count = 0;
    for (const auto& button : buttons) count += button->onClick.listenerCount();
    return count;
  }
};

// The tap answers its button's index, and every button is let go at once, so a later tap answers nothing.
TEST_F(ButtonChoiceTest, ATapAnswersItsIndexAndEndsTheListening) {
  const auto buttons = Buttons(3);
  engine::Task<std::size_t> wait = engine::ui::WaitForTapOnOne(buttons);
  EXPECT_EQ(Listeners(buttons), 3u);
  EXPECT_FALSE(wait.IsCompleted());
  buttons[1]->onClick.Invoke();
  ASSERT_TRUE(wait.IsSucceeded());
  EXPECT_EQ(wait.Result(), 1u);
  EXPECT_EQ(Listeners(buttons), 0u);

  // A new wait hears only its own taps: the first tap after it answers, whichever button.
  engine::Task<std::size_t> next = engine::ui::WaitForTapOnOne(buttons);
  buttons[2]->onClick.Invoke();
  buttons[0]->onClick.Invoke();
  ASSERT_TRUE(next.IsSucceeded());
  EXPECT_EQ(next.Result(), 2u);
}

// A cancelled wait ends cancelled and lets its buttons go; a button missing from the list is skipped.
TEST_F(ButtonChoiceTest, ACancelledWaitLetsItsButtonsGo) {
  auto buttons = Buttons(2);
  buttons.insert(buttons.begin(), Ref<Button>());
  engine::CancellationTokenSource source;
  engine::Task<std::size_t> wait = engine::ui::WaitForTapOnOne(buttons, source.Token());
  EXPECT_EQ(buttons[1]->onClick.listenerCount() + buttons[2]->onClick.listenerCount(), 2u);
  source.Cancel();
  h.RunFrames(1);
  EXPECT_TRUE(wait.IsCancelled());
  EXPECT_EQ(buttons[1]->onClick.listenerCount() + buttons[2]->onClick.listenerCount(), 0u);
}

}  // namespace button_choice_tests
