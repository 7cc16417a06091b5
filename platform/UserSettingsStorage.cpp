/*
 * Changes device settings and tells listeners about it. A setter compares the new value with what
 * Read answers, and on a difference stores it through Edit, publishes it if the setting has a
 * stream, and then calls InvokeOnChange. The model is created only when a first change needs it;
 * until then reads come from a constant default model. OnModelChanged publishes the current values
 * on the streams whether or not they differ from the last ones.
 */
#include "platform/UserSettingsStorage.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Volumes and speeds closer than this count as the stored value.
constexpr float kTolerance = 0.0001f;

}  // namespace

// Never creates the model, so reading leaves an empty storage empty. The default is static because
// a local one would leave the returned reference dangling.
const UserSettingsModel& UserSettingsStorage::Read() const {
  static const UserSettingsModel kNew;
  return Model ? *Model : kNew;
}

UserSettingsModel& UserSettingsStorage::Edit() {
  if (!Model) Model = std::make_shared<UserSettingsModel>();
  return *Model;
}

template <typename T>
void UserSettingsStorage::Change(T UserSettingsModel::*field, T value, engine::rx::Subject<T>& stream) {
  // Compared before Edit, so setting a default, such as Locale -1 with no model yet, creates
  // nothing.
  if (Read().*field == value) return;
  Edit().*field = value;
  // Stored first, so a subscriber that calls the getter sees the new value.
  stream.OnNext(value);
  InvokeOnChange(*this);
}

void UserSettingsStorage::ChangeNear(float UserSettingsModel::*field, float value,
                                     engine::rx::Subject<float>& stream) {
  // Measured from the stored value, so small steps add up: from 0.5, 0.50005 is ignored, and a
  // later 0.5002 is stored.
  if (std::fabs(Read().*field - value) < kTolerance) return;
  Edit().*field = value;
  stream.OnNext(value);
  InvokeOnChange(*this);
}

void UserSettingsStorage::SetIsSoundEnabled(bool value) {
  Change(&UserSettingsModel::IsSoundEnabled, value, _onSoundEnabledChanged);
}

void UserSettingsStorage::SetMusicEnabled(bool value) {
  Change(&UserSettingsModel::IsMusicEnabled, value, _onMusicEnabledChanged);
}

void UserSettingsStorage::SetVibrationEnabled(bool value) {
  Change(&UserSettingsModel::IsVibrationEnabled, value, _onVibrationEnabledChanged);
}

void UserSettingsStorage::SetSoundVolume(float value) {
  // Clamped before the comparison: 1.3 with 1.0 stored changes nothing.
  ChangeNear(&UserSettingsModel::SoundVolume, std::clamp(value, 0.0f, 1.0f), _onSoundVolumeChanged);
}

void UserSettingsStorage::SetMusicVolume(float value) {
  ChangeNear(&UserSettingsModel::MusicVolume, std::clamp(value, 0.0f, 1.0f), _onMusicVolumeChanged);
}

void UserSettingsStorage::SetFightSpeed(float value) {
  ChangeNear(&UserSettingsModel::FightSpeed, value, _onFightSpeedChanged);
}

void UserSettingsStorage::SetConsentGiven(bool value) {
  Change(&UserSettingsModel::IsConsentGiven, value, _onConsentGivenChanged);
}

void UserSettingsStorage::SetLocale(std::int32_t value) {
  Change(&UserSettingsModel::Locale, value, _onLocaleChanged);
}

// This setting has no stream, so only InvokeOnChange tells of a change.
void UserSettingsStorage::SetNotificationPermissionState(::ENotificationPermissionState value) {
  if (Read().ENotificationPermissionState == value) return;
  Edit().ENotificationPermissionState = value;
  InvokeOnChange(*this);
}

void UserSettingsStorage::OnModelChanged() {
  const UserSettingsModel& model = Read();
  _onSoundEnabledChanged.OnNext(model.IsSoundEnabled);
  _onMusicEnabledChanged.OnNext(model.IsMusicEnabled);
  _onVibrationEnabledChanged.OnNext(model.IsVibrationEnabled);
  _onSoundVolumeChanged.OnNext(model.SoundVolume);
  _onMusicVolumeChanged.OnNext(model.MusicVolume);
  _onFightSpeedChanged.OnNext(model.FightSpeed);
  _onConsentGivenChanged.OnNext(model.IsConsentGiven);
  _onLocaleChanged.OnNext(model.Locale);
}

void UserSettingsStorage::Dispose() {
  _onSoundEnabledChanged.OnCompleted();
  _onMusicEnabledChanged.OnCompleted();
  _onVibrationEnabledChanged.OnCompleted();
  _onSoundVolumeChanged.OnCompleted();
  _onMusicVolumeChanged.OnCompleted();
  _onFightSpeedChanged.OnCompleted();
  _onConsentGivenChanged.OnCompleted();
  _onLocaleChanged.OnCompleted();
  _onSoundEnabledChanged.Dispose();
  _onMusicEnabledChanged.Dispose();
  _onVibrationEnabledChanged.Dispose();
  _onSoundVolumeChanged.Dispose();
  _onMusicVolumeChanged.Dispose();
  _onFightSpeedChanged.Dispose();
  _onConsentGivenChanged.Dispose();
  _onLocaleChanged.Dispose();
  AbstractPlayerDataStorage::Dispose();
}
