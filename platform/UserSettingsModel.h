#pragma once

#include <cstdint>
#include <string>

#include "engine/serialization/Record.h"
#include "platform/notifications/ENotificationPermissionState.h"

// The player's device settings.
struct UserSettingsModel {
  std::string Version = "1.36.0";
  bool IsSoundEnabled = true;
  bool IsMusicEnabled = true;
  bool IsVibrationEnabled = true;
  // 0..1.
  float SoundVolume = 0.5f;
  float MusicVolume = 0.5f;
  // The fights' playback speed multiplier, as last chosen.
  float FightSpeed = 1.0f;
  bool IsConsentGiven = false;
  // Index into the localization service's list of languages; -1 until one is chosen.
  std::int32_t Locale = -1;
  ::ENotificationPermissionState ENotificationPermissionState = ::ENotificationPermissionState::Denied;

  DROMAK_RECORD(UserSettingsModel, Version, IsSoundEnabled, IsMusicEnabled, IsVibrationEnabled, SoundVolume,
                MusicVolume, FightSpeed, IsConsentGiven, Locale, ENotificationPermissionState)
};

DROMAK_TYPE(UserSettingsModel, "Platform.UserSettings.UserSettingsModel")
