/*
 * Sends vibration pulses with the player's setting on and then off, and counts the haptics log
 * lines to see which ones got through.
 */
#include <gtest/gtest.h>

#include "app/tests/BootedGameRuns.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "platform/IUserSettingsStorage.h"
#include "ui/anim/FX.h"

namespace vibration_in_game_test {

class VibrationInGameTest : public BootedGameRuns {};

TEST_F(VibrationInGameTest, APulseReachesTheDeviceHapticsWhileThePlayersVibrationIsOn) {
  const auto h = Boot(start);
  engine::LogCapture log;
  FX::Vibrate(EVibrationType::Heavy);
  EXPECT_EQ(log.Count("[sdk.Haptics] Heavy"), 1u) << "a fresh install has vibration on";

  ServiceLocator::Instance()->Get<IUserSettingsStorage>()->SetVibrationEnabled(false);
  FX::Vibrate(EVibrationType::Heavy);
  FX::Vibrate(EVibrationType::Light);
  // The log is not cleared between phases, so a count still at 1 means the second Heavy pulse
  // added nothing.
  EXPECT_EQ(log.Count("[sdk.Haptics] Heavy"), 1u);
  EXPECT_EQ(log.Count("[sdk.Haptics] Light"), 0u);
  Quit(*h);
}

}  // namespace vibration_in_game_test
