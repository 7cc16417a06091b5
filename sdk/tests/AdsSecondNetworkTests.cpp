/*
 * Drives the second ad network through start, load, show and reload, and checks which
 * notifications come, in what order and on which thread. The fixture turns each notification of
 * both channels into one text line, so a whole show can be compared as a list. Lines may be added
 * from a worker thread, so the list is guarded by a mutex and polled in real time after the
 * harness has run its frames. The last test covers the recording fake by itself.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/MainThread.h"
#include "sdk/ads/SecondMediationSdk.h"
#include "tests/support/Harness.h"

namespace ads_second_network_tests {

using namespace sdk::ads;

class SecondNetworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.Boot();
    Track(sdk.Rewarded(), "rewarded");
    Track(sdk.Interstitial(), "inter");
  }
  // Each handler holds its own copy of name, since it runs long after this call has returned.
  void Track(SecondMediationChannel& c, std::string name) {
    c.Showed.Subscribe([this, name](const std::string& p) { Add(name + ".Showed " + p); });
    c.Impression.Subscribe([this, name](const std::string& p, const ImpressionData& d) {
      Add(name + ".Impression " + p + " " + d.adNetwork + " waterfall " + std::to_string(d.waterfall.size()));
    });
    c.EarnedReward.Subscribe([this, name](const std::string& p) { Add(name + ".EarnedReward " + p); });
    c.Dismissed.Subscribe([this, name](const std::string& p) { Add(name + ".Dismissed " + p); });
    c.FailedToShow.Subscribe([this, name](const std::string& p, const ShowError& e) {
      Add(name + ".FailedToShow " + p + " " + e.message);
    });
  }
  // Runs on whichever thread raised the event: the counter is atomic and the list is changed only
  // under the lock.
  void Add(std::string line) {
    if (engine::MainThread::IsMainThread()) ++onMain;
    std::lock_guard lock(mutex);
    lines.push_back(std::move(line));
  }
  // Polls for up to 400 x 5 ms, about 2 seconds. On a timeout it returns what has arrived, so the
  // caller's comparison shows which lines are lacking.
  std::vector<std::string> WaitForLines(std::size_t n) {
    for (int i = 0; i < 400; ++i) {
      {
        std::lock_guard lock(mutex);
        // The break also leaves the inner scope and frees the mutex, which is locked again below
        // for the copy.
        if (lines.size() >= n) break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::lock_guard lock(mutex);
    return lines;
  }

  testing_support::Harness h;
  LocalSecondMediationSdk sdk;
  std::mutex mutex;
  std::vector<std::string> lines;
  std::atomic<int> onMain{0};
};

TEST_F(SecondNetworkTest, StartLoadsThePlacementsAndAShowNotifiesInOrderOffTheMainThreadThenReloads) {
  SecondMediationSettings settings;
  settings.placementIds = {"P1"};
  settings.consent.userConsent = true;
  std::optional<StartResult> started;
  sdk.Start("APPKEY", settings, [&](const StartResult& r) { started = r; });
  h.RunFor(1.2);
  ASSERT_TRUE(started && started->success);
  EXPECT_TRUE(sdk.IsInitialized());
  EXPECT_TRUE(sdk.ReceivedSettings().consent.userConsent);
  ASSERT_TRUE(sdk.Rewarded().IsReady("P1"));

  sdk.Rewarded().Show("P1", "DoubleReward");
  // Showing uses up the loaded ad at once, before any frame has run.
  EXPECT_FALSE(sdk.Rewarded().IsReady("P1"));
  h.RunFor(2.2);
  EXPECT_EQ(WaitForLines(4),
            (std::vector<std::string>{"rewarded.Showed P1", "rewarded.Impression P1 LocalNetwork waterfall 3",
                                      "rewarded.EarnedReward P1", "rewarded.Dismissed P1"}));
  EXPECT_EQ(onMain, 0);
  h.RunFor(0.6);
  EXPECT_TRUE(sdk.Rewarded().IsReady("P1")) << "the SDK reloads the placement itself";
}

TEST_F(SecondNetworkTest, EarlyCloseHasNoRewardAndAFailedShowReloads) {
  // With main-thread callbacks the test can read lines directly, without WaitForLines.
  sdk.Knobs().callbackThread = SecondLocalKnobs::CallbackThread::Main;
  sdk.Knobs().closeBeforeReward = true;
  // P2 was never loaded, so this show fails; nothing below loads P2 either, so its being ready at
  // the end comes from the SDK's own reload.
  sdk.Rewarded().Show("P2", "Chest");
  h.RunFrames(2);
  sdk.Rewarded().Load("P3");
  h.RunFor(0.6);
  sdk.Rewarded().Show("P3", "Chest");
  h.RunFor(1.2);
  EXPECT_EQ(lines, (std::vector<std::string>{"rewarded.FailedToShow P2 ad not ready", "rewarded.Showed P3",
                                             "rewarded.Impression P3 LocalNetwork waterfall 3",
                                             "rewarded.Dismissed P3"}));
  // One failed show plus Showed, Impression and Dismissed for P3 make 4.
  EXPECT_EQ(onMain, 4) << "the knob moves the notifications to the main thread";
  h.RunFor(0.6);
  EXPECT_TRUE(sdk.Rewarded().IsReady("P2"));
}

TEST(SecondNetworkFakeTest, RecordsStartAndCountsLoadsAndShows) {
  FakeSecondMediationSdk fake;
  fake.startAnswer.reset();
  bool answered = false;
  fake.Start("KEY", {}, [&](const StartResult&) { answered = true; });
  EXPECT_FALSE(answered) << "a held start never answers";
  EXPECT_EQ(fake.appKey, "KEY");
  fake.Rewarded().Load("P");
  fake.Rewarded().Load("P");
  fake.Interstitial().Show("I", "interstitial");
  EXPECT_EQ(fake.rewarded.loads["P"], 2);
  EXPECT_EQ(fake.interstitial.shows, std::vector<std::string>{"I/interstitial"});
  std::string heard;
  fake.Rewarded().EarnedReward.Subscribe([&](const std::string& p) { heard = p; });
  // The join finishes the raise before heard is read, so the handler must have run on the raising
  // thread.
  std::thread([&] { fake.Rewarded().EarnedReward.Raise("P"); }).join();
  EXPECT_EQ(heard, "P");
}

}  // namespace ads_second_network_tests
