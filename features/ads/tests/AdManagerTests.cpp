/*
 * Tests how the ad manager picks, starts and uses an ads network, mostly through the controller
 * that game code calls. The fixture holds fake SDKs, so a test sets what is ready, raises events
 * by hand and reads call counts. Tests build the manager with Make and then call Init and StartSdk
 * in that order, except where the missing step is the point. The controller has no link to the
 * manager passed to it and finds the current one by itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/task/Task.h"
#include "features/ads/AdManager.h"
#include "features/ads/AdManagerAdsController.h"
#include "features/ads/tests/AdsTestSupport.h"
#include "sdk/ads/FirstMediationSdk.h"
#include "sdk/ads/SecondMediationSdk.h"
#include "tests/support/Harness.h"

namespace ad_manager_tests {

using Monetization::Ads::AdManager;
using Monetization::Ads::AdManagerAdsController;
using Monetization::Ads::SecondaryAdsRuntimeSettings;
using namespace ads_test_support;

// Holds what a manager needs but not the manager, so each test decides when one exists. The
// harness is declared first and is therefore destroyed last, after the objects that may still use
// its clock.
class AdManagerTest : public ::testing::Test {
 protected:
  // With no arguments the secondary settings are null, so the first network serves. The fakes and
  // the premium state are shared with the fixture, which lets a test change them after the manager
  // is built.
  std::unique_ptr<AdManager> Make(std::shared_ptr<SecondaryAdsRuntimeSettings> secondary = nullptr,
                                  EBuildEnvironment environment = EBuildEnvironment::Prod) {
    return std::make_unique<AdManager>(std::move(secondary), premium, MaxKeys(), first, second, Config(environment),
                                       std::make_shared<UserSettingsStorage>());
  }

  testing_support::Harness harness;
  AdsAllowed allowed;
  std::shared_ptr<Premium> premium = std::make_shared<Premium>();
  std::shared_ptr<sdk::ads::FakeFirstMediationSdk> first = std::make_shared<sdk::ads::FakeFirstMediationSdk>();
  std::shared_ptr<sdk::ads::FakeSecondMediationSdk> second = std::make_shared<sdk::ads::FakeSecondMediationSdk>();
  AdManagerAdsController controller;
};

// The second network serves only when its settings are present and active; otherwise the first does.
TEST_F(AdManagerTest, ChoosesTheSecondNetworkOnlyWhenItsSettingsAreActive) {
  struct Case {
    const char* name;
    std::shared_ptr<SecondaryAdsRuntimeSettings> settings;
    EMediationSource expected;
  };
  const std::vector<Case> cases = {
      {"no settings", nullptr, EMediationSource::ApplovinMax},
      {"inactive", SecondaryAdsRuntimeSettings::Make(false, "APP", "I", "R"), EMediationSource::ApplovinMax},
      {"active", SecondaryAdsRuntimeSettings::Make(true, "APP", "I", "R"), EMediationSource::XMediator},
  };
  // Each round destroys its manager at the end, so the next one begins with no network again and
  // the check before Init holds for every case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto manager = Make(c.settings);
    EXPECT_FALSE(controller.IsInitialized()) << "no network before Init";
    manager->Init();
    EXPECT_TRUE(controller.IsInitialized());
    EXPECT_EQ(controller.MediationSource(), c.expected);
  }
}

// Before Init the start is refused with an error and may be asked again; after it, only the first call
// starts the SDK.
TEST_F(AdManagerTest, StartsTheSdkOnceAndNotBeforeInit) {
  auto manager = Make();
  engine::LogCapture log;
  // The refused call must not use up the single start: the same manager starts normally below.
  manager->StartSdk();
  EXPECT_EQ(first->initializeCalls, 0);
  EXPECT_FALSE(manager->SdkStarted());
  EXPECT_TRUE(log.Contains("[AdManager] StartSdk called before Init — no ads network created"));

  manager->Init();
  manager->StartSdk();
  // The repeated call must leave the count at 1.
  manager->StartSdk();
  EXPECT_EQ(first->initializeCalls, 1);
  EXPECT_TRUE(manager->SdkStarted());

  // A second game root keeps the started network.
  Monetization::Ads::IAdsNetwork* network = manager->Network();
  manager->Init();
  EXPECT_EQ(manager->Network(), network);
}

// Premium players never see interstitials; otherwise the wait for a shown one ends after 60 s at most
// while the ad stays on screen.
TEST_F(AdManagerTest, TryShowInterstitialSkipsPremiumAndWaitsAtMostSixtySeconds) {
  auto manager = Make();
  manager->Init();
  manager->StartSdk();
  // Makes the unit ready in the fake, so that premium is the only reason for the skip that
  // follows.
  first->interstitialReady.insert("inter-unit");

  premium->active = true;
  engine::Task<> skipped = manager->TryShowInterstitialAsync();
  // Already complete without any time run: a premium player does not wait at all.
  EXPECT_TRUE(skipped.IsCompleted());
  EXPECT_TRUE(first->interstitialShows.empty());

  premium->active = false;
  engine::Task<> shown = manager->TryShowInterstitialAsync();
  EXPECT_EQ(first->interstitialShows["inter-unit"], 1);
  // 59 s is just inside the limit and the 2 s below bring it to 61, so the two checks enclose the
  // 60 s mark.
  harness.RunFor(59);
  EXPECT_FALSE(shown.IsCompleted()) << "the player still watches";
  harness.RunFor(2);
  EXPECT_TRUE(shown.IsCompleted()) << "held for 90 s, the wait ends at 60 s";
  // Brings the total to 91 s, past the 90 s for which the ad is held, so the show ends before the
  // test does.
  harness.RunFor(30);
}

// Without a manager nothing is loaded and every show fails at once, a rewarded one carrying its request.
TEST_F(AdManagerTest, WithoutAManagerEveryShowFailsAtOnce) {
  // A manager left over from another test would make all the checks below meaningless, so the test
  // stops here if there is one.
  ASSERT_EQ(AdManager::inst, nullptr);
  EXPECT_FALSE(controller.IsInitialized());
  EXPECT_EQ(controller.MediationSource(), EMediationSource::Undefined);
  EXPECT_FALSE(controller.IsLoaded(AdType::Reward));

  std::vector<RewardAdEvent> rewarded;
  controller.ShowRewarded([&](const RewardAdEvent& e) { rewarded.push_back(e); }, "quest_7", EMechanicName::Map,
                          EMechanicDetail::Simple);
  // Asserted before indexing: the callback must have run inside the call, and exactly once.
  ASSERT_EQ(rewarded.size(), 1u);
  EXPECT_FALSE(rewarded[0].success);
  EXPECT_EQ(rewarded[0].rewardId, "quest_7");
  EXPECT_EQ(rewarded[0].mechanicName, EMechanicName::Map);
  EXPECT_EQ(rewarded[0].mechanicDetail, EMechanicDetail::Simple);

  std::optional<InterstitialAdEvent> inter;
  controller.ShowInterstitial([&](const InterstitialAdEvent& e) { inter = e; });
  ASSERT_TRUE(inter);
  EXPECT_FALSE(inter->success);
  EXPECT_EQ(inter->error, "ads network is not ready");

  engine::Task<RewardAdEvent> async = controller.ShowRewardedAsync("quest_8", EMechanicName::Shop,
                                                                   EMechanicDetail::Free, false);
  // Result is read only after this check, since the task must have finished without waiting.
  ASSERT_TRUE(async.IsCompleted());
  EXPECT_EQ(async.Result().rewardId, "quest_8");
  EXPECT_FALSE(async.Result().success);
}

// The controller's types reach the network as the same types, anything else as none.
TEST_F(AdManagerTest, IsLoadedMapsEachTypeToTheNetworksOwn) {
  auto manager = Make();
  manager->Init();
  manager->StartSdk();
  // Only the interstitial is made ready at first, so a mix-up of the two types would show in the
  // next checks.
  first->interstitialReady.insert("inter-unit");
  EXPECT_TRUE(controller.IsLoaded(AdType::Interstitial));
  EXPECT_FALSE(controller.IsLoaded(AdType::Reward));
  EXPECT_FALSE(controller.IsLoaded(AdType::None));
  first->rewardedReady.insert("reward-unit");
  EXPECT_TRUE(controller.IsLoaded(AdType::Reward));
}

// Revenue listeners added before the network exists hear its revenue; disabling ads hides what is loaded,
// and allowing them again loads each type that has nothing ready.
TEST_F(AdManagerTest, KeepsEarlyRevenueListenersAndReloadsWhenAdsAreAllowedAgain) {
  auto manager = Make();
  std::vector<std::string> heard;
  // Subscribed while there is no network yet; the listeners must still be heard after Init creates
  // it.
  controller.OnAdRevenuePaid().Subscribe(
      [&](const Analytics::Shared::AdDetailsData& d) { heard.push_back("rewarded " + d.AdUnitName.value_or("")); });
  controller.OnAdInterstitialRevenuePaid().Subscribe(
      [&](const Analytics::Shared::AdDetailsData& d) { heard.push_back("inter " + d.AdUnitName.value_or("")); });
  manager->Init();
  manager->StartSdk();
  // Raised straight from the fake without a show, as only the path from the SDK event to the
  // listener matters.
  first->Rewarded.RevenuePaid.Raise("reward-unit", sdk::ads::AdInfo{"Net", "reward-unit", "REWARDED", 0.5, "exact"});
  first->Interstitial.RevenuePaid.Raise("inter-unit", sdk::ads::AdInfo{"Net", "inter-unit", "INTER", 0.2, "exact"});
  // One entry per event, in the order raised: each kind reaches its own listener and not the
  // other.
  EXPECT_EQ(heard, (std::vector<std::string>{"rewarded reward-unit", "inter inter-unit"}));

  first->interstitialReady.insert("inter-unit");
  controller.SetAdsDisabled(true);
  EXPECT_FALSE(controller.IsLoaded(AdType::Interstitial));
  EXPECT_FALSE(controller.IsLoaded(AdType::Reward));
  // Taken as baselines, because the start may already have loaded both units; only the change
  // after ads are allowed again is compared.
  const int interstitialLoads = first->interstitialLoads["inter-unit"];
  const int rewardedLoads = first->rewardedLoads["reward-unit"];
  controller.SetAdsDisabled(false);
  EXPECT_TRUE(controller.IsLoaded(AdType::Interstitial));
  EXPECT_EQ(first->interstitialLoads["inter-unit"], interstitialLoads) << "a ready ad is kept";
  EXPECT_EQ(first->rewardedLoads["reward-unit"], rewardedLoads + 1) << "the missing one is loaded";
}

}  // namespace ad_manager_tests
