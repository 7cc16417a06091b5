/*
 * Plays two light pulses and one heavy one and checks that each leaves a debug line in call order
 * and adds one to its own count, while the unplayed kind stays at 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "sdk/haptics/Haptics.h"

namespace haptics_tests {

TEST(HapticsTest, EachPulseIsOneDebugLineAndOneCount) {
  engine::LogCapture capture;
  sdk::haptics::LocalHaptics haptics;
  haptics.Light();
  haptics.Light();
  haptics.Heavy();
  EXPECT_EQ(haptics.Count(sdk::haptics::Pulse::Light), 2);
  EXPECT_EQ(haptics.Count(sdk::haptics::Pulse::Medium), 0);
  EXPECT_EQ(haptics.Total(), 3);
  EXPECT_EQ(capture.Lines(engine::LogType::Debug),
            (std::vector<std::string>{"[sdk.Haptics] Light", "[sdk.Haptics] Light", "[sdk.Haptics] Heavy"}));
}

}  // namespace haptics_tests
