/*
 * Checks how an item priced in ads is bought, and how the controller for builds without ads
 * answers. Start sends one purchase through the strategy and returns an outcome that the callback
 * fills in, either at once or later. The fake ad controller keeps the show's callback, so the test
 * decides when the ad ends and whether it was watched. This lets the tests tell a purchase that is
 * still waiting from one that failed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Enum.h"
#include "features/ads/DummyAdsController.h"
#include "features/ads/PurchaseStrategy_Ads.h"
#include "features/ads/tests/AdsTestSupport.h"
#include "tests/support/AdsControllerBase.h"

namespace ad_purchase_tests {

using ads_test_support::Config;
using ::testing::ElementsAre;

// A rewarded ad is loaded when the test says so; a show waits for the test's answer.
class Ads final : public testing_support::AdsControllerBase {
 public:
  bool IsLoaded(AdType type) const override { return loaded && type == AdType::Reward; }
  void ShowRewarded(std::function<void(const RewardAdEvent&)> callback, std::string rewardId, EMechanicName name,
                    EMechanicDetail detail) override {
    // Recorded as reward id, mechanic and detail, so a single string comparison covers the whole
    // label.
    shown.push_back(rewardId + " " + engine::Enum::ToString(name) + " " + engine::Enum::ToString(detail));
    // The callback is kept and not called, so the purchase stays open until the test calls
    // pending. A later show replaces it, so the earlier ad must be answered first.
    pending = std::move(callback);
  }
  bool loaded = false;
  std::vector<std::string> shown;
  std::function<void(const RewardAdEvent&)> pending;
};

RewardAdEvent AdEnded(bool success) {
  RewardAdEvent ad;
  ad.success = success;
  return ad;
}

// An empty success means the callback has not run yet, which is different from false, a purchase
// that was refused.
struct Purchase {
  std::optional<bool> success;
  std::string product;
};

// The callback shares ownership of the outcome, because it may run long after this function has
// returned.
std::shared_ptr<Purchase> Start(PurchaseStrategy& strategy) {
  auto outcome = std::make_shared<Purchase>();
  ShopData item;
  item.ID = "ad_chest";
  item.PriceCurrency = EItemType::Ads;
  strategy.StartPurchase(
      item,
      [outcome](const PurchaseStrategyResult& r) {
        outcome->success = r.success;
        outcome->product = r.product.ID;
      },
      EMechanicDetail::Shop, "shop");
  return outcome;
}

// No ad is ever loaded here, so a purchase that tried to use one would fail. Premium is enough in
// production, and the Stage and Dev environments are enough without premium.
TEST(AdPurchaseTest, PremiumAndTestBuildsBuyWithoutAnAd) {
  auto ads = std::make_shared<Ads>();
  auto premium = std::make_shared<ads_test_support::Premium>();
  premium->active = true;
  PurchaseStrategy_Ads premiumProd(ads, premium, Config(EBuildEnvironment::Prod));
  EXPECT_EQ(Start(premiumProd)->success, true);
  PurchaseStrategy_Ads stage(ads, std::make_shared<ads_test_support::Premium>(), Config(EBuildEnvironment::Stage));
  EXPECT_EQ(Start(stage)->success, true);
  PurchaseStrategy_Ads dev(ads, std::make_shared<ads_test_support::Premium>(), Config(EBuildEnvironment::Dev));
  EXPECT_EQ(Start(dev)->product, "ad_chest");
  EXPECT_TRUE(ads->shown.empty()) << "the item never reaches the ad network";
}

// With no ad loaded the purchase fails at once and nothing is shown. Once one is loaded, the
// result depends on how the ad ends.
TEST(AdPurchaseTest, AProductionBuildPaysWithAWatchedAd) {
  auto ads = std::make_shared<Ads>();
  PurchaseStrategy_Ads strategy(ads, std::make_shared<ads_test_support::Premium>(), Config(EBuildEnvironment::Prod));
  EXPECT_EQ(Start(strategy)->success, false) << "no ad loaded";
  EXPECT_TRUE(ads->shown.empty());

  ads->loaded = true;
  auto closed = Start(strategy);
  EXPECT_THAT(ads->shown, ElementsAre("ad_chest Shop Shop"));
  EXPECT_EQ(closed->success, std::nullopt) << "waits for the ad";
  ads->pending(AdEnded(false));
  EXPECT_EQ(closed->success, false) << "closed before the reward";

  // A new purchase after a failed one opens its own ad, so the earlier failure does not carry
  // over.
  auto watched = Start(strategy);
  ads->pending(AdEnded(true));
  EXPECT_EQ(watched->success, true);
  EXPECT_EQ(watched->product, "ad_chest");
}

// The callback runs before ShowRewarded returns, and the async form returns a finished task, so
// nobody is left waiting for an ad that cannot come. The event does not carry the "chest" id
// passed in.
TEST(DummyAdsTest, EveryShowFailsAtOnce) {
  DummyAdsController ads;
  EXPECT_FALSE(ads.IsLoaded(AdType::Reward));
  std::optional<RewardAdEvent> rewarded;
  ads.ShowRewarded([&rewarded](const RewardAdEvent& e) { rewarded = e; }, "chest", EMechanicName::Shop,
                   EMechanicDetail::Shop);
  ASSERT_TRUE(rewarded);
  EXPECT_FALSE(rewarded->success);
  EXPECT_TRUE(rewarded->rewardId.empty());
  auto skipped = ads.ShowRewardedAsync("chest", EMechanicName::Shop, EMechanicDetail::Shop, true);
  ASSERT_TRUE(skipped.IsCompleted());
  EXPECT_FALSE(skipped.Result().success) << "skipping the ad does not make it succeed";
  std::optional<InterstitialAdEvent> interstitial;
  ads.ShowInterstitial([&interstitial](const InterstitialAdEvent& e) { interstitial = e; });
  ASSERT_TRUE(interstitial);
  EXPECT_EQ(interstitial->error, "Ads not supported");
}

}  // namespace ad_purchase_tests
