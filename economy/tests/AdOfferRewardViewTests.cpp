/*
 * Builds one popup from its template and takes it through the four premium and permission
 * combinations, then hides its buttons and raises their clicks. The same view serves every step,
 * so each Setup must also undo the visibility left by the row before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/presentation/AdOfferRewardView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"
#include "ui/ObservedButton.h"

namespace ad_offer_reward_view_tests {

// The shipped popup shows the buttons that the player's premium and ad permission allow, writes the two
// texts on their buttons, and hands each button's click out as its own event.
TEST(AdOfferRewardViewTest, ShowsTheButtonsThePlayerMayUseAndRaisesTheirClicks) {
  testing_support::Harness h;
  h.Boot();
  auto* view = engine::Instantiate(AdOfferRewardView::MakeTemplate()).GetComponent<AdOfferRewardView>();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->gameObject().activeSelf());
  // Stops the test here if a button is missing, since the lines below dereference all three.
  ASSERT_TRUE(view->AdButton && view->PremiumButton && view->CancelButton);
  view->gameObject().SetActive(true);

  struct Case {
    bool premium, permission;
    bool ad, prem, cancel;
  };
  // Premium and permission come first, then the expected ad, premium and cancel buttons. With
  // premium the permission makes no difference; without either, cancel alone is left.
  const std::vector<Case> cases{
      {false, true, true, false, true},
      {false, false, false, false, true},
      {true, true, false, true, false},
      {true, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.premium) + "/" + std::to_string(c.permission));
    // Setup takes the permission before premium, the reverse of the order in Case; both are bools,
    // so a swap would still compile.
    view->Setup(c.permission, c.premium, "x2 for an ad", "x2 with premium");
    EXPECT_EQ(view->AdButton->gameObject().activeSelf(), c.ad);
    EXPECT_EQ(view->PremiumButton->gameObject().activeSelf(), c.prem);
    EXPECT_EQ(view->CancelButton->gameObject().activeSelf(), c.cancel);
  }
  EXPECT_EQ(view->AdButton->_text->text(), "x2 for an ad");
  EXPECT_EQ(view->PremiumButton->_text->text(), "x2 with premium");
  view->HideAllButtons();
  EXPECT_FALSE(view->AdButton->gameObject().activeSelf() || view->PremiumButton->gameObject().activeSelf() ||
               view->CancelButton->gameObject().activeSelf());

  std::vector<std::string> clicks;
  IAdOfferRewardView& offer = *view;
  offer.AdClicked().Subscribe([&] { clicks.push_back("ad"); });
  offer.PremiumClicked().Subscribe([&] { clicks.push_back("premium"); });
  offer.CancelClicked().Subscribe([&] { clicks.push_back("cancel"); });
  // Raised in another order than subscribed, so a click wired to the wrong event changes the list.
  view->CancelButton->Clicked.Raise();
  view->AdButton->Clicked.Raise();
  view->PremiumButton->Clicked.Raise();
  EXPECT_EQ(clicks, (std::vector<std::string>{"cancel", "ad", "premium"}));
}

}  // namespace ad_offer_reward_view_tests
