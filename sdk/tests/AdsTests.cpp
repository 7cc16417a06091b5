/*
 * Checks the local first-network ad SDK: loading, showing, failures, the consent flag and the
 * thread events arrive on, then how both networks read their knobs from settings. EventLog
 * flattens the events of both formats into text lines, so most tests drive the SDK, let the
 * harness run for a while and compare the whole list. The fixture asks for main-thread events
 * before anything loads, because the log has no lock. A test that needs other knobs, prefs or
 * threading builds its own SDK instead of using the shared one.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/MainThread.h"
#include "engine/json/JsonLibrary.h"
#include "engine/random/Random.h"
#include "sdk/ads/FirstMediationSdk.h"
#include "sdk/ads/SecondMediationSdk.h"
#include "sdk/analytics/PlatformSharedPrefs.h"
#include "sdk/core/SdkSettings.h"
#include "tests/support/Harness.h"

namespace ads_tests {

using namespace sdk::ads;

// Every event of both formats as "<format>.<event> <unit>[ detail]", with whether it came on the main thread.
class EventLog {
 public:
  // The handlers keep this object's address, so a log must stay where it was built for as long as
  // its SDK can raise events.
  explicit EventLog(IFirstMediationSdk& sdk) {
    Track("inter", sdk.Interstitial);
    Track("rewarded", sdk.Rewarded);
  }
  std::vector<std::string> lines;
  bool allOnMain = true;

 private:
  void Add(std::string line) {
    // Once one event comes on another thread this stays false, however many follow on the main
    // thread.
    allOnMain = allOnMain && engine::MainThread::IsMainThread();
    lines.push_back(std::move(line));
  }
  void Track(const std::string& f, FullscreenAdEvents& e) {
    e.Loaded.Subscribe([this, f](const std::string& u, const AdInfo&) { Add(f + ".Loaded " + u); });
    e.LoadFailed.Subscribe([this, f](const std::string& u, const AdError& er) {
      Add(f + ".LoadFailed " + u + " " + er.CodeName());
    });
    e.Displayed.Subscribe([this, f](const std::string& u, const AdInfo&) { Add(f + ".Displayed " + u); });
    e.DisplayFailed.Subscribe([this, f](const std::string& u, const AdError& er, const AdInfo&) {
      Add(f + ".DisplayFailed " + u + " " + er.CodeName());
    });
    e.RevenuePaid.Subscribe([this, f](const std::string& u, const AdInfo& i) {
      // std::to_string writes six decimals, so 0.01 becomes "0.010000" and the first four
      // characters give "0.01". This cuts and does not round.
      Add(f + ".RevenuePaid " + u + " " + i.NetworkName + " " + std::to_string(i.Revenue).substr(0, 4));
    });
    e.ReceivedReward.Subscribe([this, f](const std::string& u, const Reward& r, const AdInfo&) {
      Add(f + ".ReceivedReward " + u + " " + r.Label);
    });
    e.Hidden.Subscribe([this, f](const std::string& u, const AdInfo&) { Add(f + ".Hidden " + u); });
  }
};

class LocalAdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.Boot();
    sdk.SetInvokeEventsOnMainThread(true);
  }
  // Loads `unit` and runs until the load answered.
  void LoadRewarded(const std::string& unit) {
    // Any new line ends the wait, a failed load included, so callers compare the lines themselves.
    // A failed ASSERT leaves only this helper, not the calling test.
    const auto before = events.lines.size();
    sdk.LoadRewardedAd(unit);
    ASSERT_TRUE(h.RunUntil([&] { return events.lines.size() > before; }, 600));
  }

  engine::TestDataFolder data;
  testing_support::Harness h;
  LocalFirstMediationSdk sdk{LocalAdKnobs{}, nullptr};
  // Has to follow sdk: members are built in declaration order, and this constructor subscribes to
  // sdk's events.
  EventLog events{sdk};
};

TEST_F(LocalAdsTest, RewardedShowRaisesDisplayedRevenueRewardHiddenInOrderOnTheMainThreadAfterTheShowLength) {
  LoadRewarded("unit-r");
  ASSERT_EQ(events.lines, (std::vector<std::string>{"rewarded.Loaded unit-r"}));
  EXPECT_TRUE(sdk.IsRewardedAdReady("unit-r"));
  // Readiness is kept per format, so the same unit id is not ready as an interstitial.
  EXPECT_FALSE(sdk.IsInterstitialReady("unit-r"));

  std::vector<bool> overlay;
  sdk.ShowStateChanged.Subscribe([&](const std::string&, bool on) { overlay.push_back(on); });
  sdk.ShowRewardedAd("unit-r");
  EXPECT_FALSE(sdk.IsRewardedAdReady("unit-r")) << "a show uses the ready ad up";
  h.RunFor(1.0);
  // The three lines are the earlier Loaded plus Displayed and RevenuePaid.
  EXPECT_EQ(events.lines.size(), 3u) << "displayed and paid, no reward yet half-way through";
  EXPECT_TRUE(sdk.IsShowing());
  h.RunFor(1.2);
  EXPECT_EQ(events.lines,
            (std::vector<std::string>{"rewarded.Loaded unit-r", "rewarded.Displayed unit-r",
                                      "rewarded.RevenuePaid unit-r LocalNetwork 0.01",
                                      "rewarded.ReceivedReward unit-r coins", "rewarded.Hidden unit-r"}));
  EXPECT_TRUE(events.allOnMain);
  // The overlay goes on once and off once, so the show state has no repeated notifications.
  EXPECT_EQ(overlay, (std::vector<bool>{true, false}));
  EXPECT_FALSE(sdk.IsRewardedAdReady("unit-r")) << "the SDK does not reload by itself";
}

TEST_F(LocalAdsTest, ClosingEarlyHidesWithoutRewardAndAnInterstitialNeverRewards) {
  sdk.Knobs().closeBeforeReward = true;
  LoadRewarded("r");
  sdk.ShowRewardedAd("r");
  h.RunFor(3);
  // Switched off again so that the interstitial's lack of a reward comes from its format and not
  // from this knob.
  sdk.Knobs().closeBeforeReward = false;
  sdk.LoadInterstitial("i");
  h.RunFor(1);
  sdk.ShowInterstitial("i");
  h.RunFor(3);
  EXPECT_EQ(events.lines,
            (std::vector<std::string>{"rewarded.Loaded r", "rewarded.Displayed r",
                                      "rewarded.RevenuePaid r LocalNetwork 0.01", "rewarded.Hidden r",
                                      "inter.Loaded i", "inter.Displayed i",
                                      "inter.RevenuePaid i LocalNetwork 0.01", "inter.Hidden i"}));
}

// Covers three causes in turn: a unit that was never loaded, a second show while one is on screen,
// and a failure injected by a knob. None of them adds a Displayed, RevenuePaid or Hidden line for
// the failed unit.
TEST_F(LocalAdsTest, ShowsThatCannotRunRaiseDisplayFailedAlone) {
  sdk.ShowRewardedAd("none");
  h.RunFrames(2);
  LoadRewarded("a");
  LoadRewarded("b");
  sdk.ShowRewardedAd("a");
  sdk.ShowRewardedAd("b");  // while "a" is on screen
  // Loading is still allowed while "a" is on screen.
  LoadRewarded("c");
  // Set after "a" and "b" were shown, so the single failure is left for "c".
  sdk.Knobs().failNextShows = 1;
  // Lets "a" finish first; otherwise "c" would be refused with FullscreenAdAlreadyShowing before
  // the injected failure could be seen.
  h.RunFor(3);
  sdk.ShowRewardedAd("c");
  h.RunFrames(2);
  EXPECT_EQ(
      events.lines,
      (std::vector<std::string>{
          "rewarded.DisplayFailed none FullscreenAdNotReady", "rewarded.Loaded a", "rewarded.Loaded b",
          "rewarded.Displayed a", "rewarded.RevenuePaid a LocalNetwork 0.01",
          "rewarded.DisplayFailed b FullscreenAdAlreadyShowing", "rewarded.Loaded c",
          "rewarded.ReceivedReward a coins", "rewarded.Hidden a", "rewarded.DisplayFailed c Unspecified"}));
}

TEST_F(LocalAdsTest, LoadsFailOnTheKnobsAndAfterTheLoadLatency) {
  struct Case {
    const char* name;
    LocalAdKnobs knobs;
    std::string expected;
  };
  // Rates at their ends, 0 for fill and 1 for failure, leave nothing to chance.
  LocalAdKnobs noFill;
  noFill.fillRate = 0;
  LocalAdKnobs failing;
  failing.failNextLoads = 1;
  LocalAdKnobs flaky;
  flaky.failureRate = 1;
  for (const auto& c : {Case{"no fill", noFill, "rewarded.LoadFailed u NoFill"},
                        Case{"fail next", failing, "rewarded.LoadFailed u NetworkError"},
                        Case{"failure rate", flaky, "rewarded.LoadFailed u NetworkError"}}) {
    SCOPED_TRACE(c.name);
    // Each case gets its own SDK and a copy of the knobs, so "failing" still holds its one failure
    // for the recovery check below.
    LocalFirstMediationSdk local(c.knobs);
    local.SetInvokeEventsOnMainThread(true);
    EventLog log(local);
    local.LoadRewardedAd("u");
    // The default load latency is 0.5 seconds: 0.4 falls short of it, and the further 0.2 brings
    // the total to 0.6, just past it.
    h.RunFor(0.4);
    EXPECT_TRUE(log.lines.empty()) << "nothing before the load latency";
    h.RunFor(0.2);
    EXPECT_EQ(log.lines, std::vector<std::string>{c.expected});
    EXPECT_FALSE(local.IsRewardedAdReady("u"));
  }
  // failNextLoads = 1 is used up by the first load, so the second one succeeds on the same
  // instance.
  LocalFirstMediationSdk recovering(failing);
  recovering.SetInvokeEventsOnMainThread(true);
  EventLog log(recovering);
  recovering.LoadRewardedAd("u");
  h.RunFor(0.6);
  recovering.LoadRewardedAd("u");
  h.RunFor(0.6);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"rewarded.LoadFailed u NetworkError", "rewarded.Loaded u"}));
}

TEST_F(LocalAdsTest, ConsentFlagIsReadAtInitAndEveryLoad) {
  auto prefs = std::make_shared<sdk::analytics::FakePlatformSharedPrefs>();
  // A string "1" does not count as the flag, so Initialize logs it as absent. The integer stored
  // afterwards is picked up by the next load, which shows that the value is not cached at init.
  prefs->values[sdk::analytics::kGdprAppliesKey] = sdk::analytics::PrefValue{std::string("1")};
  LocalFirstMediationSdk local(LocalAdKnobs{}, prefs);
  local.SetInvokeEventsOnMainThread(true);
  engine::LogCapture capture;
  bool initialized = false;
  local.OnInitialized.Subscribe([&] { initialized = true; });
  local.Initialize();
  prefs->values[sdk::analytics::kGdprAppliesKey] = sdk::analytics::PrefValue{std::int32_t{1}};
  local.LoadInterstitial("i");
  // One frame is far shorter than the load latency, so the flag must be logged when the load
  // begins, not when it answers.
  h.RunFrames(1);
  EXPECT_TRUE(initialized);
  EXPECT_TRUE(local.IsInitialized());
  EXPECT_TRUE(capture.Contains("[sdk.Ads] IABTCF_gdprApplies=absent")) << capture.Dump();
  EXPECT_TRUE(capture.Contains("[sdk.Ads] IABTCF_gdprApplies=1")) << capture.Dump();
}

TEST_F(LocalAdsTest, WithoutTheMainThreadOptionEventsComeFromAnotherThread) {
  // This instance never calls SetInvokeEventsOnMainThread, so the handler runs on another thread
  // and its counter has to be atomic.
  LocalFirstMediationSdk local;
  std::atomic<int> offMain{0};
  local.Rewarded.Loaded.Subscribe([&](const std::string&, const AdInfo&) {
    if (!engine::MainThread::IsMainThread()) ++offMain;
  });
  local.LoadRewardedAd("u");
  h.RunFor(0.6);
  // RunFor takes the load past its latency; the loop then gives the other thread up to 200 x 5 ms,
  // about 1 second, to deliver.
  for (int i = 0; i < 200 && offMain == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(offMain, 1);
}


// Both networks read the same "ads.local" section, each taking the members it knows. Empty
// settings are valid too and give the defaults.
TEST(AdsSettingsTest, LocalKnobsComeFromTheAdsLocalSection) {
  auto settings = sdk::SdkSettings::FromJson(nlohmann::json::parse(
      R"({"ads":{"local":{"fillRate":0.25,"showSeconds":3,"networkName":"Sim","callbackThread":"main"}}})"));
  auto first = sdk::ads::LocalAdKnobs::FromSettings(*settings);
  EXPECT_EQ(first.fillRate, 0.25);
  EXPECT_EQ(first.showSeconds, 3.0);
  EXPECT_EQ(first.networkName, "Sim");
  EXPECT_EQ(first.loadLatencySeconds, 0.5) << "missing members keep their defaults";
  auto second = sdk::ads::SecondLocalKnobs::FromSettings(*settings);
  EXPECT_EQ(second.callbackThread, sdk::ads::SecondLocalKnobs::CallbackThread::Main);
  EXPECT_EQ(sdk::ads::SecondLocalKnobs::FromSettings(*sdk::SdkSettings::FromJson({})).callbackThread,
            sdk::ads::SecondLocalKnobs::CallbackThread::Worker);
}

}  // namespace ads_tests
