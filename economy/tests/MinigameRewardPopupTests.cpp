#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/presentation/MinigameRewardPopup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Controls.h"
#include "tests/support/Harness.h"
#include "ui/ObservedButton.h"

namespace minigame_reward_popup_tests {

// The shipped popup starts hidden with its parts wired, and its four controls come out as its three events:
// both close buttons are one.
TEST(MinigameRewardPopupTest, TheShippedPopupIsWiredAndItsControlsRaiseItsEvents) {
  testing_support::Harness h;
  h.Boot();
  auto* popup = engine::Instantiate(MinigameRewardPopup::MakeTemplate()).GetComponent<MinigameRewardPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->gameObject().activeSelf());
  ASSERT_TRUE(popup->AgainButton && popup->BigCloseButton && popup->CloseButton && popup->EndAttempts());
  EXPECT_TRUE(popup->AgainButton->_text && popup->BigCloseButton->_text);
  popup->gameObject().SetActive(true);

  std::vector<std::string> events;
  IMinigameResultPopup& result = *popup;
  result.AgainClicked().Subscribe([&] { events.push_back("again"); });
  result.CloseClicked().Subscribe([&] { events.push_back("close"); });
  result.WatchAdClicked().Subscribe([&] { events.push_back("ad"); });
  popup->AgainButton->Clicked.Raise();
  popup->BigCloseButton->Clicked.Raise();
  popup->CloseButton->Clicked.Raise();

  // The buttons and the panel as the result flow switches them; the panel's button takes taps once shown.
  result.SetAgainButtonActive(true);
  result.SetCloseButtonActive(true);
  EXPECT_TRUE(popup->AgainButton->gameObject().activeSelf());
  result.ShowNoAttempts();
  EXPECT_FALSE(popup->AgainButton->gameObject().activeSelf());
  EXPECT_TRUE(popup->EndAttempts()->gameObject().activeSelf());
  popup->EndAttempts()->_adButton->onClick.Invoke();
  EXPECT_EQ(events, (std::vector<std::string>{"again", "close", "close", "ad"}));
  result.HideAllButtons();
  h.RunFor(1);
  EXPECT_FALSE(popup->CloseButton->gameObject().activeSelf());
  EXPECT_FALSE(popup->EndAttempts()->gameObject().activeSelf());
}

}  // namespace minigame_reward_popup_tests
