#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "core/ServiceLocator.h"
#include "economy/currency/Economy.h"
#include "engine/LogCapture.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "features/offers/IAdsController.h"
#include "features/shop/IShopPurchaseController.h"
#include "features/shop/IShopPurchasesHandler.h"

namespace shop_purchase_in_game_test {

// The whole game over the shipped shop rows: an ad-priced row sells once its rewarded ad was watched, a store
// row passes the local payment channel, and each bought row pays its reward and lands in the purchase save.
class ShopPurchaseInGameTest : public BootedGameRuns {
 protected:
  static std::shared_ptr<IShopPurchaseController> Shop() {
    return ServiceLocator::Instance()->Get<IShopPurchaseController>();
  }
  // Buys the row and answers the outcome once it arrived.
  static std::optional<bool> Buy(testing_support::Harness& h, const std::string& id) {
    auto outcome = std::make_shared<std::optional<bool>>();
    Shop()->Purchase(id, [outcome](bool ok) { *outcome = ok; }, EMechanicName::Shop, EMechanicDetail::Shop);
    h.PumpRealTime([outcome] { return outcome->has_value(); }, 10);
    return *outcome;
  }
};

TEST_F(ShopPurchaseInGameTest, BoughtRowsPayTheirRewardsAndAreSaved) {
  {
    auto h = Boot(start);
    const auto handler = ServiceLocator::Instance()->Get<IShopPurchasesHandler>();
    ASSERT_TRUE(Shop() && handler);
    ASSERT_TRUE(h->RunUntil([&] { return handler->IsReady(); }, 600));
    // The shop sells an ad-priced row only while a rewarded ad is loaded, and only once it was watched.
    const auto ads = ServiceLocator::Instance()->Get<IAdsController>();
    ASSERT_TRUE(ads);
    ASSERT_TRUE(h->RunUntil([&] { return ads->IsLoaded(AdType::Reward); }, 600));

    const std::int32_t roubles = Economy::Get(EItemType::RUB).amount;
    EXPECT_EQ(Buy(*h, "rub_15000"), true);
    EXPECT_GT(Economy::Get(EItemType::RUB).amount, roubles) << "the row's roubles are paid";

    const std::int32_t bucks = Economy::Get(EItemType::USD).amount;
    engine::LogCapture log;
    EXPECT_EQ(Buy(*h, "bucks_50"), true) << log.Dump();
    EXPECT_EQ(Economy::Get(EItemType::USD).amount, bucks + 50);
    EXPECT_TRUE(log.ContainsPart("confirmed local-transaction-")) << "the store hears of the grant";
    h->RunFor(2);
    Quit(*h);
  }
  const engine::Json saved =
      ReadSave("PurchasesModel");
  ASSERT_EQ(saved["ProductPurchases"].size(), 1u) << engine::json::Write(saved);
  EXPECT_EQ(saved["ProductPurchases"][0]["productID"], "bucks_50");
  EXPECT_EQ(saved["GrantedPurchases"].size(), 1u) << engine::json::Write(saved);
  EXPECT_EQ(engine::json::Write(saved["TotalSpentPurchases"]).find("Ads") != std::string::npos, true)
      << engine::json::Write(saved);
}

}  // namespace shop_purchase_in_game_test
