/*
 * Runs MSocialSdk::Init against a fake SDK from four starting conditions and compares the init
 * calls, the activations, the auto-init flag and the log afterwards. Each row gets a new fake and
 * a new log capture, so nothing carries over between rows.
 */
#include "platform/MSocialSdk.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/LogCapture.h"
#include "sdk/social/SocialSdk.h"

namespace msocial_sdk_tests {

TEST(MSocialSdkTest, AStartTurnsAutomaticInitialisationOffAndAStartedSdkOnlyHearsTheActivation) {
  // A failed start still counts as one init call, but it gives no activation and leaves the flag
  // on.
  struct Case {
    const char* name;
    bool alreadyStarted;
    bool initFails;
    bool autoInitThrows;
    int initCalls;
    int activations;
    bool autoInitAfter;
    const char* line;
  } cases[] = {
      {"fresh start", false, false, false, 1, 1, false, nullptr},
      {"already started", true, false, false, 0, 1, true, nullptr},
      {"failed start", false, true, false, 1, 0, true, "[MSocialSdk]: Failed to initialize the social SDK"},
      {"refused switch", false, false, true, 1, 1, true,
       "[MSocialSdk]: Failed to reset the auto-init flag: auto init is not supported here"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    auto sdk = std::make_shared<sdk::social::FakeSocialSdk>();
    sdk->initialized = c.alreadyStarted;
    sdk->initFails = c.initFails;
    sdk->autoInitThrows = c.autoInitThrows;
    // Automatic initialisation is on until the start turns it off.
    sdk->autoInit = true;
    MSocialSdk(sdk).Init();
    EXPECT_EQ(sdk->initCalls, c.initCalls);
    EXPECT_EQ(sdk->activations, c.activations);
    EXPECT_EQ(sdk->autoInit, c.autoInitAfter);
    // A null line means the row must log nothing at all, so a stray message fails it.
    if (c.line)
      EXPECT_TRUE(log.ContainsPart(c.line)) << log.Dump();
    else
      EXPECT_EQ(log.Lines().size(), 0u) << log.Dump();
  }
}

}  // namespace msocial_sdk_tests
