#pragma once

#include <cstdint>

#include "engine/Event.h"
#include "engine/rx/Observable.h"
#include "platform/notifications/ENotificationPermissionState.h"

// The player's device settings. A setter changes a setting only when the value really changes: it
// stores it, publishes it on the setting's stream (hot, no replay), then queues a save. Volumes are
// clamped to 0..1; volumes and the fight speed count as equal within 0.0001.
class IUserSettingsStorage {
 public:
  virtual ~IUserSettingsStorage() = default;
  // Raised when a loaded model replaces the current one; every stream has republished its value by then.
  virtual engine::Event<>& OnModelUpdated() = 0;

  virtual bool IsSoundEnabled() const = 0;
  virtual bool IsMusicEnabled() const = 0;
  virtual bool IsVibrationEnabled() const = 0;
  virtual float SoundVolume() const = 0;
  virtual float MusicVolume() const = 0;
  virtual float FightSpeed() const = 0;
  virtual bool IsConsentGiven() const = 0;
  // -1 until a language is chosen.
  virtual std::int32_t Locale() const = 0;

  virtual engine::rx::Observable<bool> OnSoundEnabledChanged() const = 0;
  virtual engine::rx::Observable<bool> OnMusicEnabledChanged() const = 0;
  virtual engine::rx::Observable<bool> OnVibrationEnabledChanged() const = 0;
  virtual engine::rx::Observable<float> OnSoundVolumeChanged() const = 0;
  virtual engine::rx::Observable<float> OnMusicVolumeChanged() const = 0;
  virtual engine::rx::Observable<float> OnFightSpeedChanged() const = 0;
  virtual engine::rx::Observable<bool> OnConsentGivenChanged() const = 0;
  virtual engine::rx::Observable<std::int32_t> OnLocaleChanged() const = 0;

  virtual void SetIsSoundEnabled(bool value) = 0;
  virtual void SetMusicEnabled(bool value) = 0;
  virtual void SetVibrationEnabled(bool value) = 0;
  virtual void SetSoundVolume(float value) = 0;
  virtual void SetMusicVolume(float value) = 0;
  virtual void SetFightSpeed(float value) = 0;
  virtual void SetConsentGiven(bool value) = 0;
  virtual void SetLocale(std::int32_t value) = 0;
  // Stored and saved; no stream.
  virtual void SetNotificationPermissionState(::ENotificationPermissionState value) = 0;
};
