/*
 * Checks that the offers object fetches the selection and upgrade panels by content reference,
 * fills them from the offer and completes its task with the player's answer. The fixture places
 * both panels on a canvas and serves them through a view provider that also counts requests. A
 * test starts an offer, runs frames until the panel is up, then presses a button or hides the
 * offers and runs on until the task completes. The cases of one test share the same panels, so
 * each case has to leave its panel hidden and put back in the provider for the next.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <typeindex>

#include "content/AssetReference.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"
#include "features/passes/dromakpass/DromakPassOfferPopups.h"
#include "tests/support/Harness.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"
#include "ui/modal/BattlepassPremiumSelectionSubview.h"
#include "ui/modal/BattlepassPremiumSubviewTemplates.h"
#include "ui/modal/BattlepassPremiumUpgradeSubview.h"

namespace dromak_pass_offer_popups_tests {

// Hands out the panels it was given for the panels' content keys, and none for any other request.
class Panels final : public IViewProvider {
 public:
  // Borrowed pointers: the canvas owns the panels, and a test sets one to null to play content
  // that lacks the panel.
  BattlepassPremiumSelectionSubview* selection = nullptr;
  BattlepassPremiumUpgradeSubview* upgrade = nullptr;
  int loads = 0;

 protected:
  engine::Task<engine::Component*> GetByBinding(Request) override {
    return engine::Task<engine::Component*>::FromResult(nullptr);
  }
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference reference) override {
    // Counted before any match, so a request that ends in null still shows up in the total.
    ++loads;
    engine::Component* view = nullptr;
    // Type and reference must both match. A request for the right type under the wrong key gets
    // null, just like a missing panel.
    if (request.id.type == typeid(BattlepassPremiumSelectionSubview) &&
        reference == DromakPassOfferPopups::SelectionPanel)
      view = selection;
    if (request.id.type == typeid(BattlepassPremiumUpgradeSubview) &&
        reference == DromakPassOfferPopups::UpgradePanel)
      view = upgrade;
    return engine::Task<engine::Component*>::FromResult(view);
  }
  engine::Component* Cached(const ViewId&) const override { return nullptr; }
  bool ReleaseBinding(const ViewId&) override { return false; }
};

// Both shipped panels on a phone-sized canvas, served to the offers.
class OfferPopupsTest : public ::testing::Test {
 protected:
  OfferPopupsTest() : h(0.05) {
    // Parent of both panels, so destroying it in the destructor takes them along.
    canvas = &engine::GameObject::CreateUI("Canvas", nullptr);
    canvas->rectTransform()->SetSizeDelta({1080, 1920});
    panels->selection =
        engine::Instantiate(BattlepassPremiumSubviewTemplates::MakeSelection(), &canvas->transform())
            .GetComponent<BattlepassPremiumSelectionSubview>();
    panels->upgrade =
        engine::Instantiate(BattlepassPremiumSubviewTemplates::MakeUpgrade(), &canvas->transform())
            .GetComponent<BattlepassPremiumUpgradeSubview>();
  }
  ~OfferPopupsTest() override { engine::Object::DestroyImmediate(canvas); }

  testing_support::Harness h;
  engine::GameObject* canvas = nullptr;
  std::shared_ptr<Panels> panels = std::make_shared<Panels>();
  // Declared after the panels because it is initialised from them, and members are built in order
  // of declaration.
  DromakPassOfferPopups offers{panels};
};

TEST_F(OfferPopupsTest, TheSelectionShowsTheOfferAndAnswersThePressedPassOrNoneWhenHiddenOrMissing) {
  enum class End { RegularPass, PassPlus, HideOffers, NoPanel };
  struct Case {
    const char* name;
    End end;
    std::optional<EPremiumPurchaseType> answer;
  };
  const Case cases[] = {
      {"regular pass", End::RegularPass, EPremiumPurchaseType::RegularPass},
      {"pass plus", End::PassPlus, EPremiumPurchaseType::PassPlus},
      {"hidden by the screen", End::HideOffers, std::nullopt},
      {"no panel in the content", End::NoPanel, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Kept apart from the provider's pointer, which the missing-panel case clears. The test can
    // then still look at the real panel and hand it back at the end of the case.
    BattlepassPremiumSelectionSubview* shown = panels->selection;
    if (c.end == End::NoPanel) panels->selection = nullptr;
    BattlepassPremiumSelectionParams offer;
    offer.PassPlusTitle = "PASS PLUS";
    offer.PassPlusPrice = "$9.99";
    engine::Task<std::optional<EPremiumPurchaseType>> choice = offers.ShowSelection(offer);
    h.RunFrames(10);
    if (c.end == End::NoPanel) {
      // The panel still exists in the scene, but the provider did not hand it out, so nothing may
      // have switched it on.
      EXPECT_FALSE(shown->gameObject().activeSelf());
    } else {
      // Still pending after ten frames: showing the panel must not count as an answer.
      ASSERT_FALSE(choice.IsCompleted());
      EXPECT_TRUE(shown->gameObject().activeSelf());
      EXPECT_EQ(shown->_passPlusTitle->text(), "PASS PLUS");
      EXPECT_EQ(shown->_passPlusPriceText->text(), "$9.99");
    }
    if (c.end == End::RegularPass) shown->_regularPassBuyButton->Click();
    if (c.end == End::PassPlus) shown->_passPlusBuyButton->Click();
    if (c.end == End::HideOffers) offers.HideOffers();
    h.RunUntil([&] { return choice.IsCompleted(); }, 60);
    // Stops the test here if no answer came, so that the result of an unfinished task is not read.
    ASSERT_TRUE(choice.IsCompleted());
    EXPECT_EQ(choice.Result(), c.answer);
    h.RunFrames(10);
    EXPECT_FALSE(shown->gameObject().activeSelf()) << "every answer leaves the panel hidden";
    panels->selection = shown;
  }
}

TEST_F(OfferPopupsTest, TheUpgradeAnswersTrueForTheUpgradeAndFalseWhenHiddenOrMissing) {
  enum class End { Upgrade, HideOffers, NoPanel };
  struct Case {
    const char* name;
    End end;
    bool answer;
  };
  const Case cases[] = {
      {"upgrade", End::Upgrade, true},
      {"hidden by the screen", End::HideOffers, false},
      {"no panel in the content", End::NoPanel, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Same course as the selection, but the answer is a plain bool: hiding the offer and having no
    // panel both read as false, the same as no purchase.
    BattlepassPremiumUpgradeSubview* shown = panels->upgrade;
    if (c.end == End::NoPanel) panels->upgrade = nullptr;
    BattlepassPremiumUpgradeParams offer;
    offer.UpgradePrice = "$5.99";
    engine::Task<bool> answer = offers.ShowUpgrade(offer);
    h.RunFrames(10);
    if (c.end != End::NoPanel) {
      ASSERT_FALSE(answer.IsCompleted());
      EXPECT_EQ(shown->_upgradePriceText->text(), "$5.99");
    }
    if (c.end == End::Upgrade) shown->_upgradeBuyButton->Click();
    if (c.end == End::HideOffers) offers.HideOffers();
    h.RunUntil([&] { return answer.IsCompleted(); }, 60);
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_EQ(answer.Result(), c.answer);
    h.RunFrames(10);
    EXPECT_FALSE(shown->gameObject().activeSelf());
    panels->upgrade = shown;
  }
}

// Hiding must not fetch a panel just to switch it off, so the provider's count stays at zero.
TEST_F(OfferPopupsTest, HidingWithNoOfferShownLoadsNothing) {
  offers.HideOffers();
  EXPECT_EQ(panels->loads, 0);
}

}  // namespace dromak_pass_offer_popups_tests
