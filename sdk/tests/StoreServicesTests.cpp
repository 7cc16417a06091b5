#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/fs/File.h"
#include "engine/task/Task.h"
#include "sdk/store/GameCenterProfile.h"
#include "sdk/store/GameServicesSignIn.h"
#include "sdk/store/ReviewFlow.h"
#include "tests/support/Harness.h"

namespace store_services_tests {

using namespace sdk::store;

class StoreServicesTest : public ::testing::Test {
 protected:
  void SetUp() override { h.Boot(); }
  engine::TestDataFolder data;
  testing_support::Harness h;
};

// "ok <content>" / "fail <name> <description>" per callback, so a second callback would show.
struct Answers {
  std::vector<std::string> got;
  // The callbacks capture this, so the Answers object must stay in place until every pending
  // answer has arrived.
  GameCenterFailure Failure() {
    return [this](const GameCenterError& e) { got.push_back("fail " + e.Name + " " + e.Description); };
  }
  GameCenterSuccess Success() {
    return [this](const GameCenterProfileData& p) { got.push_back("ok " + p.Content.value_or("<none>")); };
  }
};

TEST_F(StoreServicesTest, GameCenterProfileAnswersOncePerCallAndRefusesAWriteOverAChangedText) {
  LocalGameCenterProfile profile({true, 0.2, {}, false});
  Answers a;
  profile.GetProfile(a.Failure(), a.Success());
  // The latency is 0.2 seconds: nothing at 0.1, answered by 0.3.
  h.RunFor(0.1);
  EXPECT_TRUE(a.got.empty()) << "answers come after the latency";
  h.RunFor(0.2);
  profile.SyncProfile("v1", a.Failure(), a.Success());
  h.RunFor(0.3);
  // Another device writes in between.
  engine::fs::WriteAllText(LocalGameCenterProfile::FilePath(), "other");
  // The profile last saw "v1" but the file now holds "other", so the write is refused with
  // Conflict and the file is left alone.
  profile.SyncProfile("v2", a.Failure(), a.Success());
  h.RunFor(0.3);
  // Reading again makes "other" the last seen text, which is why the "v3" write that follows is
  // accepted.
  profile.GetProfile(a.Failure(), a.Success());
  h.RunFor(0.3);
  profile.SyncProfile("v3", a.Failure(), a.Success());
  h.RunFor(0.3);
  EXPECT_EQ(a.got, (std::vector<std::string>{"ok <none>", "ok v1", "fail GameCenterNetworkException Conflict",
                                             "ok other", "ok v3"}));
  EXPECT_EQ(engine::fs::ReadAllText(LocalGameCenterProfile::FilePath()), "v3");
}

TEST_F(StoreServicesTest, GameCenterKnobsFailUnsupportedOrNeverAnswer) {
  struct Case {
    const char* name;
    LocalGameCenterKnobs knobs;
    std::vector<std::string> expected;
  };
  // Default knobs describe a device without the service.
  LocalGameCenterKnobs unsupported;
  // Scripted errors are used up one per call, so the first call fails and the second succeeds.
  LocalGameCenterKnobs scripted{true, 0.2, {{"SocketTimeoutException", "timeout"}}, false};
  LocalGameCenterKnobs silent{true, 0.2, {}, true};
  for (const auto& c :
       {Case{"unsupported", unsupported, {"fail ClientNotCreated not supported on this device"}},
        Case{"scripted error, then success", scripted, {"fail SocketTimeoutException timeout", "ok <none>"}},
        Case{"never", silent, {}}}) {
    SCOPED_TRACE(c.name);
    LocalGameCenterProfile profile(c.knobs);
    Answers a;
    profile.GetProfile(a.Failure(), a.Success());
    // Both calls are started before any time passes, so each must get its own answer.
    profile.GetProfile(a.Failure(), a.Success());
    // Far longer than the 0.2 latency, so a late or repeated callback would show up in the list.
    h.RunFor(40);
    // A single expected entry stands for both calls giving the same answer; the empty and
    // two-entry lists are compared as they are.
    if (c.expected.size() == 1)
      EXPECT_EQ(a.got, (std::vector<std::string>{c.expected[0], c.expected[0]}));
    else
      EXPECT_EQ(a.got, c.expected);
  }
}

TEST_F(StoreServicesTest, ReviewFlowShowsWithLatencyAndReportsEachKnobsError) {
  engine::LogCapture capture;
  LocalReviewFlow review;
  auto request = review.RequestReviewFlowAsync();
  h.RunFor(0.3);
  ASSERT_TRUE(request.IsCompleted());
  ASSERT_TRUE(request.Result().info.has_value());
  EXPECT_FALSE(request.Result().error.has_value());
  // The launch takes the info obtained by the request, so the request has to complete first.
  auto launch = review.LaunchReviewFlowAsync(*request.Result().info);
  h.RunFor(0.3);
  ASSERT_TRUE(launch.IsCompleted());
  // For a launch, an empty result means success; a value is the error code.
  EXPECT_FALSE(launch.Result().has_value());
  EXPECT_TRUE(capture.Contains("[sdk.Review] review flow shown"));

  // Each knob is set before the call it should affect, and both calls then wait out their latency
  // together.
  review.Knobs().requestError = ReviewErrorCode::StoreNotFound;
  auto failed = review.RequestReviewFlowAsync();
  review.Knobs().launchError = ReviewErrorCode::NetworkError;
  auto failedLaunch = review.LaunchReviewFlowAsync({});
  h.RunFor(0.3);
  EXPECT_EQ(failed.Result().error, ReviewErrorCode::StoreNotFound);
  EXPECT_EQ(failedLaunch.Result(), ReviewErrorCode::NetworkError);
  EXPECT_STREQ(ReviewErrorCodeName(*failedLaunch.Result()), "NetworkError");
  // The failed launch does not add to the count.
  EXPECT_EQ(review.Shown(), 1);
}

TEST_F(StoreServicesTest, GameServicesSignInKeepsThePlayerAcrossRunsAndHonoursItsKnobs) {
  std::string player;
  {
    LocalGameServicesSignIn signIn;
    EXPECT_EQ(signIn.PlayerId(), "");
    auto status = signIn.AuthenticateAsync();
    h.RunFor(0.3);
    ASSERT_EQ(status.Result(), SignInStatus::Success);
    player = signIn.PlayerId();
    auto code = signIn.RequestServerSideAccessAsync(false);
    h.RunFor(0.3);
    // Searching with rfind from position 0 is a starts-with test; the rest of the code is left
    // open.
    EXPECT_EQ(code.Result().rfind(LocalGameServicesSignIn::kCodePrefix, 0), 0u) << code.Result();
  }
  LocalGameServicesSignIn again;
  auto status = again.AuthenticateAsync();
  h.RunFor(0.3);
  // A new object signs in as the same player, so the id must outlive the first one.
  EXPECT_EQ(again.PlayerId(), player);
  // Sign-in still succeeds with this knob; only the server code comes back empty.
  again.Knobs().emptyCode = true;
  auto code = again.RequestServerSideAccessAsync(true);
  h.RunFor(0.3);
  EXPECT_EQ(code.Result(), "");

  LocalGameServicesSignIn refused({0.2, SignInStatus::Canceled, false});
  auto denied = refused.AuthenticateAsync();
  h.RunFor(0.3);
  EXPECT_EQ(denied.Result(), SignInStatus::Canceled);
  // Also checks the enumerator's number, so renumbering SignInStatus can fail here.
  EXPECT_LT(static_cast<int>(denied.Result()), 3);
  // A refused sign-in exposes no player, even though one was already created earlier in this test.
  EXPECT_EQ(refused.PlayerId(), "");
}

}  // namespace store_services_tests
