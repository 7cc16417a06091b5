/*
 * Boots the whole game and drives two shop windows through it: the lootbox window of a case and
 * the popup shown when money runs short. The fixture boots in SetUp and quits in TearDown, so a
 * test body starts with a running game and reaches the controllers through the service locator.
 * Helpers read back what a window shows, as texts or offered product ids, and the tests compare
 * that with the expected rows. Both tests open the shop from the HUD first, and the waits for a
 * window have a limit, so one that never appears fails the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "board/EHeroState.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "board/windows/KioskWindow.h"
#include "core/ServiceLocator.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/Economy.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "features/shop/INotEnoughPopupController.h"
#include "features/shop/IShopLootboxUIController.h"
#include "features/shop/IShopUiController.h"
#include "features/shop/NotEnoughPopupController.h"
#include "features/shop/ShopLootboxUIController.h"
#include "features/shop/ShopUiController.h"
#include "features/shop/ui/NotEnoughPopupView.h"
#include "features/shop/ui/ShopLootboxView.h"
#include "features/shop/ui/ShopProductView.h"
#include "features/shop/ui/ShopScreenView.h"
#include "hud/GameUI.h"
#include "hud/TilePanelDrawer.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"

namespace shop_windows_in_game_test {

// The whole game over the shipped shop rows and content: a case's info button opens the lootbox window,
// and a kiosk the player cannot pay for opens the not-enough popup with rouble packs.
class ShopWindowsInGameTest : public BootedGameRuns {
 protected:
  // The locator hands out the interface; the cast reaches the concrete controller, whose View()
  // the tests read. Any other implementation gives null here, which SetUp rejects before a test
  // body runs.
  static ShopUiController* Shop() {
    return dynamic_cast<ShopUiController*>(ServiceLocator::Instance()->Get<IShopUiController>().get());
  }
  static ShopLootboxUIController* Lootbox() {
    return dynamic_cast<ShopLootboxUIController*>(ServiceLocator::Instance()->Get<IShopLootboxUIController>().get());
  }
  static NotEnoughPopupController* NotEnough() {
    return dynamic_cast<NotEnoughPopupController*>(ServiceLocator::Instance()->Get<INotEnoughPopupController>().get());
  }
  // The cast is unchecked: kioskWindow must be set and really be a KioskWindow.
  static KioskWindow& Kiosks() { return static_cast<KioskWindow&>(*GameUI::inst()->kioskWindow); }
  static std::vector<std::string> Texts(const engine::GameObject& root) {
    std::vector<std::string> texts;
    for (const engine::ui::Text* text : root.GetComponentsInChildren<engine::ui::Text>(false))
      texts.push_back(text->text());
    return texts;
  }
  // Looks for a substring, not a whole text: "70" is found in "70,90,110" as well.
  static bool Has(const std::vector<std::string>& texts, const std::string& wanted) {
    for (const std::string& text : texts)
      if (text.find(wanted) != std::string::npos) return true;
    return false;
  }
  // Lists ids in slot order, so comparisons with it also pin the order. Slots stay in the view
  // when unused, hence the activeSelf filter; an empty answer means that the slots themselves are
  // switched off. The popup's view must already exist.
  static std::vector<std::string> Offered() {
    std::vector<std::string> ids;
    for (const auto& slot : NotEnough()->View()->_shopProductViews)
      if (slot && slot->gameObject().activeSelf()) ids.push_back(slot->ProductId());
    return ids;
  }
  void PressEscape() {
    engine::Input::QueueKey(engine::KeyCode::Escape, true);
    engine::Input::QueueKey(engine::KeyCode::Escape, false);
    h->RunFrames(2);
  }
  // A failed ASSERT leaves only this helper, not the calling test, and needs the void return type.
  void GoTo(const std::string& tileID) {
    ASSERT_TRUE(console->Execute("map_goto " + tileID).ok);
    ASSERT_TRUE(h->RunUntil(
        [&] {
          // The tile id alone is not enough: the hero must also be back in state None before the
          // test goes on.
          return Game::inst->hero->CurrentTile()->tileID == tileID && Game::inst->hero->state == EHeroState::None;
        },
        30 * 60));
    h->RunFor(0.5);
  }

  // A failed ASSERT here makes gtest skip the test body but still run TearDown, so the game is
  // quit in that case too.
  void SetUp() override {
    h = Boot(start);
    console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
    ASSERT_TRUE(console && Shop() && Lootbox() && NotEnough() && GameUI::inst());
  }
  void TearDown() override { Quit(*h); }

  // Declared before the harness, so it is constructed before SetUp boots the game and destroyed
  // after the harness; the dumps can therefore include messages from the boot.
  engine::LogCapture log;
  std::unique_ptr<testing_support::Harness> h;
  std::shared_ptr<engine::console::DebugConsole> console;
};

TEST_F(ShopWindowsInGameTest, ACasesInfoButtonOpensTheLootboxWindowWithItsChancesAndThePriceCharged) {
  Tap(*h, *GameUI::inst()->storeButton);
  ASSERT_TRUE(h->RunUntil([] { return Shop()->IsReady() && Shop()->View() && Shop()->View()->IsShown(); }, 1200))
      << log.Dump();
  ShopProductView* bigCase = Shop()->View()->GetProductView("big_case");
  ASSERT_NE(bigCase, nullptr);
  // Invoke fires the handler without a pointer and would work on a hidden button too, so
  // visibility is checked separately.
  ASSERT_TRUE(bigCase->_informationButton->gameObject().activeInHierarchy());
  bigCase->_informationButton->onClick.Invoke();
  ASSERT_TRUE(h->RunUntil([] { return Lootbox()->View() && Lootbox()->View()->IsShown(); }, 600)) << log.Dump();
  h->RunFrames(5);
  const std::vector<std::string> texts = Texts(Lootbox()->View()->gameObject());
  EXPECT_TRUE(Has(texts, "%")) << "the contents show their drop chances";
  // This alone would also pass for the raw list "70,90,110"; the next check rules that out, so the
  // two belong together.
  EXPECT_TRUE(Has(texts, "70")) << "the first price of the case's ladder";
  EXPECT_FALSE(Has(texts, "70,90,110")) << "not the configured list";
  EXPECT_EQ(Lootbox()->ShopPositionId(), "big_case");

  Lootbox()->View()->CloseButtonBG()->Click();
  h->RunFrames(2);
  EXPECT_FALSE(Lootbox()->View()->IsShown());
  EXPECT_TRUE(Shop()->View()->IsShown()) << "the shop stays under it";
}

TEST_F(ShopWindowsInGameTest, TooFewRoublesForAKioskOpenTheNotEnoughPopupWithTheNearestRoublePacks) {
  CurrencyOpArgs cheat;
  cheat.MechanicName = EMechanicName::Cheat;
  // Adding the negated balance empties it whatever the start amount is: with 500 held, -500 is
  // added and 0 remain.
  Economy::Add(CurrencyContainer::RUB(-Economy::Get(EItemType::RUB).amount), cheat);
  // The shop's content comes with its first opening; the popup offers the shop's cards from then on.
  Tap(*h, *GameUI::inst()->storeButton);
  ASSERT_TRUE(h->RunUntil([] { return Shop()->IsReady() && Shop()->View() && Shop()->View()->IsShown(); }, 1200))
      << log.Dump();
  Tap(*h, *Shop()->View()->CloseButton());
  ASSERT_TRUE(h->RunUntil([] { return NotEnough()->View() != nullptr; }, 600)) << log.Dump();
  h->RunFor(1);
  GoTo("T1_01");
  ASSERT_TRUE(h->RunUntil([] { return GameUI::inst()->tilePanelDrawer->IsShown(); }, 5 * 60));
  h->RunFor(0.4);
  // The click goes to where the button is at this moment, so its screen point is taken after the
  // pause, not before.
  engine::InputScript(1).Click(ScreenPointOf(*GameUI::inst()->tilePanelDrawer->Button()));
  ASSERT_TRUE(h->RunUntil([] { return Kiosks().rootIsActive(); }, 60)) << log.Dump();
  h->RunFor(0.4);

  engine::InputScript(1).Click(ScreenPointOf(*Kiosks().neutralButtonBuy));
  ASSERT_TRUE(h->RunUntil([] { return NotEnough()->View() && NotEnough()->View()->IsOpen(); }, 120)) << log.Dump();
  h->RunFor(0.5);
  EXPECT_EQ(Offered(), (std::vector<std::string>{"rub_15000", "rub_25000", "rub_50000"}));
  NotEnough()->View()->_closeButton->onClick.Invoke();
  h->RunFor(0.5);
  EXPECT_FALSE(NotEnough()->View()->IsOpen());
  EXPECT_TRUE(Offered().empty());

  // The facade offers the popup again only after a while; asked directly, it opens at once, and Escape
  // closes it.
  ASSERT_TRUE(NotEnough()->Show(EItemType::RUB, 400000, "Kiosk T1_01", {}));
  h->RunFor(0.5);
  // Going by the numbers in the ids, this is one pack below the 400000 asked for and two above it.
  EXPECT_EQ(Offered(), (std::vector<std::string>{"rub_100000", "rub_500000", "rub_1000000"})) << "the three nearest";
  PressEscape();
  h->RunFor(0.5);
  EXPECT_FALSE(NotEnough()->View()->IsOpen());

  // Packs sold by the store show the store's price text, as the shop's cards do, never their product id.
  ASSERT_TRUE(NotEnough()->Show(EItemType::USD, 100, "Level up", {}));
  h->RunFor(0.5);
  const std::vector<std::string> packs = Offered();
  // Without this check a popup with no packs would pass, since the loop below would have nothing
  // to test.
  ASSERT_FALSE(packs.empty());
  for (const auto& slot : NotEnough()->View()->_shopProductViews) {
    if (!slot || !slot->gameObject().activeSelf()) continue;
    const std::vector<std::string> texts = Texts(slot->gameObject());
    EXPECT_TRUE(Has(texts, "$")) << slot->ProductId() << " shows no store price";
    EXPECT_FALSE(Has(texts, slot->ProductId())) << slot->ProductId() << " shows its product id as its price";
  }
  PressEscape();
  h->RunFor(0.5);
}

}  // namespace shop_windows_in_game_test
