/*
 * Carries device settings from the legacy save into the new model's JSON. A table pairs each new
 * member name with its old name and expected kind, and one loop copies whatever can be read.
 */
#include "platform/UserSettingsMigrations.h"

#include "engine/json/Json.h"
#include "platform/LegacySaveValues.h"
#include "platform/UserSettingsModel.h"

ModelType UserSettingsMigration_1_36_0::DataType() const {
  return ModelType::Of<UserSettingsModel>();
}

engine::Json UserSettingsMigration_1_36_0::Migrate(engine::Json current, const engine::Json& legacy) {
  using LegacySaveValues::Kind;
  struct Member {
    const char* model;
    const char* legacy;
    Kind kind;
  };
  static constexpr Member kMembers[] = {
      {"IsSoundEnabled", "enableSound", Kind::Boolean},
      {"IsMusicEnabled", "enableMusic", Kind::Boolean},
      {"IsVibrationEnabled", "enableVibration", Kind::Boolean},
      {"SoundVolume", "soundVolume", Kind::Number},
      {"MusicVolume", "musicVolume", Kind::Number},
      {"FightSpeed", "fightSpeed", Kind::Number},
      {"IsConsentGiven", "hasGivenConsent", Kind::Boolean},
      {"Locale", "locale", Kind::Integer},
  };
  // The object check comes first, so a legacy root of another kind is treated like one without
  // settings, and current goes back unchanged.
  const engine::Json* settings = legacy.is_object() ? engine::json::Find(legacy, "userSettings") : nullptr;
  if (!settings) return current;
  for (const Member& member : kMembers) {
    if (auto value =
            LegacySaveValues::Read(*settings, member.legacy, member.kind, "UserSettingsMigration_1_36_0")) {
      // Only a value that was read gets written, so a legacy soundVolume of 0.8 becomes
      // SoundVolume 0.8.
      current[member.model] = std::move(*value);
    }
  }
  return current;
}
