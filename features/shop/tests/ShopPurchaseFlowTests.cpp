/*
 * Runs the purchase controller together with the limits controller and the offer storage, while
 * rows, saves, ads, the not-enough window and the product manager are test doubles. A purchase
 * passes the controller's checks, waits in HeldProducts and is completed by the test as a success
 * or a failure. The tests then compare the callback's answer, the published results and spends,
 * and the saved prices and counts. Refused purchases answer false without reaching HeldProducts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/MEvent.h"
#include "core/TimeManager.h"
#include "core/playevents/PlayEvent.h"
#include "engine/LogCapture.h"
#include "features/offers/OffersStateStorage.h"
#include "features/shop/ShopItemLimitsController.h"
#include "features/shop/ShopPurchaseController.h"
#include "features/shop/tests/ShopTestWorld.h"

namespace shop_purchase_flow_tests {

using namespace shop_test_world;
using ::testing::ElementsAre;

// Holds each purchase until the test completes it, as a rewarded ad or a store would.
class HeldProducts final : public IProductsManager {
 public:
  void TryPurchase(const ShopData& info, const ProductPurchaseArgs& args) override {
    bought.push_back(info);
    seen.push_back(args);
    pending.push_back(args);
  }
  void Complete(bool success) {
    // Needs at least one open purchase and takes the oldest. The entry is copied and removed
    // before the callback runs, so a callback that starts another purchase can add to the list
    // without disturbing this one.
    auto args = pending.front();
    pending.erase(pending.begin());
    args.OnPurchase(success);
  }
  std::vector<ShopData> bought;
  std::vector<ProductPurchaseArgs> seen;
  std::vector<ProductPurchaseArgs> pending;
};


class ShopFlowTest : public ::testing::Test, public EconomyWorld {
 protected:
  ShopFlowTest() {
    MEvent::Subscribe<PlayEvent_SpendShop>(this, [this](const PlayEvent_SpendShop& e) { spent.push_back(e.amount); });
    controller.OnItemPurchased().Subscribe([this](const ProductPurchaseResult& r) {
      results.push_back(r.Id + " " + r.PriceType + " " + r.PriceValue + " " + r.RewardId);
    });
  }
  // The event is subscribed with this as its key and the handler writes to the fixture, so it must
  // be removed before the fixture is gone.
  ~ShopFlowTest() override { MEvent::Unsubscribe<PlayEvent_SpendShop>(this); }

  // Buys the row; the held purchase completes with `success` unless told to stay open.
  std::optional<bool> Buy(const std::string& id, std::optional<bool> success = true) {
    // Shared with the callback because a held purchase may be completed after Buy has returned. An
    // empty value means that no answer has come yet, which differs from false.
    auto outcome = std::make_shared<std::optional<bool>>();
    controller.Purchase(id, [outcome](bool ok) { *outcome = ok; }, EMechanicName::Shop, EMechanicDetail::Shop);
    // Tests whether success holds a value, not what the value is, so false completes the purchase
    // as a failure. A refused purchase leaves nothing pending and the step is skipped.
    if (success && !products->pending.empty()) products->Complete(*success);
    return *outcome;
  }

  std::shared_ptr<Rows> rows = std::make_shared<Rows>();
  std::shared_ptr<Saves> saves = std::make_shared<Saves>();
  std::shared_ptr<ShopItemLimitsController> limits = std::make_shared<ShopItemLimitsController>(rows, saves);
  std::shared_ptr<NotEnough> notEnough = std::make_shared<NotEnough>();
  std::shared_ptr<OffersStateStorage> offers = std::make_shared<OffersStateStorage>();
  std::shared_ptr<Ads> ads = std::make_shared<Ads>();
  std::shared_ptr<HeldProducts> products = std::make_shared<HeldProducts>();
  // Declared after the objects it receives, because members are built in the order of their
  // declaration.
  ShopPurchaseController controller{rows, limits, saves, notEnough, nullptr, offers, ads, LazyOf<IProductsManager>(products)};
  std::vector<int> spent;
  std::vector<std::string> results;
};

TEST_F(ShopFlowTest, ALadderPriceStepsWithEachPurchaseAndWrapsAfterItsLast) {
  rows->Add("rub_ladder", "RUB", "100,200,300").Reward = "rub_box";
  // Covers all four steps: 100 + 200 + 300 + 100 = 700.
  Credit(EItemType::RUB, 1000);
  std::vector<std::string> paid;
  for (int i = 0; i < 4; ++i) {
    paid.push_back(controller.GetCurrentPrice("rub_ladder"));
    EXPECT_EQ(Buy("rub_ladder"), true);
  }
  EXPECT_THAT(paid, ElementsAre("100", "200", "300", "100"));
  // The three earlier prices are gone after the wrap, and only the fourth purchase's 100 remains
  // as the start of a new round.
  EXPECT_THAT(saves->Find("rub_ladder")->PurchasedPrices, ElementsAre("100"));
  EXPECT_EQ(products->bought[1].PriceQuantity, 200);
  EXPECT_EQ(products->bought[1].Args, "rub_box");
  EXPECT_EQ(results.front(), "rub_ladder RUB 100 rub_box");
  EXPECT_TRUE(spent.empty()) << "roubles publish no shop spend";
}

TEST_F(ShopFlowTest, ADiscountCutsThePriceInSinglePrecisionOnlyBetweenOneAndAHundred) {
  struct Case {
    std::string price, discount, expected;
  };
  // 150 less 33% is 100.5 and gives 101. 100 less 53% would be exactly 47, but 0.53 in single
  // precision is slightly smaller, which leaves a little over 47 and gives 48. Discounts of 0, 101
  // and -5 leave the price alone, while 100 still counts and gives 0.
  for (const Case& c : {Case{"150", "33", "101"}, Case{"100", "53", "48"}, Case{"100", "0", "100"},
                        Case{"100", "101", "100"}, Case{"100", "-5", "100"}, Case{"100", "100", "0"}}) {
    // Every case reuses the id "sale", so the previous row has to go first.
    rows->rows.clear();
    rows->Add("sale", "Seeds", c.price).Discount = c.discount;
    EXPECT_EQ(controller.GetCurrentPrice("sale"), c.expected) << c.price << " at " << c.discount;
  }
  rows->rows.clear();
  rows->Add("broken", "Seeds", "100").Discount = "half";
  engine::LogCapture log;
  EXPECT_EQ(controller.GetCurrentPrice("broken"), "");
  EXPECT_EQ(controller.GetDiscount("broken"), 0);
  // Two equal lines, one from the price lookup and one from the discount lookup.
  EXPECT_THAT(log.Lines(engine::LogType::Error), ElementsAre("[ShopPurchaseController]: Invalid discount: half",
                                                             "[ShopPurchaseController]: Invalid discount: half"));
  log.Clear();
  EXPECT_EQ(Buy("broken"), false);
  EXPECT_TRUE(products->bought.empty());
}

TEST_F(ShopFlowTest, ShortSeedsAskForTheMissingAmountAndAnAdRowNeedsALoadedAd) {
  rows->Add("seeds_500", "Seeds", "500");
  Credit(EItemType::Seeds, 200);
  engine::LogCapture log;
  EXPECT_EQ(Buy("seeds_500"), false);
  // The window is asked for the missing part, 500 - 200 = 300, not for the full price.
  EXPECT_THAT(notEnough->asked, ElementsAre("Seeds 300 Shop seeds_500"));
  EXPECT_TRUE(log.Contains("[ShopPurchaseController]: Can't purchase: seeds_500. Not enough Seeds: 200/500"));
  EXPECT_FALSE(controller.IsEnoughToPurchase("seeds_500", false));
  EXPECT_EQ(notEnough->asked.size(), 1u) << "no popup unless asked";

  rows->Add("ad_chest", "Ads", "1");
  EXPECT_EQ(Buy("ad_chest"), false);
  ads->loaded = true;
  EXPECT_EQ(Buy("ad_chest"), true);
  // Buy passes the Shop mechanic, and the controller replaces it with Ad for a row paid by an ad.
  EXPECT_EQ(products->seen.back().MechanicName, static_cast<std::int32_t>(EMechanicName::Ad));
  EXPECT_EQ(notEnough->asked.size(), 1u);
}

TEST_F(ShopFlowTest, ASecondPurchaseWhileOneIsOpenIsRefusedAtOnceAndTheFirstCompletes) {
  rows->Add("gems", "IAP", "gems_small").ShopSection = "SpecialOffers";
  EXPECT_EQ(Buy("gems", std::nullopt), std::nullopt);
  // The callback gets false at once and the open purchase is left alone, so one entry is still
  // pending.
  EXPECT_EQ(Buy("gems", std::nullopt), false);
  ASSERT_EQ(products->pending.size(), 1u);
  EXPECT_EQ(products->pending[0].MechanicName, static_cast<std::int32_t>(EMechanicName::IAP));
  EXPECT_EQ(products->pending[0].WindowId, "shop");
  products->Complete(true);
  // The row has no reward, so the text ends with the space before it.
  EXPECT_THAT(results, ElementsAre("gems IAP gems_small "));
  EXPECT_EQ(offers->OfferPurchaseCounts().at("gems"), 1) << "a special offer's purchase is counted";
  EXPECT_EQ(Buy("gems"), true) << "open again once the first completed";
  EXPECT_EQ(offers->OfferPurchaseCounts().at("gems"), 2);

  rows->Add("empty_store", "IAP", "");
  engine::LogCapture log;
  EXPECT_EQ(Buy("empty_store"), false);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[ShopPurchaseController]: Can't purchase store product: empty_store."));
}

TEST_F(ShopFlowTest, OnlyDollarPurchasesPublishTheShopSpendAndAFailedOneRecordsNothing) {
  rows->Add("usd_pack", "USD", "7");
  rows->Add("rub_pack", "RUB", "7");
  Credit(EItemType::USD, 20);
  Credit(EItemType::RUB, 20);
  EXPECT_EQ(Buy("usd_pack"), true);
  EXPECT_EQ(Buy("rub_pack"), true);
  // Both packs cost 7, so the single entry can only come from the currency.
  EXPECT_THAT(spent, ElementsAre(7));
  EXPECT_EQ(Buy("usd_pack", false), false);
  EXPECT_THAT(spent, ElementsAre(7));
  EXPECT_THAT(saves->Find("usd_pack")->PurchasedPrices, ElementsAre("7"));
}

TEST_F(ShopFlowTest, ALimitedRowBlocksAfterItsLastPurchaseUntilItsCountIsRefilled) {
  auto& row = rows->Add("limited", "Seeds", "1");
  row.PurchaseLimit = 3;
  row.PurchaseCooldown = 3600;
  Credit(EItemType::Seeds, 10);
  EXPECT_EQ(limits->GetShopItemLeftAmount("limited"), 3) << "the full limit before a purchase";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Buy("limited"), true);
  // The reset date is compared exactly with the last purchase plus 3600 seconds, so the clock must
  // not move between that purchase and this read.
  const engine::DateTime lastPurchase = TimeManager::UtcNow();
  EXPECT_EQ(saves->Find("limited")->ProductsLeft, 0);
  EXPECT_EQ(saves->Find("limited")->PurchaseLimitResetDate, lastPurchase + engine::TimeSpan::FromHours(1));
  engine::LogCapture log;
  EXPECT_EQ(Buy("limited"), false);
  EXPECT_TRUE(log.Contains("[ShopItemLimitsController]: Can't purchase product: limited. Limit reached: 0"));
  EXPECT_EQ(products->bought.size(), 3u);

  // Gives the count back, 0 to 3, without touching the reset date.
  limits->ResetLimits("limited");
  EXPECT_EQ(limits->GetShopItemLeftAmount("limited"), 3);
  EXPECT_EQ(saves->Find("limited")->PurchaseLimitResetDate, lastPurchase + engine::TimeSpan::FromHours(1))
      << "the reset date stays";
  EXPECT_EQ(Buy("limited"), true);
}

TEST_F(ShopFlowTest, ARowWithoutLimitCountsBelowZeroAndAMissingRowIsBlocked) {
  rows->Add("free_limit", "Seeds", "1");
  Credit(EItemType::Seeds, 10);
  // For a row without a limit the amount left starts at 0 and goes down to -1, so zero or less
  // must not be read as sold out.
  EXPECT_EQ(limits->GetShopItemLeftAmount("free_limit"), 0);
  EXPECT_EQ(Buy("free_limit"), true);
  EXPECT_EQ(limits->GetShopItemLeftAmount("free_limit"), -1);
  EXPECT_EQ(saves->Find("free_limit")->PurchaseLimitResetDate, engine::DateTime());
  EXPECT_FALSE(limits->IsAnyItemLimits("free_limit"));

  engine::LogCapture log;
  engine::DateTime date;
  EXPECT_FALSE(limits->TryGetPurchaseCooldownDateTime("never_bought", date));
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "ShopItemLimitsController: Can't get limit cooldown date for product: never_bought"));
  // A row that cannot be found counts as limited, which blocks its purchase.
  EXPECT_TRUE(limits->IsAnyItemLimits("no_row"));
  EXPECT_EQ(Buy("no_row"), false);
  EXPECT_TRUE(products->bought.empty() || products->bought.back().ID != "no_row");
}

TEST_F(ShopFlowTest, AStoreSkuReportedByTheStoreCompletesItsRow) {
  rows->Add("gems", "IAP", "gems_small").Reward = "gems_box";
  // The store reports its own SKU, which the row holds as its price. The controller finds the row
  // by it and publishes the row's id, gems; the unknown SKU publishes nothing.
  controller.HandlePurchasedItem("gems_small", false);
  controller.HandlePurchasedItem("unknown_sku", false);
  EXPECT_THAT(results, ElementsAre("gems IAP gems_small gems_box"));
  // The purchase reported by the store is counted like any other, from 0 to -1, though it never
  // passed through HeldProducts.
  EXPECT_EQ(limits->GetShopItemLeftAmount("gems"), -1);
}

}  // namespace shop_purchase_flow_tests
