/*
 * Drives SecondaryAdsNetwork through a fake SDK and checks its answers, load requests, revenue
 * reports and log text. Start builds a network with active settings and fixed ids, and the tests
 * then raise the fake's events in two ways. Events raised through OnWorker take effect on the main
 * thread only after the harness has run frames, while events raised directly on the test thread
 * are expected to act at once. The log test needs no network, as it calls a static method.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/task/Task.h"
#include "features/ads/SecondaryAdsNetwork.h"
#include "features/ads/tests/AdsTestSupport.h"
#include "sdk/ads/SecondMediationSdk.h"
#include "tests/support/Harness.h"

namespace secondary_ads_network_tests {

using Monetization::Ads::AdType;
using Monetization::Ads::InterstitialAdEvent;
using Monetization::Ads::RewardAdEvent;
using Monetization::Ads::SecondaryAdsNetwork;
using Monetization::Ads::SecondaryAdsRuntimeSettings;
using namespace ads_test_support;

// The two amounts agree: 0.5 for one impression is an eCPM of 500 for a thousand. The log test
// relies on both numbers.
sdk::ads::ImpressionData Impression(const std::string& placement) {
  sdk::ads::ImpressionData data;
  data.revenue = 0.5;
  data.ecpm = engine::Decimal::FromDouble(500);
  data.placementId = placement;
  data.adNetwork = "NetX";
  data.mediation = "med";
  return data;
}

// Runs `raise` on a worker thread, as the SDK notifies, and waits for it.
template <typename F>
void OnWorker(F raise) {
  // The join puts the worker's writes before the test's next reads, so the checks need no lock,
  // and lambdas that capture locals by reference do not outlive them.
  std::thread worker(raise);
  worker.join();
}

class SecondaryTest : public ::testing::Test {
 protected:
  // The fake completes its start within Init, so the tests can read the settings it received and
  // the first loads right after this call.
  std::unique_ptr<SecondaryAdsNetwork> Start(EBuildEnvironment environment = EBuildEnvironment::Prod) {
    auto network = std::make_unique<SecondaryAdsNetwork>(
        sdk, SecondaryAdsRuntimeSettings::Make(true, "APPKEY", "INTER_P", "REWARD_P"), Config(environment),
        userSettings);
    network->Init();
    return network;
  }

  testing_support::Harness harness;
  AdsAllowed allowed;
  std::shared_ptr<sdk::ads::FakeSecondMediationSdk> sdk = std::make_shared<sdk::ads::FakeSecondMediationSdk>();
  std::shared_ptr<UserSettingsStorage> userSettings = std::make_shared<UserSettingsStorage>();
};

// An interstitial's impression reported on a worker thread answers on the main thread, a frame later,
// once: the dismissal after it adds nothing. Its revenue is an "INTER" report.
TEST_F(SecondaryTest, WorkerNotificationsAnswerOnceOnTheMainThreadAFrameLater) {
  auto network = Start();
  std::vector<Analytics::Shared::AdDetailsData> revenue;
  network->OnAdInterstitialRevenuePaid().Subscribe(
      [&](const Analytics::Shared::AdDetailsData& d) { revenue.push_back(d); });
  sdk->interstitial.ready.insert("INTER_P");
  std::vector<InterstitialAdEvent> answers;
  std::vector<std::thread::id> threads;
  network->ShowInterstitial([&](const InterstitialAdEvent& e) {
    answers.push_back(e);
    threads.push_back(std::this_thread::get_id());
  });
  EXPECT_EQ(sdk->interstitial.shows, (std::vector<std::string>{"INTER_P/interstitial"}));
  // Both events are queued before a frame runs. The impression must be handled first and settle
  // the show as a success; if the dismissal came first, the answer would be the failure without
  // impression seen below.
  OnWorker([&] {
    sdk->interstitial.Impression.Raise("INTER_P", Impression("INTER_P"));
    sdk->interstitial.Dismissed.Raise("INTER_P");
  });
  EXPECT_TRUE(answers.empty()) << "nothing answers on the worker";
  harness.RunFrames(1);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].success);
  // The callback noted the thread it ran on, which must be the test's own thread and not the
  // worker that raised the event.
  EXPECT_EQ(threads[0], std::this_thread::get_id());
  ASSERT_EQ(revenue.size(), 1u);
  EXPECT_EQ(revenue[0].AdFormat, "INTER");
  EXPECT_EQ(revenue[0].AdPlatform, SecondaryAdsNetwork::kPlatformName);
  EXPECT_EQ(revenue[0].AdSource, "NetX");
  EXPECT_EQ(revenue[0].Value, 0.5);
  // ShowInterstitial is given no mechanic, so Shop is a value the network fills in itself.
  EXPECT_EQ(revenue[0].MechanicName, EMechanicName::Shop);
  EXPECT_EQ(revenue[0].EAdFormat, ::EAdFormat::Interstitial);

  answers.clear();
  network->ShowInterstitial([&](const InterstitialAdEvent& e) { answers.push_back(e); });
  // A dismissal alone: the impression of the first show must not count for this one.
  OnWorker([&] { sdk->interstitial.Dismissed.Raise("INTER_P"); });
  harness.RunFrames(1);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].error, "Interstitial dismissed without impression");
}

// A reward earned and then closed answers true once; closed before the reward, false. The rewarded revenue
// names the show; a skipped ad answers at once and stores nothing.
TEST_F(SecondaryTest, RewardedShowsAnswerByTheEarnedRewardAndSkipsStoreNothing) {
  auto network = Start();
  std::vector<Analytics::Shared::AdDetailsData> revenue;
  network->OnAdRevenuePaid().Subscribe([&](const Analytics::Shared::AdDetailsData& d) { revenue.push_back(d); });
  sdk->rewarded.ready.insert("REWARD_P");

  engine::Task<RewardAdEvent> watched =
      network->ShowRewardedAsync("daily_1", EMechanicName::Minigame, EMechanicDetail::Free, false);
  // The fake records a show as placement and name. A rewarded show is named after its mechanic,
  // while an interstitial has the fixed name checked above.
  EXPECT_EQ(sdk->rewarded.shows, (std::vector<std::string>{"REWARD_P/Minigame"}));
  OnWorker([&] {
    sdk->rewarded.Impression.Raise("REWARD_P", Impression("REWARD_P"));
    sdk->rewarded.EarnedReward.Raise("REWARD_P");
    sdk->rewarded.Dismissed.Raise("REWARD_P");
  });
  harness.RunFrames(2);
  ASSERT_TRUE(watched.IsCompleted());
  EXPECT_TRUE(watched.Result().success);
  EXPECT_EQ(watched.Result().rewardId, "daily_1");
  ASSERT_EQ(revenue.size(), 1u);
  EXPECT_EQ(revenue[0].AdFormat, "REWARDED");
  EXPECT_EQ(revenue[0].UserRewardId, "daily_1");
  EXPECT_EQ(revenue[0].MechanicName, EMechanicName::Minigame);

  engine::Task<RewardAdEvent> early = network->ShowRewardedAsync("daily_2", EMechanicName::Shop, EMechanicDetail::Free, false);
  // No reward is earned in this show, so the one earned for daily_1 must not carry over into its
  // answer.
  OnWorker([&] { sdk->rewarded.Dismissed.Raise("REWARD_P"); });
  harness.RunFrames(2);
  ASSERT_TRUE(early.IsCompleted());
  EXPECT_FALSE(early.Result().success);

  engine::Task<RewardAdEvent> skipped = network->ShowRewardedAsync("skip", EMechanicName::Shop, EMechanicDetail::Free, true);
  // Checked without running a frame: a skip grants within the call, although no ad was marked as
  // used or reported.
  ASSERT_TRUE(skipped.IsCompleted());
  EXPECT_TRUE(skipped.Result().success);
  EXPECT_EQ(sdk->rewarded.shows.size(), 2u) << "a skipped ad is not shown";
  // An impression that arrives after the skip reveals which show is on record: daily_2, the last
  // one really shown. It is raised on the test thread, so the report is there without a frame.
  sdk->rewarded.Impression.Raise("REWARD_P", Impression("REWARD_P"));
  ASSERT_EQ(revenue.size(), 2u);
  EXPECT_EQ(revenue[1].UserRewardId, "daily_2") << "the skip left the last show's record";
}

// The start passes the key, the test flags of a Dev build and the consent answer; later answers follow.
// Placements are loaded after the start and again after 2, 4 … s while they are not ready.
TEST_F(SecondaryTest, StartsWithConsentAndKeepsPlacementsLoadedWithBackOff) {
  userSettings->SetConsentGiven(true);
  auto network = Start(EBuildEnvironment::Dev);
  EXPECT_EQ(sdk->appKey, "APPKEY");
  EXPECT_TRUE(sdk->settings.test);
  EXPECT_TRUE(sdk->settings.verbose);
  EXPECT_TRUE(sdk->settings.consent.userConsent);
  userSettings->SetConsentGiven(false);
  // The list holds the later change alone: the first answer went in with the start settings and is
  // not sent a second time.
  EXPECT_EQ(sdk->consentUpdates, (std::vector<bool>{false}));

  EXPECT_EQ(sdk->interstitial.loads["INTER_P"], 1);
  EXPECT_EQ(sdk->rewarded.loads["REWARD_P"], 1);
  // Nothing is ready, so loads are due at 0, 2 and 6 s. The checks fall at 2.2 s with two loads,
  // at 5.8 s still with two and at 6.4 s with three.
  harness.RunFor(2.2);
  EXPECT_EQ(sdk->interstitial.loads["INTER_P"], 2);
  harness.RunFor(3.6);
  EXPECT_EQ(sdk->interstitial.loads["INTER_P"], 2) << "the second wait is 4 s";
  harness.RunFor(0.6);
  EXPECT_EQ(sdk->interstitial.loads["INTER_P"], 3);
  sdk->interstitial.ready.insert("INTER_P");
  // Much longer than the 8 s wait that comes next in the doubling, so a pending retry has come due
  // by now and must have found the placement ready.
  harness.RunFor(70);
  EXPECT_EQ(sdk->interstitial.loads["INTER_P"], 3) << "a ready placement is not loaded again";

  // Shown and dismissed: loaded again.
  network->ShowInterstitial(nullptr);
  // Cleared before the dismissal, because a placement that still counts as ready is not loaded
  // again. The new load is requested at once, without a back-off wait.
  sdk->interstitial.ready.clear();
  sdk->interstitial.Dismissed.Raise("INTER_P");
  EXPECT_EQ(sdk->interstitial.loads["INTER_P"], 4);
}

// Ads disabled when the start completes load nothing; allowing them again loads both placements.
TEST_F(SecondaryTest, DisabledAdsLoadNothingUntilAllowedAgain) {
  // Set before Start, since the first loads are requested as soon as the start completes.
  SecondaryAdsNetwork::SetAdsDisabled(true);
  auto network = Start();
  EXPECT_TRUE(sdk->interstitial.loads.empty());
  EXPECT_FALSE(network->IsLoaded(AdType::Interstitial));
  std::optional<InterstitialAdEvent> inter;
  network->ShowInterstitial([&](const InterstitialAdEvent& e) { inter = e; });
  ASSERT_TRUE(inter);
  EXPECT_EQ(inter->error, "Ads disabled");
  SecondaryAdsNetwork::SetAdsDisabled(false);
  // Requests the placements that are not ready. The counts of exactly 1 also confirm that nothing
  // was loaded while ads were disabled.
  network->LoadMissing();
  EXPECT_EQ(sdk->interstitial.loads["INTER_P"], 1);
  EXPECT_EQ(sdk->rewarded.loads["REWARD_P"], 1);
}

TEST(SecondaryMediationLog, NamesTheWinnerAndEveryWaterfallLevel) {
  sdk::ads::ImpressionData data = Impression("P");
  // One level of each kind, since each prints its own tag and fields: latency for the winner, an
  // error for the failed level and just the eCPM for the skipped one. The lines keep the order of
  // this list.
  data.waterfall = {sdk::ads::WaterfallWon{"NetX", "med", 1.5, 120}, sdk::ads::WaterfallFailed{"NetY", 2, "no fill"},
                    sdk::ads::WaterfallSkipped{"NetZ", 0.5}};
  const std::string text = SecondaryAdsNetwork::MediationLog("REWARDED", data);
  EXPECT_NE(text.find("[REWARDED]"), std::string::npos) << text;
  EXPECT_NE(text.find("WINNER: network=NetX, via mediation=med, ecpm=500, revenue=0.5"), std::string::npos) << text;
  // The tags are padded to four characters, hence the blank in [WON ], and whole amounts print
  // without decimals.
  EXPECT_NE(text.find("Waterfall (all levels):\n  [WON ] NetX via med (ecpm=1.5, latency=120ms)\n"
                      "  [FAIL] NetY (ecpm=2, error=no fill)\n  [skip] NetZ (ecpm=0.5)"),
            std::string::npos)
      << text;
  // An empty waterfall drops the whole section, its heading included.
  data.waterfall.clear();
  EXPECT_EQ(SecondaryAdsNetwork::MediationLog("INTER", data).find("Waterfall"), std::string::npos);
}

}  // namespace secondary_ads_network_tests
