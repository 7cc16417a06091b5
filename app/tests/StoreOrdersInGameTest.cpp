#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "core/ServiceLocator.h"
#include "economy/currency/Economy.h"
#include "engine/LogCapture.h"
#include "engine/json/JsonLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "features/passes/dromakpass/IDromakPassController.h"
#include "features/shop/IShopUiController.h"
#include "features/shop/ShopUiController.h"
#include "features/shop/ui/ShopBuyButton.h"
#include "features/shop/ui/ShopProductView.h"
#include "features/shop/ui/ShopScreenView.h"
#include "hud/GameUI.h"
#include "sdk/core/LocalStore.h"
#include "sdk/store/PaymentChannel.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/CodecTestSupport.h"
#include "tests/support/ModalPopupInput.h"
#include "tests/support/SourceTree.h"
#include "ui/OverlayUI.h"
#include "ui/screens/MessageScreen.h"

namespace store_orders_in_game_test {

namespace stdfs = std::filesystem;
using testing_support::ModalPopupInput;

// The whole game over the shipped store and shop rows, as the developer build (the repository's settings)
// or the player build lays the shipped data out.
class StoreOrdersInGameTest : public BootedGameRuns {
 protected:
  // The shipped data, laid out in `layout`, with `settingsFile` (relative to the shipped data) as the build
  // configuration.
  static void UseBuild(const codec_test::TempFolder& layout, const std::string& settingsFile) {
    const stdfs::path shipped = testing_support::ShippedDataFolder();
    const stdfs::path folder = layout.Path();
    for (const auto& entry : stdfs::directory_iterator(shipped))
      if (entry.path().filename() != "settings")
        stdfs::create_directory_symlink(entry.path(), folder / entry.path().filename());
    stdfs::create_directories(folder / "settings");
    for (const auto& entry : stdfs::directory_iterator(shipped / "settings"))
      if (entry.is_regular_file() && entry.path().filename() != GameConfigSO::kFileName)
        stdfs::create_symlink(entry.path(), folder / "settings" / entry.path().filename());
    stdfs::copy_file(shipped / settingsFile, folder / "settings" / GameConfigSO::kFileName);
    engine::Application::Testing::SetAppDataPath(folder.string());
  }
  static std::shared_ptr<sdk::store::LocalPaymentChannel> Store() {
    return std::dynamic_pointer_cast<sdk::store::LocalPaymentChannel>(
        ServiceLocator::Instance()->Get<sdk::store::IPaymentChannel>());
  }
  static std::shared_ptr<IDromakPassController> Pass() {
    return ServiceLocator::Instance()->Get<IDromakPassController>();
  }
  static bool PassStarted() {
    auto pass = Pass();
    return pass && !pass->GetDromakPassLines().empty();
  }
  static ShopUiController* Shop() {
    return dynamic_cast<ShopUiController*>(ServiceLocator::Instance()->Get<IShopUiController>().get());
  }
  // Opens the shop from the HUD's SHOP button.
  static ShopScreenView* OpenShop(testing_support::Harness& h) {
    GameUI* hud = GameUI::inst();
    if (!hud || !hud->storeButton) return nullptr;
    Tap(h, *hud->storeButton);
    if (!h.RunUntil([] { return Shop()->IsReady() && Shop()->View() && Shop()->View()->IsShown(); }, 1200))
      return nullptr;
    h.RunFor(1);
    return Shop()->View();
  }
  static MessageScreen* ShownMessage() {
    OverlayUI* overlay = OverlayUI::Current();
    MessageScreen* screen = overlay ? overlay->messageScreen.get() : nullptr;
    return screen && screen->rootIsActive() ? screen : nullptr;
  }
};

// Orders the store restores at a start (paid while the game stopped before granting them) are granted as
// their live purchase is, only where test orders count, and are finished, so that the next start restores
// nothing: the simulated store's test orders are granted once in the developer build and refused, once, in
// the player build.
TEST_F(StoreOrdersInGameTest, RestoredTestOrdersAreGrantedOnceInTheDeveloperBuildAndRefusedForGoodInThePlayerBuild) {
  const struct {
    const char* name;
    const char* settings;
    bool granted;
  } cases[] = {
      {"developer", "settings/game_config.json", true},
      {"player", "settings/player/game_config.json", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    codec_test::TempFolder device;
    engine::Application::Testing::SetPersistentDataPath(device.Path());
    codec_test::TempFolder layout;
    UseBuild(layout, c.settings);
    std::int32_t dollars = 0;
    {
      auto h = Boot(start);
      ASSERT_TRUE(h->RunUntil(PassStarted, 600));
      dollars = Economy::Get(EItemType::USD).amount;
      EXPECT_FALSE(Pass()->HasRegularPass());
      Quit(*h);
    }
    // Paid at the end of the first run, which stopped before the goods were granted.
    sdk::LocalStore("store").TrySave(nlohmann::json::parse(R"({"nextOrder":3,"receipts":[
        {"transactionId":"local-transaction-1","orderId":"LOCAL-1","productId":"dromakpass_regular","sandbox":true},
        {"transactionId":"local-transaction-2","orderId":"LOCAL-2","productId":"bucks_50","sandbox":true}]})"));
    {
      engine::LogCapture log;
      auto h = Boot(start.AddHours(1));
      ASSERT_TRUE(h->RunUntil(PassStarted, 600));
      ASSERT_TRUE(h->PumpRealTime([] { return Store()->IsReady(); }, 10));
      h->RunFor(1);
      EXPECT_EQ(Pass()->HasRegularPass(), c.granted) << log.Dump();
      EXPECT_EQ(Economy::Get(EItemType::USD).amount, dollars + (c.granted ? 50 : 0)) << log.Dump();
      EXPECT_TRUE(Store()->PendingReceipts().empty()) << "both orders are finished";
      EXPECT_FALSE(log.ContainsPart("Can't find ShopItemData")) << log.Dump();
      const auto lines = log.Lines();
      for (const char* order : {"LOCAL-1 of dromakpass_regular", "LOCAL-2 of bucks_50"}) {
        const std::string refusal = std::string("[ProductsManager] The restored test order ") + order +
                                    " is refused: test orders do not count in this build.";
        EXPECT_EQ(std::count(lines.begin(), lines.end(), refusal), c.granted ? 0 : 1) << log.Dump();
      }
      dollars = Economy::Get(EItemType::USD).amount;
      h->RunFor(2);
      Quit(*h);
    }
    {
      engine::LogCapture log;
      auto h = Boot(start.AddHours(2));
      ASSERT_TRUE(h->RunUntil(PassStarted, 600));
      ASSERT_TRUE(h->PumpRealTime([] { return Store()->IsReady(); }, 10));
      h->RunFor(1);
      EXPECT_FALSE(log.ContainsPart("restoring")) << "nothing comes back at the third start: " << log.Dump();
      EXPECT_FALSE(log.ContainsPart("is refused")) << log.Dump();
      EXPECT_EQ(Pass()->HasRegularPass(), c.granted) << "the pass is kept, once";
      EXPECT_EQ(Economy::Get(EItemType::USD).amount, dollars);
      Quit(*h);
    }
  }
}

// The developer build sells the pass through its shop row: the pass is active at once and the purchase is
// counted without a complaint about a missing row.
TEST_F(StoreOrdersInGameTest, TheDeveloperBuildSellsThePassThroughItsShopRow) {
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(h->RunUntil(PassStarted, 600));
  ASSERT_TRUE(h->PumpRealTime([] { return Store()->IsReady(); }, 10));
  engine::Task<bool> bought = Pass()->TryUnlockPremiumAsync(nullptr);
  ASSERT_TRUE(h->PumpRealTime([&] { return bought.IsCompleted(); }, 10));
  EXPECT_TRUE(bought.Result()) << log.Dump();
  EXPECT_TRUE(Pass()->HasRegularPass());
  EXPECT_FALSE(log.ContainsPart("Can't find ShopItemData")) << log.Dump();
  EXPECT_TRUE(Store()->PendingReceipts().empty());
  Quit(*h);
}

// The player build cannot buy from the simulated store: a tap on a store product in the shop says so in one
// message and makes no order, while a product priced in dollars still buys.
TEST_F(StoreOrdersInGameTest, ThePlayerBuildSaysPurchasesAreNotAvailableAndStillSellsForDollars) {
  codec_test::TempFolder layout;
  UseBuild(layout, "settings/player/game_config.json");
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(Game::config && Game::config->BuildEnvironment == EBuildEnvironment::Prod);
  ASSERT_TRUE(h->PumpRealTime([] { return Store()->IsReady(); }, 10));
  ShopScreenView* screen = OpenShop(*h);
  ASSERT_TRUE(screen) << log.Dump();
  ShopProductView* bucks = screen->GetProductView("bucks_50");
  ASSERT_NE(bucks, nullptr);
  EXPECT_EQ(bucks->_buyButton->_storePriceText->text(), "$3.99") << "the price shows as today";
  const std::int32_t dollars = Economy::Get(EItemType::USD).amount;

  bucks->_buyButton->ShownButton()->onClick.Invoke();
  h->RunFor(1);
  MessageScreen* message = ShownMessage();
  ASSERT_TRUE(message) << log.Dump();
  EXPECT_EQ(message->messageText->text(), "Purchases are not available in this build of the game");
  EXPECT_FALSE(log.ContainsPart("[sdk.Store] purchased")) << log.Dump();
  EXPECT_FALSE(log.ContainsPart("not bought")) << "no store failure: " << log.Dump();
  EXPECT_TRUE(Store()->PendingReceipts().empty()) << "no order, nothing to restore";
  EXPECT_EQ(Economy::Get(EItemType::USD).amount, dollars);
  ASSERT_TRUE(message->buttons && message->buttons->size() == 1u);
  h->RunFrames(UIScreen::TapGuardFrames + 1);
  Tap(*h, *(*message->buttons)[0]);
  h->RunFor(1);
  EXPECT_FALSE(ShownMessage());

  // A dollar product buys after its confirmation.
  Economy::Add(CurrencyContainer::Currency({EItemType::USD, 100}));
  ShopProductView* energy = screen->GetProductView("energy_25");
  ASSERT_NE(energy, nullptr);
  const std::int32_t before = Economy::Get(EItemType::USD).amount;
  energy->_buyButton->ShownButton()->onClick.Invoke();
  ASSERT_TRUE(h->RunUntil([] { return ModalPopupInput::IsVisible(ModalPopupInput::Which::Ok); }, 300)) << log.Dump();
  ModalPopupInput::Button(ModalPopupInput::Which::Ok)->Click();
  EXPECT_TRUE(h->RunUntil([&] { return Economy::Get(EItemType::USD).amount == before - 15; }, 300)) << log.Dump();
  Quit(*h);
}

}  // namespace store_orders_in_game_test
