/*
 * Plays three sessions over one save: the first follows the gift's button to the shop, the second
 * makes the first purchase by console command and claims the gift, the third checks that the
 * widget stays away. The helpers look the controller up anew on each call, so no widget or window
 * pointer is carried from one boot to the next. Saved models are read only after a session has
 * quit, so those checks cover what was written and not what was in memory.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/tests/BootedGameRuns.h"
#include "characters/DromakCardSlot.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "features/offers/giftforpurchase/GiftForPurchaseEventWindowView.h"
#include "features/offers/giftforpurchase/GiftForPurchaseLiveOpsWidgetController.h"
#include "features/offers/giftforpurchase/GiftForPurchaseLiveOpsWidgetView.h"
#include "features/shop/IShopUiController.h"
#include "ui/ObservedButton.h"

namespace gift_for_purchase_in_game_test {

using GiftForPurchaseInGameTest = BootedGameRuns;

// Needs a booted game with the controller registered, since the lookup's result is dereferenced
// directly.
GiftForPurchaseLiveOpsWidgetController& Gift() {
  return *ServiceLocator::Instance()->Get<GiftForPurchaseLiveOpsWidgetController>();
}

// A widget that was never placed counts as not shown, so the same test serves to wait for it to
// appear and to go. An inactive parent also makes it false.
bool WidgetShown() {
  GiftForPurchaseLiveOpsWidgetView* widget = Gift().PlacedWidget();
  return widget && widget->gameObject().activeInHierarchy();
}

bool WindowOpen() {
  GiftForPurchaseEventWindowView* window = Gift().Window();
  return window && window->gameObject().activeInHierarchy();
}

bool OwnsCharacter(const engine::Json& dromaks, int id) {
  for (const auto& card : dromaks["DromakCards"])
    if (card["ID"].get<int>() == id) return true;
  return false;
}

// The gift widget shows the gift character on the board. Before a purchase its window's button reads "To the
// shop" and opens the shop, granting nothing; after the first purchase ("oc_firstpay") it grants the bundle
// and the character once, and the widget is gone, also after a restart.
TEST_F(GiftForPurchaseInGameTest, TheGiftLeadsToTheShopUntilTheFirstPurchaseThenGrantsItsCharacterOnce) {
  engine::LogCapture log;
  {
    // The game lives only inside these braces, so it is gone before the save is read and the next
    // one boots. The log is declared outside and spans all three sessions.
    auto h = Boot(start);
    ASSERT_TRUE(h->RunUntil(WidgetShown, 20 * 60)) << log.Dump();
    GiftForPurchaseLiveOpsWidgetView* widget = Gift().PlacedWidget();
    // An active widget does not tell that its picture is on, so the image's object is awaited
    // before the sprite is read.
    ASSERT_TRUE(h->RunUntil([&] { return widget->_characterImage->gameObject().activeSelf(); }, 10 * 60));
    EXPECT_NE(widget->_characterImage->sprite(), nullptr);

    Tap(*h, *widget->_button);
    ASSERT_TRUE(h->RunUntil(WindowOpen, 20 * 60)) << log.Dump();
    GiftForPurchaseEventWindowView* window = Gift().Window();
    h->RunFrames(2);
    const auto* caption = window->_claimButtonText->gameObject().GetComponent<engine::ui::Text>();
    EXPECT_EQ(caption->text(), "To the shop");
    Tap(*h, *window->_claimButton);
    auto shop = ServiceLocator::Instance()->Get<IShopUiController>();
    ASSERT_TRUE(h->RunUntil([&] { return shop->IsVisible(); }, 10 * 60)) << log.Dump();
    EXPECT_FALSE(WindowOpen());
    shop->Hide();
    h->RunFor(1);
    Quit(*h);
  }
  // The same id must be absent here and present after the claim, which ties the grant to the
  // second session.
  EXPECT_FALSE(OwnsCharacter(ReadSave("DromaksModel"), 16));
  {
    auto h = Boot(start);
    ASSERT_TRUE(h->RunUntil(WidgetShown, 20 * 60)) << log.Dump();
    // Runs before the tap, so the window opens with the purchase already made and offers the
    // claim.
    ASSERT_TRUE(ServiceLocator::Instance()->Get<engine::console::DebugConsole>()->Execute("oc_firstpay").ok);
    Tap(*h, *Gift().PlacedWidget()->_button);
    ASSERT_TRUE(h->RunUntil(WindowOpen, 20 * 60)) << log.Dump();
    GiftForPurchaseEventWindowView* window = Gift().Window();
    h->RunFrames(2);
    EXPECT_EQ(window->_claimButtonText->gameObject().GetComponent<engine::ui::Text>()->text(), "CLAIM");
    EXPECT_TRUE(window->_characterReward->gameObject().activeSelf());
    Tap(*h, *window->_claimButton);
    // Waits for both to go, because the window closing alone would not show that the gift has left
    // the board.
    ASSERT_TRUE(h->RunUntil([] { return !WidgetShown() && !WindowOpen(); }, 10 * 60)) << log.Dump();
    h->RunFor(3);
    Quit(*h);
  }
  const engine::Json gift = ReadSave("GiftForPurchaseEventModel");
  EXPECT_EQ(gift["IsRewardClaimed"], true) << engine::json::Write(gift);
  EXPECT_TRUE(OwnsCharacter(ReadSave("DromaksModel"), 16));

  auto h = Boot(start);
  h->RunFor(5);
  EXPECT_FALSE(WidgetShown());
  // Stricter than the line above, which a placed but inactive widget would also pass.
  EXPECT_EQ(Gift().PlacedWidget(), nullptr);
  Quit(*h);
}

}  // namespace gift_for_purchase_in_game_test
