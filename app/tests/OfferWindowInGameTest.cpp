/*
 * Boots the whole game, drives one offer from the console to a purchase, and then reads what was
 * saved. Console commands set up the payer and start the offer; the test waits for the window,
 * compares its contents and taps the buy button. It then waits for the window to close before
 * reading the run's count from the offers controller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "core/ServiceLocator.h"
#include "economy/presentation/IItemTilesView.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "features/offers/IOffersController.h"
#include "features/offers/IOffersStateStorage.h"
#include "features/offers/ui/IOffersWindowController.h"
#include "features/offers/ui/OfferWindowView.h"
#include "features/offers/ui/OffersWindowController.h"
#include "ui/ObservedButton.h"

namespace offer_window_in_game_test {

using OfferWindowInGameTest = BootedGameRuns;

// Null stands for every state without a visible window: another controller type, no active view,
// or a view inactive in the hierarchy. The test polls it for both opening and closing.
OfferWindowView* OpenWindow() {
  const auto window =
      std::dynamic_pointer_cast<OffersWindowController>(ServiceLocator::Instance()->Get<IOffersWindowController>());
  OfferWindowView* view = window ? window->ActiveView() : nullptr;
  return view && view->gameObject().activeInHierarchy() ? view : nullptr;
}

// The console starts the mega pack for a first payer and opens its window: its texts, the store price with
// the sale's old price struck through before it, three purchases left and the rewards. Buying through the
// window goes the store route, counts one purchase of the run and closes the window.
TEST_F(OfferWindowInGameTest, TheConsoleOpensAnOffersWindowAndItsBuyButtonCountsAPurchase) {
  {
    engine::LogCapture log;
    auto h = Boot(start);
    const auto console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
    const auto offers = ServiceLocator::Instance()->Get<IOffersController>();
    const auto state = ServiceLocator::Instance()->Get<IOffersStateStorage>();
    ASSERT_TRUE(console && offers && state);
    ASSERT_TRUE(console->Execute("oc_firstpay").ok);
    ASSERT_TRUE(console->Execute("oc_purchase 4.99").ok);
    ASSERT_TRUE(console->Execute("offer offer_megapack").ok);
    ASSERT_TRUE(h->RunUntil([] { return OpenWindow() != nullptr; }, 600)) << log.Dump();
    OfferWindowView& view = *OpenWindow();
    EXPECT_FALSE(view.IsCharacterOfferLayout());
    EXPECT_EQ(view._titleText->text(), "Megapack");
    EXPECT_EQ(view._descriptionText->text(), "A big pack of every currency");
    // The old price sits between the opening and closing markup, with the current price directly
    // after it; 4.99 against 9.99 is about half, which matches the 50% expected below.
    EXPECT_EQ(view._priceText->text(), std::string(OfferWindowView::OldPriceOpen) + "$9.99" +
                                           OfferWindowView::OldPriceClose + "$4.99");
    EXPECT_TRUE(view._saleRoot->activeSelf());
    EXPECT_EQ(view._saleText->text(), "50%");
    EXPECT_TRUE(view._availablePurchasesText->gameObject().activeSelf());
    EXPECT_EQ(view._availablePurchasesText->text(), "Purchases left: 3");
    // Either sign is enough, active reward tiles or an active plus root, and each pointer is
    // tested before use.
    const bool tiles = (view._rewardsView && view._rewardsView->TilesObject().activeInHierarchy()) ||
                       (view._plusRoot && view._plusRoot->activeInHierarchy());
    EXPECT_TRUE(tiles) << "the mega pack's rewards are drawn";
    // Only receives the time; what is checked is that a first opening was recorded for this offer.
    engine::DateTime opened;
    EXPECT_TRUE(state->TryGetOfferFirstOpenUtc("offer_megapack", opened));

    Tap(*h, *view._buyButton);
    ASSERT_TRUE(h->RunUntil([] { return OpenWindow() == nullptr; }, 600)) << log.Dump();
    std::shared_ptr<ActiveOfferModel> run;
    ASSERT_TRUE(offers->TryGetActiveOffer("offer_megapack", run));
    EXPECT_EQ(run->PurchaseCount, 1);
    Quit(*h);
  }
  // Read after the block has ended, when the game has quit and the harness is gone.
  const engine::Json saved = ReadSave("OffersStateModel");
  const engine::Json* counts = engine::json::Find(saved, "OfferPurchaseCounts");
  ASSERT_TRUE(counts) << engine::json::Write(saved);
  // Looks for the quoted id in the written JSON, so it proves an entry for the offer but not its
  // number.
  EXPECT_NE(engine::json::Write(*counts).find("\"offer_megapack\""), std::string::npos) << engine::json::Write(saved);
}

}  // namespace offer_window_in_game_test
