/*
 * Declares the storage that serves device settings to the app and reports changes to them. Getters
 * go through Read, and setters write through Edit after comparing, so both work whether or not a
 * model exists yet. Eight settings have a stream of their own; the notification permission has a
 * getter and a setter but no stream. The model itself lives in the base class.
 */
#pragma once

#include <cstdint>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Subject.h"
#include "platform/IUserSettingsStorage.h"
#include "platform/UserSettingsModel.h"
#include "playerdata/AbstractPlayerDataStorage.h"

// Keeps the device settings; before the first load the getters answer a new model's values.
class UserSettingsStorage final : public AbstractPlayerDataStorage<UserSettingsModel>,
                                  public IUserSettingsStorage {
 public:
  using Interfaces = engine::di::Implements<IUserSettingsStorage, IPlayerDataStorage, engine::IDisposable>;

  // The qualified name calls the base's version; without it this override would call itself
  // without end.
  engine::Event<>& OnModelUpdated() override { return AbstractPlayerDataStorage::OnModelUpdated(); }

  bool IsSoundEnabled() const override { return Read().IsSoundEnabled; }
  bool IsMusicEnabled() const override { return Read().IsMusicEnabled; }
  bool IsVibrationEnabled() const override { return Read().IsVibrationEnabled; }
  float SoundVolume() const override { return Read().SoundVolume; }
  float MusicVolume() const override { return Read().MusicVolume; }
  float FightSpeed() const override { return Read().FightSpeed; }
  bool IsConsentGiven() const override { return Read().IsConsentGiven; }
  std::int32_t Locale() const override { return Read().Locale; }
  ::ENotificationPermissionState ENotificationPermissionState() const {
    return Read().ENotificationPermissionState;
  }

  // Gives out only the subscribing side, so values are published by this class alone.
  engine::rx::Observable<bool> OnSoundEnabledChanged() const override {
    return _onSoundEnabledChanged.AsObservable();
  }
  engine::rx::Observable<bool> OnMusicEnabledChanged() const override {
    return _onMusicEnabledChanged.AsObservable();
  }
  engine::rx::Observable<bool> OnVibrationEnabledChanged() const override {
    return _onVibrationEnabledChanged.AsObservable();
  }
  engine::rx::Observable<float> OnSoundVolumeChanged() const override {
    return _onSoundVolumeChanged.AsObservable();
  }
  engine::rx::Observable<float> OnMusicVolumeChanged() const override {
    return _onMusicVolumeChanged.AsObservable();
  }
  engine::rx::Observable<float> OnFightSpeedChanged() const override {
    return _onFightSpeedChanged.AsObservable();
  }
  engine::rx::Observable<bool> OnConsentGivenChanged() const override {
    return _onConsentGivenChanged.AsObservable();
  }
  engine::rx::Observable<std::int32_t> OnLocaleChanged() const override {
    return _onLocaleChanged.AsObservable();
  }

  void SetIsSoundEnabled(bool value) override;
  void SetMusicEnabled(bool value) override;
  void SetVibrationEnabled(bool value) override;
  // Values outside 0..1 are pulled to the nearer end, for the music volume as well.
  void SetSoundVolume(float value) override;
  void SetMusicVolume(float value) override;
  // Stored as given, with no clamp.
  void SetFightSpeed(float value) override;
  void SetConsentGiven(bool value) override;
  void SetLocale(std::int32_t value) override;
  void SetNotificationPermissionState(::ENotificationPermissionState value) override;

  // Completes every stream, then drops the base's handlers.
  void Dispose() override;

 protected:
  // Republishes every setting, in the streams' order, without a save.
  void OnModelChanged() override;

 private:
  // The reference may point at the shared default model, so fetch it again after Edit instead of
  // keeping it.
  const UserSettingsModel& Read() const;
  UserSettingsModel& Edit();
  // Store, publish, report; nothing when the value is the stored one.
  template <typename T>
  void Change(T UserSettingsModel::*field, T value, engine::rx::Subject<T>& stream);
  // Differences below 0.0001 count as equal, so tiny float noise causes no publish.
  void ChangeNear(float UserSettingsModel::*field, float value, engine::rx::Subject<float>& stream);

  // Each subject here is also named in OnModelChanged and Dispose; a new one has to be added in
  // both, or it would be left out of the republishing and never complete.
  engine::rx::Subject<bool> _onSoundEnabledChanged;
  engine::rx::Subject<bool> _onMusicEnabledChanged;
  engine::rx::Subject<bool> _onVibrationEnabledChanged;
  engine::rx::Subject<float> _onSoundVolumeChanged;
  engine::rx::Subject<float> _onMusicVolumeChanged;
  engine::rx::Subject<float> _onFightSpeedChanged;
  engine::rx::Subject<bool> _onConsentGivenChanged;
  engine::rx::Subject<std::int32_t> _onLocaleChanged;
};
