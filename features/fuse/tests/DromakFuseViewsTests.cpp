/*
 * Checks the fuse screen, its small cards and its confirmation without the fuse controller: the
 * tests hand in points, prices and cards, then read the texts, colours and visibility of the
 * controls. Both views are made from their own templates by a container that supplies fixed texts.
 * Taps are simulated by calling the click handlers directly, and the events the views raise are
 * collected in lists. A view shows what it was last given, so the calls in a test build on each
 * other.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/ILocalization.h"
#include "engine/di/Container.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/numeric/Value.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/fuse/tests/FuseTestSupport.h"
#include "features/fuse/ui/DromakCardsMiniView.h"
#include "features/fuse/ui/DromakFuseConfirmationView.h"
#include "features/fuse/ui/DromakFuseRarityView.h"
#include "features/fuse/ui/DromakFuseView.h"
#include "tests/support/Harness.h"

namespace dromak_fuse_views_tests {

using fuse_test_support::Card;

// The shipped English texts of the fuse keys, with "{n}" filled from the arguments.
class Terms final : public ILocalization {
 public:
  std::string GetCurrentLanguageCode() override { return "en"; }
  std::string GetLanguageCode(std::string_view) override { return "en"; }
  engine::Event<>& OnLanguageChange() override { return changed_; }
  DeviceLanguage CurrentLanguage() override { return DeviceLanguage::English; }
  DeviceLanguage DefaultLanguage() override { return DeviceLanguage::English; }
  engine::Task<> SetLanguage(DeviceLanguage) override { return engine::CompletedTask(); }
  std::vector<DeviceLanguage> GetAllLanguages() override { return {DeviceLanguage::English}; }
  // An unknown key comes back as it is, so a test can recognise a text that isn't listed below by
  // its key.
  std::string Get(std::string_view key) override {
    const auto found = terms.find(std::string(key));
    return found == terms.end() ? std::string(key) : found->second;
  }
  std::string GetFormat(std::string_view key, std::span<const engine::Value> args) override {
    std::string text = Get(key);
    for (std::size_t i = 0; i < args.size(); ++i) {
      const std::string slot = "{" + std::to_string(i) + "}";
      const std::string value = args[i].ToString(engine::CultureInfo::Invariant());
      // The search goes on behind the inserted value, so a value that contained its own slot could
      // not make the loop run forever. The invariant culture above keeps numbers the same on every
      // machine.
      for (auto at = text.find(slot); at != std::string::npos; at = text.find(slot, at + value.size()))
        text.replace(at, slot.size(), value);
    }
    return text;
  }
  // The replacement is ignored; the plain text is returned.
  std::string GetAndReplace(std::string_view key, std::string_view, std::string_view) override { return Get(key); }
  void ConfigureLanguage() override {}

  std::map<std::string, std::string> terms{{"Main/fuse.change_button", "EXCHANGE"},
                                           {"Main/fuse.paid_change_button", "EXCHANGE FOR {0}"},
                                           {"Main/fuse.delimeter", "{0}"},
                                           {"Main/fuse.autochice", "AUTO"},
                                           {"Main/fuse.unselect", "UNSELECT"},
                                           {"Main/fuse.confirmation.button", "FUSE {0} CARDS"},
                                           {"Main/fuse.confirmation.tooltip", "{0}points for {1}"}};

 private:
  engine::Event<> changed_;
};

class DromakFuseViewsTest : public ::testing::Test {
 protected:
  // The harness is booted and the texts are bound before the views are made, because instantiating
  // a template through the container is where a view gets what it depends on. One frame then runs
  // before a test touches them.
  DromakFuseViewsTest() {
    harness.Boot();
    container.Bind<ILocalization>().FromInstance(terms);
    view = container.InstantiateTemplate<DromakFuseView>(DromakFuseView::MakeTemplate());
    confirmation = container.InstantiateTemplate<DromakFuseConfirmationView>(DromakFuseConfirmationView::MakeTemplate());
    harness.RunFrames(1);
  }
  // The body of the destructor runs before the members go, so the views are destroyed while the
  // container and the harness still exist.
  ~DromakFuseViewsTest() override {
    engine::Object::DestroyImmediate(&view->gameObject());
    engine::Object::DestroyImmediate(&confirmation->gameObject());
  }

  // Declared first and so destroyed last, after the container and the texts.
  testing_support::Harness harness;
  engine::di::Container container;
  std::shared_ptr<Terms> terms = std::make_shared<Terms>();
  DromakFuseView* view = nullptr;
  DromakFuseConfirmationView* confirmation = nullptr;
};

// The slider and the buttons under it for what the selection adds up to.
TEST_F(DromakFuseViewsTest, TheSliderTheMarkAndTheExchangeButtonFollowThePointsAndThePrice) {
  // The inputs are points, price, payable and priceValue; the rest is what the view must derive
  // from them. The mark sits where buying becomes possible, as a share of the slider: (100 - 20) /
  // 100 = 0.8.
  struct Case {
    const char* name;
    int points, price, payable;
    float priceValue;
    float slider;
    const char* sliderText;
    float mark;
    bool exchange;
    const char* exchangeText;
    bool markShown, tooltip, autoMode;
  };
  // With 85 points 15 are missing, within the 20 for sale, and cost 15 x 2 = 30. With 70 points 30
  // are missing, so no price is offered and the button is off. A price of 0 must not divide by
  // zero: slider and mark stay at 0, and 0 points already meet it.
  const std::vector<Case> cases{
      {"nothing selected", 0, 100, 20, 2, 0, "0/100", 0.8f, false, "EXCHANGE", true, false, true},
      {"the missing points can be bought", 85, 100, 20, 2, 0.85f, "85/100", 0.8f, true, "EXCHANGE FOR 30", true, true,
       false},
      {"too many points missing", 70, 100, 20, 2, 0.7f, "70/100", 0.8f, false, "EXCHANGE", true, false, false},
      {"the price is met", 100, 100, 20, 2, 1, "100/100", 0.8f, true, "EXCHANGE", false, false, false},
      {"no price", 0, 0, 0, 1, 0, "0/0", 0, true, "EXCHANGE", false, false, true},
  };
  const engine::Color grey{0.5f, 0.5f, 0.5f, 1};
  const engine::Color red{1, 0, 0, 1};
  // The colours the template gives the two buttons.
  const engine::Color exchangeColor = view->_exchangeButtonImage->color();
  const engine::Color autoColor = view->_autoSelectButtonImage->color();
  view->Show();
  // The same view goes through all the cases, so each update must also undo what the case before
  // it set, such as the grey button or the hidden mark.
  for (const Case& c : cases) {
    view->UpdateSlider(c.points, c.price, c.payable, c.priceValue);
    EXPECT_FLOAT_EQ(view->_slider->value(), c.slider) << c.name;
    EXPECT_EQ(view->_sliderText->text(), c.sliderText) << c.name;
    EXPECT_FLOAT_EQ(view->_paymentDelimiter->anchorMin().x, c.mark) << c.name;
    EXPECT_FLOAT_EQ(view->_paymentDelimiter->anchorMax().x, c.mark) << c.name;
    EXPECT_EQ(view->_exchangeButton->interactable(), c.exchange) << c.name;
    EXPECT_EQ(view->_exchangeButtonImage->color(), c.exchange ? exchangeColor : grey)
        << c.name;
    EXPECT_EQ(view->_exchangeButtonText->text(), c.exchangeText) << c.name;
    EXPECT_EQ(view->_paymentDelimiter->gameObject().activeSelf(), c.markShown) << c.name;
    EXPECT_EQ(view->_paymentTooltip->activeSelf(), c.tooltip) << c.name;
    EXPECT_EQ(view->IsAutoSelectMode(), c.autoMode) << c.name;
    EXPECT_EQ(view->_autoSelectButtonText->text(), c.autoMode ? "AUTO" : "UNSELECT") << c.name;
    EXPECT_EQ(view->_autoSelectButtonImage->color(), c.autoMode ? autoColor : red) << c.name;
  }
  EXPECT_EQ(view->_paymentDelimiterText->text(), "0");
  // The text at the mark is the price of the missing points, 30, and not the 40 that all 20
  // payable points would cost.
  view->UpdateSlider(85, 100, 20, 2);
  EXPECT_EQ(view->_paymentDelimiterText->text(), "30");
  // The text is the same 0/0 as in the case with a price of 0, but there the exchange stays
  // possible. A target without a row needs this separate call to switch the button off.
  view->ShowSliderWithoutPrice();
  EXPECT_EQ(view->_sliderText->text(), "0/0");
  EXPECT_FALSE(view->_exchangeButton->interactable()) << "a target without a price cannot be exchanged";
}

// One button selects automatically while nothing is selected and clears the selection otherwise; the rarity
// buttons raise their rarity and only the chosen one shows its rays.
TEST_F(DromakFuseViewsTest, ShowChoosesLegendaryAndTheButtonsRaiseWhatTheyStandFor) {
  // Subscribed before Show, because Show itself raises Legendary as the first choice.
  std::vector<std::string> raised;
  view->OnRarityChanged.Subscribe([&](ERarity r) { raised.push_back(engine::Enum::ToString(r)); });
  view->OnAutoSelectButtonClicked.Subscribe([&] { raised.push_back("auto"); });
  view->OnResetButtonClicked.Subscribe([&] { raised.push_back("reset"); });
  view->Show();
  EXPECT_TRUE(view->IsShown());
  EXPECT_TRUE(view->RarityButton(ERarity::Legendary)->IsChosen());
  EXPECT_TRUE(view->RarityButton(ERarity::Legendary)->_rays->activeSelf());
  engine::ui::PointerEventData tap;
  view->RarityButton(ERarity::Epic)->_button->OnPointerClick(tap);
  EXPECT_TRUE(view->RarityButton(ERarity::Epic)->IsChosen());
  EXPECT_FALSE(view->RarityButton(ERarity::Legendary)->IsChosen());
  EXPECT_FALSE(view->RarityButton(ERarity::Legendary)->_rays->activeSelf());
  // Setting the rarity from code moves the choice without raising the event; otherwise a
  // controller answering the event could be called back by its own change. That is why Rare is
  // absent from the expected list.
  view->SetCurrentRarity(ERarity::Rare);
  view->_autoSelectButton->OnPointerClick(tap);
  // The flag says that something is selected, so the next tap on the same button means reset and
  // no longer auto.
  view->UpdateAutoSelectButton(true);
  view->_autoSelectButton->OnPointerClick(tap);
  EXPECT_EQ(raised, (std::vector<std::string>{"Legendary", "Epic", "auto", "reset"}));
  EXPECT_TRUE(view->RarityButton(ERarity::Rare)->IsChosen());
  view->Hide();
  EXPECT_FALSE(view->IsShown());
}

TEST_F(DromakFuseViewsTest, MiniCardsCountSelectedOfAvailableAndRaiseTheirCard) {
  const DromakCard common = Card(1, ERarity::Common, 4);
  const DromakCard boss = Card(2, ERarity::Boss, 3);
  const DromakCard unseen = Card(3, ERarity::Rare, 5);
  const auto portrait = engine::Sprites::Get("fuse_rays");
  view->Show();
  // The second argument maps characters to portraits and the third to the copies they can give.
  // Character 3 has no portrait, yet it still counts among the shown cards.
  view->InitializeCards({common, boss, unseen}, {{1, portrait}, {2, portrait}}, {{1, 3}, {2, 2}, {3, 4}});
  ASSERT_EQ(view->ShownCards().size(), 3u);
  DromakCardsMiniView* mini = view->MiniViewOf(1);
  ASSERT_NE(mini, nullptr);
  EXPECT_EQ(mini->_counterText->text(), "0/3");
  // Nothing is selected yet, so there is nothing to take back and the minus button is hidden; it
  // appears once the count rises to 2.
  EXPECT_FALSE(mini->_decreaseButton->gameObject().activeSelf());
  EXPECT_EQ(view->MiniViewOf(2)->_backgroundImage->sprite(), view->MiniViewOf(2)->_bossBackground);
  EXPECT_EQ(mini->_backgroundImage->sprite(), mini->_commonBackground);
  view->UpdateCardView(common, 2, 3);
  EXPECT_EQ(mini->_counterText->text(), "2/3");
  EXPECT_TRUE(mini->_decreaseButton->gameObject().activeSelf());
  view->UpdateCardView(unseen, 1, 4);
  // Updating such a card must be harmless, since the controller may select it without knowing that
  // it has no portrait.
  EXPECT_EQ(view->MiniViewOf(3)->_counterText->text(), "") << "a card without a portrait is never drawn";

  std::vector<std::string> clicks;
  view->OnCardSelectButtonClicked.Subscribe([&](const DromakCard& c) { clicks.push_back("+" + std::to_string(c.ID)); });
  view->OnCardDecreaseButtonClicked.Subscribe(
      [&](const DromakCard& c) { clicks.push_back("-" + std::to_string(c.ID)); });
  engine::ui::PointerEventData tap;
  // Each tap passes on the card it belongs to, so one subscription serves all the cards; the sign
  // added by the handlers tells the two buttons apart.
  view->MiniViewOf(2)->_selectButton->OnPointerClick(tap);
  mini->_decreaseButton->OnPointerClick(tap);
  EXPECT_EQ(clicks, (std::vector<std::string>{"+2", "-1"}));
}

TEST_F(DromakFuseViewsTest, TheConfirmationShowsTheCopiesAndEitherTheirTotalOrThePriceWithItsTooltip) {
  const auto portrait = engine::Sprites::Get("fuse_rays");
  const DromakFuseSelectedCards selected{{Card(1, ERarity::Common, 9), 3}, {Card(2, ERarity::Rare, 4), 2}};
  // With a price of 0 the button shows the number of copies, 3 + 2 = 5, and not the number of
  // different cards.
  confirmation->Show(selected, {{1, portrait}, {2, portrait}}, ERarity::Epic, 0, 0);
  EXPECT_TRUE(confirmation->IsShown());
  EXPECT_EQ(confirmation->_confirmButtonText->text(), "FUSE 5 CARDS");
  EXPECT_FALSE(confirmation->_paymentTooltip->activeSelf());
  ASSERT_EQ(confirmation->MiniViews().size(), 2u);
  EXPECT_EQ(confirmation->MiniViews()[0]->_counterText->text(), "3");
  EXPECT_FALSE(confirmation->MiniViews()[0]->_decreaseButton->gameObject().activeSelf());
  // The texts above hold no entry for this key, so the key itself appears, which shows that the
  // view asked for the Epic name.
  EXPECT_EQ(confirmation->_rarityText->text(), "Main/fuse.rarity.epic");
  EXPECT_EQ(confirmation->_backgroundImage->sprite(), confirmation->_rarityData[ERarity::Epic].BackgroundSprite);

  // Showing again without hiding must replace the earlier content. The price of 7.5 is shown as 7
  // in both the button and the tooltip, with the fraction dropped as in the question of the
  // exchange.
  confirmation->Show(selected, {{1, portrait}}, ERarity::Rare, 7.5f, 3);
  harness.RunFrames(1);
  EXPECT_EQ(confirmation->_confirmButtonText->text(), "EXCHANGE FOR 7");
  EXPECT_TRUE(confirmation->_paymentTooltip->activeSelf());
  // The term has no line break of its own; the view adds it after the number of points.
  EXPECT_EQ(confirmation->_paymentTooltipText->text(), "3\npoints for 7");
  EXPECT_EQ(confirmation->MiniViews().size(), 1u) << "the earlier cards are gone, a card without portrait is left out";

  bool closed = false;
  confirmation->OnCloseButtonClicked.Subscribe([&] { closed = true; });
  engine::ui::PointerEventData tap;
  // Closing does two things, both checked below: it tells the listener and hides the view by
  // itself.
  confirmation->_closeButton->OnPointerClick(tap);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(confirmation->IsShown());
}

}  // namespace dromak_fuse_views_tests
