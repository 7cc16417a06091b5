/*
 * Drives ApplovinMaxManager through a fake SDK and checks the answers, load requests and revenue
 * reports that come back. A test calls Start, marks units as ready in the fake, calls a show
 * method and raises the SDK's events by hand, while the harness advances time for retries and
 * tasks. The fake belongs to the fixture, so its load and show counters add up over the networks
 * started within one test. The last test uses the local SDK instead, which raises its own events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/task/Task.h"
#include "features/ads/ApplovinMaxManager.h"
#include "features/ads/tests/AdsTestSupport.h"
#include "sdk/ads/FirstMediationSdk.h"
#include "tests/support/Harness.h"

namespace applovin_max_manager_tests {

using Monetization::Ads::AdType;
using Monetization::Ads::ApplovinMaxManager;
using Monetization::Ads::InterstitialAdEvent;
using Monetization::Ads::RewardAdEvent;
using namespace ads_test_support;

// The unit ids match MaxKeys, so events raised with these belong to the manager's own units.
// Source, revenue and precision differ between the two, so a report filled from the wrong ad would
// show.
const sdk::ads::AdInfo kInter{"NetA", "inter-unit", "INTER", 0.25, "exact"};
const sdk::ads::AdInfo kReward{"NetB", "reward-unit", "REWARDED", 0.75, "estimated"};

class MaxTest : public ::testing::Test {
 protected:
  // Init has run when this returns, and with keys the fake has then already counted one load of
  // each type. Without keys the manager gets null settings.
  std::unique_ptr<ApplovinMaxManager> Start(EBuildEnvironment environment = EBuildEnvironment::Prod,
                                            bool withKeys = true) {
    auto network = std::make_unique<ApplovinMaxManager>(sdk, withKeys ? MaxKeys() : nullptr, Config(environment),
                                                        userSettings);
    network->Init();
    return network;
  }

  // Declared first, so it is built before the other members and destroyed after them. The networks
  // are locals of the test bodies and go before all of these.
  testing_support::Harness harness;
  AdsAllowed allowed;
  std::shared_ptr<sdk::ads::FakeFirstMediationSdk> sdk = std::make_shared<sdk::ads::FakeFirstMediationSdk>();
  std::shared_ptr<UserSettingsStorage> userSettings = std::make_shared<UserSettingsStorage>();
};

TEST(MaxRetryDelay, DoublesFromTwoSecondsUpToSixtyFour) {
  // For these counts the delay is 2 to the power of the failures, with the exponent held at 6: 3
  // failures give 8 s, while 7 and 40 both give 64 s. Without the cap, 40 failures would mean a
  // wait of about 10^12 s.
  const std::vector<std::pair<int, double>> cases = {{1, 2}, {2, 4}, {3, 8}, {4, 16}, {5, 32}, {6, 64}, {7, 64}, {40, 64}};
  for (auto [failures, seconds] : cases) EXPECT_EQ(ApplovinMaxManager::RetryDelaySeconds(failures), seconds) << failures;
}

// Each failed load of a type is retried after a longer wait; a success starts the waits over.
TEST_F(MaxTest, RetriesFailedLoadsAfterTwoFourAndEightSecondsUntilOneSucceeds) {
  auto network = Start();
  ASSERT_EQ(sdk->interstitialLoads["inter-unit"], 1);
  ASSERT_EQ(sdk->rewardedLoads["reward-unit"], 1);
  const sdk::ads::AdError noFill{sdk::ads::ErrorCode::NoFill, "no fill"};
  int expected = 1;
  // Each round checks both sides of the wait. In the 4 s round the count is still 2 after 3.8 s
  // and becomes 3 after 4.2 s, so a retry that comes early, late or twice fails the test.
  for (double delay : {2.0, 4.0, 8.0}) {
    SCOPED_TRACE(delay);
    sdk->Interstitial.LoadFailed.Raise("inter-unit", noFill);
    harness.RunFor(delay - 0.2);
    EXPECT_EQ(sdk->interstitialLoads["inter-unit"], expected);
    harness.RunFor(0.4);
    EXPECT_EQ(sdk->interstitialLoads["inter-unit"], ++expected);
  }
  EXPECT_EQ(sdk->rewardedLoads["reward-unit"], 1) << "each type counts its own failures";
  // Four loads have been requested by now. If the success did not reset the failure count, the
  // next failure would be the fourth in a row and wait 16 s, far beyond the 2.2 s allowed here.
  sdk->Interstitial.Loaded.Raise("inter-unit", kInter);
  sdk->Interstitial.LoadFailed.Raise("inter-unit", noFill);
  harness.RunFor(2.2);
  EXPECT_EQ(sdk->interstitialLoads["inter-unit"], expected + 1) << "after a success the wait is 2 s again";
}

// An interstitial answers once: success at its revenue (the later close adds nothing), or a failure when
// closed without an impression. Each close loads the next one.
TEST_F(MaxTest, AnInterstitialAnswersOncePerShow) {
  auto network = Start();
  std::vector<Analytics::Shared::AdDetailsData> revenue;
  network->OnAdInterstitialRevenuePaid().Subscribe(
      [&](const Analytics::Shared::AdDetailsData& d) { revenue.push_back(d); });
  // The fake's ready set decides whether a show can start. The entry stays until it is cleared
  // below, so the second show needs no new insert.
  sdk->interstitialReady.insert("inter-unit");

  std::vector<InterstitialAdEvent> answers;
  network->ShowInterstitial([&](const InterstitialAdEvent& e) { answers.push_back(e); });
  sdk->Interstitial.Displayed.Raise("inter-unit", kInter);
  sdk->Interstitial.RevenuePaid.Raise("inter-unit", kInter);
  // The show was already answered, so this close must leave the callback alone and still request
  // the next load, which takes the count from 1 to 2.
  sdk->Interstitial.Hidden.Raise("inter-unit", kInter);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].success);
  EXPECT_EQ(answers[0].error, "");
  EXPECT_EQ(sdk->interstitialLoads["inter-unit"], 2);
  ASSERT_EQ(revenue.size(), 1u);
  // kInter holds neither platform nor currency, so the manager supplies both. The fields from
  // AdSource to Value are taken from kInter.
  EXPECT_EQ(revenue[0].AdPlatform, "AppLovin");
  EXPECT_EQ(revenue[0].Currency, "USD");
  EXPECT_EQ(revenue[0].AdSource, "NetA");
  EXPECT_EQ(revenue[0].AdUnitName, "inter-unit");
  EXPECT_EQ(revenue[0].AdFormat, "INTER");
  EXPECT_EQ(revenue[0].Precision, "exact");
  EXPECT_EQ(revenue[0].Value, 0.25);
  EXPECT_EQ(revenue[0].EAdFormat, ::EAdFormat::Interstitial);

  answers.clear();
  network->ShowInterstitial([&](const InterstitialAdEvent& e) { answers.push_back(e); });
  // No impression precedes this close, so it answers with a failure. The repeated close finds no
  // show waiting and must not answer again.
  sdk->Interstitial.Hidden.Raise("inter-unit", kInter);
  sdk->Interstitial.Hidden.Raise("inter-unit", kInter);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].success);
  EXPECT_EQ(answers[0].error, "Interstitial dismissed without impression");

  answers.clear();
  sdk->interstitialReady.clear();
  // With nothing ready the failure comes from inside the call, so no SDK event is raised before
  // the check.
  network->ShowInterstitial([&](const InterstitialAdEvent& e) { answers.push_back(e); });
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].error, "Interstitial unavailable");
}

// A rewarded ad watched to its reward answers success once; one closed early answers failure once. The
// revenue report carries the reward id and mechanic of the show that earned it.
TEST_F(MaxTest, ARewardedAdAnswersOnceAndItsRevenueNamesTheShow) {
  auto network = Start();
  std::vector<Analytics::Shared::AdDetailsData> revenue;
  network->OnAdRevenuePaid().Subscribe([&](const Analytics::Shared::AdDetailsData& d) { revenue.push_back(d); });
  sdk->rewardedReady.insert("reward-unit");

  engine::Task<RewardAdEvent> watched =
      network->ShowRewardedAsync("offer_3", EMechanicName::Minigame, EMechanicDetail::FortuneWheel, false);
  EXPECT_EQ(sdk->rewardedShows["reward-unit"], 1);
  EXPECT_EQ(sdk->lastPlacement, "FortuneWheel") << "the show names its mechanic detail as the placement";
  // kReward has no reward id or mechanic, so the report must take them from the show that is open
  // when the revenue arrives.
  sdk->Rewarded.RevenuePaid.Raise("reward-unit", kReward);
  sdk->Rewarded.ReceivedReward.Raise("reward-unit", sdk::ads::Reward{"coins", 1}, kReward);
  sdk->Rewarded.Hidden.Raise("reward-unit", kReward);
  // The task may take up to two frames to complete. The callback form below is checked without
  // running any.
  harness.RunFrames(2);
  ASSERT_TRUE(watched.IsCompleted());
  EXPECT_TRUE(watched.Result().success);
  EXPECT_EQ(watched.Result().rewardId, "offer_3");
  ASSERT_EQ(revenue.size(), 1u);
  EXPECT_EQ(revenue[0].UserRewardId, "offer_3");
  EXPECT_EQ(revenue[0].MechanicName, EMechanicName::Minigame);
  EXPECT_EQ(revenue[0].MechanicDetails, EMechanicDetail::FortuneWheel);
  EXPECT_EQ(revenue[0].EAdFormat, ::EAdFormat::Rewarded);
  EXPECT_EQ(revenue[0].Precision, "estimated");
  EXPECT_EQ(sdk->rewardedLoads["reward-unit"], 2) << "the close loads the next one";

  std::vector<RewardAdEvent> answers;
  network->ShowRewarded([&](const RewardAdEvent& e) { answers.push_back(e); }, "offer_4", EMechanicName::Shop,
                        EMechanicDetail::Offers);
  // Closing without a received reward is the failure answer. The display error after it reaches a
  // show that is already settled and must not add a second answer.
  sdk->Rewarded.Hidden.Raise("reward-unit", kReward);
  sdk->Rewarded.DisplayFailed.Raise("reward-unit", sdk::ads::AdError{}, kReward);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].success);
  EXPECT_EQ(answers[0].rewardId, "offer_4");
}

// Test builds grant at once without an ad; disabled ads show nothing and report nothing loaded.
TEST_F(MaxTest, TestBuildsGrantAtOnceAndDisabledAdsFail) {
  for (EBuildEnvironment environment : {EBuildEnvironment::Dev, EBuildEnvironment::Stage}) {
    SCOPED_TRACE(engine::Enum::ToString(environment));
    auto network = Start(environment);
    // Nothing is marked ready, no event is raised and no frame is run, so the grant can only come
    // from inside the call.
    engine::Task<RewardAdEvent> granted =
        network->ShowRewardedAsync("r", EMechanicName::Shop, EMechanicDetail::Free, false);
    ASSERT_TRUE(granted.IsCompleted());
    EXPECT_TRUE(granted.Result().success);
    std::optional<InterstitialAdEvent> inter;
    network->ShowInterstitial([&](const InterstitialAdEvent& e) { inter = e; });
    ASSERT_TRUE(inter);
    EXPECT_TRUE(inter->success);
    // The fake is shared by both rounds, so an empty record here means that neither environment
    // has shown an ad so far.
    EXPECT_TRUE(sdk->rewardedShows.empty());
    EXPECT_TRUE(sdk->interstitialShows.empty());
  }

  // A Prod build with both units ready, so the refusals below come from the disabled flag and not
  // from a missing ad.
  auto network = Start();
  sdk->interstitialReady.insert("inter-unit");
  sdk->rewardedReady.insert("reward-unit");
  // The flag is static and takes effect on a network that is already started. The fixture's
  // AdsAllowed clears it after the test.
  ApplovinMaxManager::SetAdsDisabled(true);
  EXPECT_FALSE(network->IsLoaded(AdType::Interstitial));
  EXPECT_FALSE(network->IsLoaded(AdType::Reward));
  std::optional<InterstitialAdEvent> inter;
  network->ShowInterstitial([&](const InterstitialAdEvent& e) { inter = e; });
  ASSERT_TRUE(inter);
  EXPECT_EQ(inter->error, "Ads disabled");
  // The last argument is true here, the value with which the second network skips the ad and
  // grants the reward. Disabled ads refuse even so.
  engine::Task<RewardAdEvent> refused = network->ShowRewardedAsync("r", EMechanicName::Shop, EMechanicDetail::Free, true);
  ASSERT_TRUE(refused.IsCompleted());
  EXPECT_FALSE(refused.Result().success);
}

// The SDK hears the player's answer to the consent message, and each later change of it.
TEST_F(MaxTest, PassesTheConsentAnswerAndItsChanges) {
  // Set before Start, so the first check covers the answer handed over during the start and the
  // second one covers the reaction to a later change.
  userSettings->SetConsentGiven(false);
  auto network = Start();
  EXPECT_EQ(sdk->consent, false);
  userSettings->SetConsentGiven(true);
  EXPECT_EQ(sdk->consent, true);
}

// Without keys for the build's store nothing is started and every show fails at once.
TEST_F(MaxTest, WithoutKeysNothingStartsAndShowsFail) {
  // Null settings are what ForStore gives for a store without keys. The shows below must still
  // answer, or a caller waiting for the result would wait forever.
  auto network = Start(EBuildEnvironment::Prod, false);
  EXPECT_EQ(sdk->initializeCalls, 0);
  EXPECT_FALSE(network->IsLoaded(AdType::Interstitial));
  std::optional<InterstitialAdEvent> inter;
  network->ShowInterstitial([&](const InterstitialAdEvent& e) { inter = e; });
  ASSERT_TRUE(inter);
  EXPECT_FALSE(inter->success);
  engine::Task<RewardAdEvent> rewarded = network->ShowRewardedAsync("r", EMechanicName::Shop, EMechanicDetail::Free, false);
  ASSERT_TRUE(rewarded.IsCompleted());
  EXPECT_FALSE(rewarded.Result().success);

  // The debugger must be callable although the SDK was never initialized, and it leaves a line in
  // the log.
  engine::LogCapture log;
  network->OpenMediationDebugger();
  EXPECT_TRUE(log.ContainsPart("[ad_debugger] MAX SDK"));
}

// Over the device's own SDK stand-in a Prod build loads both ads, then shows a rewarded ad for its two
// seconds and answers once when it closes.
TEST_F(MaxTest, AProdBuildShowsTheLocalSdksAdForItsTwoSeconds) {
  auto local = std::make_shared<sdk::ads::LocalFirstMediationSdk>();
  ApplovinMaxManager network(local, MaxKeys(), Config(EBuildEnvironment::Prod), userSettings);
  // Opened before Init so that the load messages are not missed, which is also why this test
  // builds the network itself instead of calling Start.
  engine::LogCapture log;
  network.Init();
  harness.RunFor(1);
  EXPECT_TRUE(log.Contains("Interstitial loaded: inter-unit"));
  EXPECT_TRUE(log.Contains("Rewarded ad loaded"));
  ASSERT_TRUE(network.IsLoaded(AdType::Reward));

  std::vector<RewardAdEvent> answers;
  network.ShowRewarded([&](const RewardAdEvent& e) { answers.push_back(e); }, "local", EMechanicName::Shop,
                       EMechanicDetail::Free);
  // 1.8 s stops just short of the ad's two seconds, and another 0.5 s reaches 2.3 s, past its
  // close. The further second would reveal a repeated answer and gives the next load time to
  // finish.
  harness.RunFor(1.8);
  EXPECT_TRUE(answers.empty()) << "the ad is still on screen";
  harness.RunFor(0.5);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].success);
  EXPECT_EQ(answers[0].rewardId, "local");
  harness.RunFor(1);
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_TRUE(network.IsLoaded(AdType::Reward)) << "the next one was loaded";
}

}  // namespace applovin_max_manager_tests
