/*
 * Covers the local social SDK, whose Init finishes on a later frame, and the fake one, which
 * answers inside Init and can be told to fail. In both, the callback means that the attempt has
 * ended, not that it succeeded, so IsInitialized must be asked separately.
 */
#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "sdk/social/SocialSdk.h"
#include "tests/support/Harness.h"

namespace social_tests {

TEST(SocialTest, InitCompletesOnTheNextFrameAndEachInitHasItsOwnCallback) {
  testing_support::Harness h;
  h.Boot();
  sdk::social::LocalSocialSdk sdk("1234567890123456");
  int first = 0, second = 0;
  sdk.Init([&] { ++first; });
  // A second Init before the first has finished must not replace the earlier callback.
  sdk.Init([&] { ++second; });
  EXPECT_FALSE(sdk.IsInitialized());
  h.RunFrames(1);
  EXPECT_TRUE(sdk.IsInitialized());
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  sdk.ActivateApp();
  sdk.ActivateApp();
  EXPECT_EQ(sdk.Activations(), 2);

  // Starts capturing only here, so just the second SDK's log lines are counted.
  engine::LogCapture capture;
  sdk::social::LocalSocialSdk unconfigured("");
  bool called = false;
  unconfigured.Init([&] { called = true; });
  unconfigured.Init([] {});
  h.RunFrames(1);
  EXPECT_TRUE(called);
  EXPECT_FALSE(unconfigured.IsInitialized());
  // Two Init calls share a single warning.
  EXPECT_EQ(capture.Count(engine::LogType::Warning), 1u) << capture.Dump();
}

TEST(SocialTest, FakeInitCanFailAndTheAndroidSetterCanThrow) {
  sdk::social::FakeSocialSdk fake;
  fake.initFails = true;
  bool called = false;
  fake.Init([&] { called = true; });
  EXPECT_TRUE(called);
  EXPECT_FALSE(fake.IsInitialized());
  // Lets callers be tested against a setter that throws.
  fake.autoInitThrows = true;
  EXPECT_ANY_THROW(fake.SetAutoInitEnabled(true));
}

}  // namespace social_tests
