#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "core/ServiceLocator.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/Economy.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/shop/IShopUiController.h"
#include "features/shop/ShopUiController.h"
#include "features/shop/ui/ShopBuyButton.h"
#include "features/shop/ui/ShopCategorySectionView.h"
#include "features/shop/ui/ShopOfferView.h"
#include "features/shop/ui/ShopProductView.h"
#include "features/shop/ui/ShopProductsLine.h"
#include "features/shop/ui/ShopScreenView.h"
#include "hud/GameUI.h"
#include "tests/support/ModalPopupInput.h"
#include "ui/ObservedButton.h"

namespace shop_screen_in_game_test {

using testing_support::ModalPopupInput;

// The whole game over the shipped shop rows and content: the HUD's SHOP button opens the screen, a card buys
// through the purchase flow, and a case bought to its limit waits out its cool-down.
class ShopScreenInGameTest : public BootedGameRuns {
 protected:
  static ShopUiController* Shop() {
    return dynamic_cast<ShopUiController*>(ServiceLocator::Instance()->Get<IShopUiController>().get());
  }
  // Clicks the card's buy button, answers yes to the dollar price and waits for the purchase to be counted.
  // A purchase counts against the card's limit once confirmed (the dollars alone do not show it: the case may
  // pay back as many as it cost).
  static bool Buy(testing_support::Harness& h, ShopProductView& card) {
    const std::string limitBefore = card._purchaseLimitsText->text();
    card._buyButton->ShownButton()->onClick.Invoke();
    if (!h.RunUntil([] { return ModalPopupInput::IsVisible(ModalPopupInput::Which::Ok); }, 300)) return false;
    ModalPopupInput::Button(ModalPopupInput::Which::Ok)->Click();
    return h.RunUntil([&] { return card._purchaseLimitsText->text() != limitBefore && card.CanPurchase(); }, 300);
  }
};

TEST_F(ShopScreenInGameTest, TheShopOpensFromTheHudSellsACaseToItsLimitAndTheConsoleEndsTheCoolDown) {
  engine::LogCapture log;
  {
    auto h = Boot(start);
    ASSERT_TRUE(Shop());
    GameUI* hud = GameUI::inst();
    ASSERT_TRUE(hud && hud->storeButton);
    ASSERT_TRUE(hud->storeButton->interactable());
    Tap(*h, *hud->storeButton);
    ASSERT_TRUE(h->RunUntil([] { return Shop()->IsReady() && Shop()->View() && Shop()->View()->IsShown(); }, 1200))
        << log.Dump();
    ShopScreenView& screen = *Shop()->View();
    EXPECT_TRUE(Shop()->IsVisible());
    EXPECT_EQ(hud->state, EGameUIState::None);

    // Both dated offers count down in the strip.
    h->RunFor(1.5);
    const auto offers = screen.OfferViews();
    ASSERT_EQ(offers.size(), 2u) << log.Dump();
    EXPECT_EQ(offers[0]->OfferId(), "weekly_case_offer");
    EXPECT_EQ(offers[1]->OfferId(), "daily_energy_offer");
    for (ShopOfferView* offer : offers) EXPECT_FALSE(offer->_timerText->text().empty()) << offer->OfferId();
    EXPECT_EQ(offers[0]->_discountText->text(), "30%");
    EXPECT_EQ(offers[0]->_purchaseLimitsText->text(), "2/2");

    // Sections of cards, no line wider than three cells, and a full line among them.
    ASSERT_FALSE(screen.CategoryViews().empty());
    bool fullLine = false;
    for (const auto& section : screen.CategoryViews())
      for (const auto& line : section->LineViews()) {
        int cells = 0;
        for (const auto& card : line->ProductViews()) cells += card->CellSize();
        EXPECT_LE(cells, 3);
        fullLine = fullLine || cells == 3;
      }
    EXPECT_TRUE(fullLine);
    ShopProductView* energy = screen.GetProductView("energy_25");
    ASSERT_NE(energy, nullptr);
    EXPECT_EQ(energy->_productTitle->text(), "25 energy");

    // The big case sells three times at its ladder's prices, then greys out with its countdown.
    Economy::Add(CurrencyContainer::Currency({EItemType::USD, 1000}));
    ShopProductView* bigCase = screen.GetProductView("big_case");
    ASSERT_NE(bigCase, nullptr);
    EXPECT_EQ(bigCase->_purchaseLimitsText->text(), "3/3");
    for (const char* price : {"70", "90", "110"}) {
      EXPECT_EQ(bigCase->_buyButton->_priceText->text(), price);
      ASSERT_TRUE(Buy(*h, *bigCase)) << price << log.Dump();
    }
    EXPECT_EQ(bigCase->_purchaseLimitsText->text(), "0/3");
    EXPECT_FALSE(bigCase->_buyButton->gameObject().activeSelf());
    EXPECT_TRUE(bigCase->_timerPanel->activeSelf());
    EXPECT_FLOAT_EQ(bigCase->_productImage->color().a, 0.5f);
    h->RunFor(1.5);
    EXPECT_FALSE(bigCase->_timerText->text().empty());
    // The countdown is kept in the time provider's save.
    EXPECT_TRUE(h->PumpRealTime(
        [&] {
          try {
            return engine::json::Write(ReadSave("TimeProviderModel")).find("LimitsTimer_big_case") != std::string::npos;
          } catch (const std::exception&) {
            return false;  // not written yet
          }
        },
        20))
        << log.Dump();

    auto console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
    ASSERT_TRUE(console && console->Execute("shop_skip_limits big_case").ok);
    ASSERT_TRUE(h->RunUntil([&] { return bigCase->_buyButton->gameObject().activeSelf(); }, 300)) << log.Dump();
    EXPECT_EQ(bigCase->_purchaseLimitsText->text(), "3/3");
    EXPECT_FLOAT_EQ(bigCase->_productImage->color().a, 1.0f);

    // Close gives the board back.
    Tap(*h, *screen.CloseButton());
    EXPECT_FALSE(Shop()->IsVisible());
    EXPECT_EQ(hud->state, EGameUIState::Vovurido);
    h->RunFor(3);
    Quit(*h);
  }
  // The dollars paid for the three cases are counted in the purchase save.
  const engine::Json purchases = ReadSave("PurchasesModel");
  EXPECT_NE(engine::json::Write(purchases["TotalSpentPurchases"]).find("USD"), std::string::npos)
      << engine::json::Write(purchases);
}

}  // namespace shop_screen_in_game_test
