#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "core/ServiceLocator.h"
#include "economy/currency/Economy.h"
#include "engine/LogCapture.h"
#include "engine/Player.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/ui/Text.h"
#include "features/ads/SimulatedAdPanel.h"
#include "features/offers/IAdsController.h"
#include "features/shop/IShopPurchaseController.h"
#include "sdk/store/PaymentChannel.h"
#include "ui/MButton.h"
#include "ui/OverlayUI.h"
#include "ui/screens/MessageScreen.h"

namespace store_and_ads_in_window_in_game_test {

// The scripted input and frames of the headless backend, reported as a window.
class WindowBackend final : public engine::IPlatformBackend {
 public:
  void PollEvents() override { inner_.PollEvents(); }
  void Present() override { inner_.Present(); }
  bool IsHeadless() const override { return false; }

 private:
  engine::HeadlessBackend inner_;
};

// The simulated store and ads, booted headless and then, for the player's view, in a window.
class StoreAndAdsInWindowInGameTest : public BootedGameRuns {
 protected:
  static std::shared_ptr<IShopPurchaseController> Shop() {
    return ServiceLocator::Instance()->Get<IShopPurchaseController>();
  }
  static std::shared_ptr<sdk::store::LocalPaymentChannel> Store() {
    return std::dynamic_pointer_cast<sdk::store::LocalPaymentChannel>(
        ServiceLocator::Instance()->Get<sdk::store::IPaymentChannel>());
  }
  static MessageScreen* Dialog() {
    OverlayUI* overlay = OverlayUI::Current();
    MessageScreen* screen = overlay ? overlay->messageScreen.get() : nullptr;
    return screen && screen->rootIsActive() ? screen : nullptr;
  }
  // Starts buying the shop row; the outcome lands in the answer once it arrives.
  static std::shared_ptr<std::optional<bool>> StartBuying(const std::string& id) {
    auto outcome = std::make_shared<std::optional<bool>>();
    Shop()->Purchase(id, [outcome](bool ok) { *outcome = ok; }, EMechanicName::Shop, EMechanicDetail::Shop);
    return outcome;
  }
  void UseWindow(testing_support::Harness& h) { h.player().SetBackend(std::make_shared<WindowBackend>()); }
};

// In a window, the developer build asks before the store takes a payment, and the answer decides: approve
// grants, decline and a dialog closed without an answer cancel with nothing granted, fail is the store's
// failed payment.
TEST_F(StoreAndAdsInWindowInGameTest, TheStoreAsksInAWindowAndTheAnswerDecidesThePurchase) {
  auto h = Boot(start);
  ASSERT_TRUE(h->PumpRealTime([] { return Store()->IsReady(); }, 10));
  UseWindow(*h);
  const struct {
    const char* name;
    const char* row;  // each row sells once
    const char* title;
    const char* price;
    std::int32_t dollars;
    const char* button;  // null: the dialog is closed without an answer
    const char* logged;
  } cases[] = {
      {"approve", "bucks_50", "50 bucks", "$3.99", 50, "Approve", "confirmed local-transaction-"},
      {"decline", "bucks_100", "100 bucks", "$7.99", 0, "Decline", "bucks_100 not bought: Cancelled (cancelled by the player)"},
      {"fail", "bucks_300", "300 bucks", "$14.99", 0, "Fail", "bucks_300 not bought: Failed (payment failed)"},
      {"closed", "bucks_500", "500 bucks", "$29.99", 0, nullptr, "bucks_500 not bought: Cancelled (cancelled by the player)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    const std::int32_t dollars = Economy::Get(EItemType::USD).amount;
    auto outcome = StartBuying(c.row);
    ASSERT_TRUE(h->RunUntil([] { return Dialog() != nullptr; }, 300)) << log.Dump();
    h->RunFor(2);
    EXPECT_FALSE(outcome->has_value()) << "the store waits for the answer";
    MessageScreen& dialog = *Dialog();
    EXPECT_EQ(dialog.titleText->text(), c.title);
    EXPECT_EQ(dialog.messageText->text(), std::string("Pay with the simulated store: ") + c.price);
    ASSERT_EQ(dialog.buttons->size(), 3u);
    h->RunFrames(UIScreen::TapGuardFrames + 1);
    if (c.button) {
      const MButton_Click* pressed = nullptr;
      for (const auto& button : *dialog.buttons)
        if (button && button->buttonText && button->buttonText->text() == c.button) pressed = button.get();
      ASSERT_TRUE(pressed) << c.button;
      Tap(*h, *pressed);
    } else {
      dialog.Show(false);
    }
    ASSERT_TRUE(h->PumpRealTime([&] { return outcome->has_value(); }, 10)) << log.Dump();
    EXPECT_EQ(**outcome, c.dollars > 0) << log.Dump();
    EXPECT_FALSE(Dialog());
    EXPECT_EQ(Economy::Get(EItemType::USD).amount, dollars + c.dollars);
    EXPECT_TRUE(log.ContainsPart(c.logged)) << log.Dump();
    EXPECT_TRUE(Store()->PendingReceipts().empty());
  }
  Quit(*h);
}

// The player build watches its ads (test builds grant them at once): a rewarded ad of the simulated network
// lasts its configured length (two seconds) before its reward; in a window it shows the simulated-ad panel
// with its placement and a countdown meanwhile, headless it shows nothing.
TEST_F(StoreAndAdsInWindowInGameTest, ASimulatedRewardedAdLastsItsLengthAndShowsItsPanelInAWindow) {
  codec_test::TempFolder layout;
  UseBuild(layout, "settings/player/game_config.json");
  auto h = Boot(start);
  ASSERT_TRUE(Game::config && Game::config->BuildEnvironment == EBuildEnvironment::Prod);
  const auto ads = ServiceLocator::Instance()->Get<IAdsController>();
  const auto panel = ServiceLocator::Instance()->Get<SimulatedAdPanel>();
  ASSERT_TRUE(ads && panel);
  // Each of the two ad-priced rows sells once.
  for (const auto& [window, row, paid] : {std::tuple{false, "rub_15000", EItemType::RUB}, std::tuple{true, "seeds_300", EItemType::Seeds}}) {
    SCOPED_TRACE(window ? "window" : "headless");
    if (window) UseWindow(*h);
    ASSERT_TRUE(h->RunUntil([&] { return ads->IsLoaded(AdType::Reward); }, 600));
    engine::LogCapture log;
    const std::int32_t before = Economy::Get(paid).amount;
    auto outcome = StartBuying(row);
    h->RunFor(0.5);
    EXPECT_EQ(panel->IsShown(), window);
    if (window) {
      MessageScreen* dialog = Dialog();
      ASSERT_TRUE(dialog);
      EXPECT_EQ(dialog->titleText->text(), "Simulated ad");
      EXPECT_EQ(dialog->messageText->text(), "Rewarded · Shop\nCloses in 2 s");
      EXPECT_TRUE(dialog->buttons->empty());
      h->RunFor(0.8);
      EXPECT_EQ(dialog->messageText->text(), "Rewarded · Shop\nCloses in 1 s");
    } else {
      EXPECT_FALSE(Dialog());
      h->RunFor(0.8);
    }
    EXPECT_FALSE(outcome->has_value()) << "no reward before the ad's end";
    EXPECT_EQ(Economy::Get(paid).amount, before);
    h->RunFor(1);
    ASSERT_TRUE(outcome->has_value()) << log.Dump();
    EXPECT_TRUE(**outcome);
    EXPECT_GT(Economy::Get(paid).amount, before);
    EXPECT_FALSE(panel->IsShown());
    h->RunFor(3);
  }
  Quit(*h);
}

}  // namespace store_and_ads_in_window_in_game_test
