/*
 * Checks how the cloud SDK's dependency check is shared between callers. A fake app is scripted
 * with the answer and the delay of the check, the harness moves time forward, and the tests
 * compare the tasks that the callers got. Calls made during a check wait for it, a settled answer
 * is remembered, a failed check is not, and each caller has its own limit on how long it waits.
 */
#include "platform/CloudSdkInitializer.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/LogCapture.h"
#include "sdk/cloud/CloudApp.h"
#include "tests/support/Harness.h"

namespace cloud_sdk_initializer_tests {

using sdk::Scripted;
using sdk::cloud::DependencyStatus;

class CloudSdkInitializerTest : public ::testing::Test {
 protected:
  CloudSdkInitializerTest() { h.Boot(); }

  testing_support::Harness h;
  std::shared_ptr<sdk::cloud::FakeCloudApp> app = std::make_shared<sdk::cloud::FakeCloudApp>();
  CloudSdkInitializer initializer{app};
};

TEST_F(CloudSdkInitializerTest, OneCheckServesTheCallsDuringItAndAfterIt) {
  for (const auto status : {DependencyStatus::Available, DependencyStatus::UnavailableUpdating}) {
    SCOPED_TRACE(sdk::cloud::DependencyStatusName(status));
    // Each status needs a new app and a new initializer, because an initializer that has its
    // answer does not ask again, and the fixture's own one keeps the app it was built with.
    app = std::make_shared<sdk::cloud::FakeCloudApp>();
    app->ScriptCheck(Scripted<DependencyStatus>::After(1.0, status));
    CloudSdkInitializer sdk(app);
    engine::LogCapture log;
    auto first = sdk.EnsureDependenciesAsync();
    auto waiting = sdk.EnsureDependenciesAsync();
    h.RunFor(0.5);
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_FALSE(waiting.IsCompleted());
    // 0.5 s plus 0.6 s passes the scripted 1.0 s, and both callers are answered by the one check.
    h.RunFor(0.6);
    ASSERT_TRUE(first.IsCompleted() && waiting.IsCompleted());
    const bool available = status == DependencyStatus::Available;
    EXPECT_EQ(first.Result(), available);
    EXPECT_EQ(waiting.Result(), available);
    // Remembered: answered at once, without asking the SDK again.
    auto later = sdk.EnsureDependenciesAsync();
    ASSERT_TRUE(later.IsCompleted());
    EXPECT_EQ(later.Result(), available);
    EXPECT_EQ(app->recorder.Count("CheckAndFixDependenciesAsync"), 1u);
    EXPECT_EQ(log.Contains(
                  engine::LogType::Error,
                  "[CloudSdkInitializer] Could not resolve all cloud SDK dependencies: UnavailableUpdating"),
              !available);
  }
}

TEST_F(CloudSdkInitializerTest, AFailedCheckCountsAsNoneAndTheNextCallChecksAgain) {
  app->ScriptCheck(Scripted<DependencyStatus>::Fault(std::runtime_error("play services gone"), 1.0));
  auto first = initializer.EnsureDependenciesAsync();
  auto waiting = initializer.EnsureDependenciesAsync();
  h.RunFor(1.1);
  ASSERT_TRUE(first.IsCompleted() && waiting.IsCompleted());
  EXPECT_TRUE(first.IsFailed()) << "the caller that ran the check gets its error";
  EXPECT_FALSE(waiting.Result()) << "a waiter gets false";

  // The second check reads this new script; had the fault been remembered, the next call could not
  // complete with true.
  app->ScriptCheck(Scripted<DependencyStatus>::Now(DependencyStatus::Available));
  auto again = initializer.EnsureDependenciesAsync();
  ASSERT_TRUE(again.IsCompleted());
  EXPECT_TRUE(again.Result());
}

TEST_F(CloudSdkInitializerTest, ACallerWaitsAtMostTheTimeLimitAndALateAnswerSettlesLaterCalls) {
  engine::LogCapture log;
  app->ScriptCheck(Scripted<DependencyStatus>::After(35.0, DependencyStatus::Available));
  auto first = initializer.EnsureDependenciesAsync();
  // The first caller starts at 0 s and gives up at 30 s; the second starts at 10 s and could wait
  // until 40 s. The check answers at 35 s, so at 30.5 s only the first is done, with false, and at
  // 35.5 s the second has true.
  h.RunFor(10.0);
  auto waiting = initializer.EnsureDependenciesAsync();
  h.RunFor(20.5);
  ASSERT_TRUE(first.IsCompleted()) << "30 s of real time is the most a caller waits";
  EXPECT_FALSE(first.Result());
  EXPECT_FALSE(waiting.IsCompleted()) << "each caller has its own 30 s";
  EXPECT_EQ(log.Count(engine::LogType::Error), 1u) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("did not answer within 30 s")) << log.Dump();
  h.RunFor(5.0);
  ASSERT_TRUE(waiting.IsCompleted());
  EXPECT_TRUE(waiting.Result()) << "the late answer reaches a caller still waiting";
  auto later = initializer.EnsureDependenciesAsync();
  ASSERT_TRUE(later.IsCompleted());
  EXPECT_TRUE(later.Result());
  // The timeout ended a wait and not the check, so no second check was started.
  EXPECT_EQ(app->recorder.Count("CheckAndFixDependenciesAsync"), 1u);
  EXPECT_EQ(app->recorder.Count("SetLogLevel"), 1u);
}

}  // namespace cloud_sdk_initializer_tests
