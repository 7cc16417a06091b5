/*
 * Checks the user settings from the storage's setters and streams to the import of old player data
 * and the registration in the container. The storage tests share a fixture that turns stream
 * values, completions and save notices into one list of strings, so their order across streams can
 * be compared exactly. The migration tests work on JSON documents built from the model's defaults,
 * and read some results back into the model to show that they still load.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/json/Json.h"
#include "engine/rx/Disposable.h"
#include "platform/UserSettingsInstaller.h"
#include "platform/UserSettingsMigrations.h"
#include "platform/UserSettingsModel.h"
#include "platform/UserSettingsStorage.h"
#include "playerdata/ILegacyPlayerDataMigration.h"
#include "playerdata/SaveJsonSettings.h"

namespace user_settings_tests {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Goes through the same JSON settings as the save data. Callers can test the pointer to see
// whether the document gave a model.
std::shared_ptr<UserSettingsModel> ReadModel(const engine::Json& document) {
  return ModelType::Of<UserSettingsModel>().Read(document, SaveJsonSettings()).As<UserSettingsModel>();
}

// Every value each stream publishes, as "stream=value", in order, and the saves the storage queues.
class UserSettingsStorageTest : public ::testing::Test {
 protected:
  // Subscribing must not publish the current values: several tests expect an empty list, or one
  // that starts with their own first change.
  UserSettingsStorageTest() {
    Record(settings.OnSoundEnabledChanged(), "sound");
    Record(settings.OnMusicEnabledChanged(), "music");
    Record(settings.OnVibrationEnabledChanged(), "vibration");
    Record(settings.OnSoundVolumeChanged(), "soundVolume");
    Record(settings.OnMusicVolumeChanged(), "musicVolume");
    Record(settings.OnFightSpeedChanged(), "fightSpeed");
    Record(settings.OnConsentGivenChanged(), "consent");
    Record(settings.OnLocaleChanged(), "locale");
    settings.OnDataChanged().Subscribe([this](IPlayerDataStorage&) {
      // The stream has published by the time the save is queued.
      published.push_back("saved");
    });
  }

  // Turns a stream's values into text. Floats go through the JSON writer, so 1.0f reads "1.0" and
  // not the "1.000000" of std::to_string; booleans become words and integers keep the to_string
  // form. The second callback notes the stream's completion.
  template <typename T>
  void Record(const engine::rx::Observable<T>& stream, std::string name) {
    // The callbacks outlive this call, so they hold their own copy of the name.
    subscriptions.push_back(stream.Subscribe(
        [this, name](const T& value) {
          std::string text = std::to_string(value);
          if constexpr (std::is_same_v<T, bool>) text = value ? "true" : "false";
          if constexpr (std::is_same_v<T, float>) text = engine::json::Write(engine::Json(value));
          published.push_back(name + "=" + text);
        },
        [this, name] { published.push_back(name + " completed"); }));
  }

  UserSettingsStorage settings;
  std::vector<std::string> published;
  // Keeps the subscriptions for the length of a test. Declared last, they are destroyed first,
  // while the list and the settings they refer to still exist.
  std::vector<engine::rx::Disposable> subscriptions;
};

TEST_F(UserSettingsStorageTest, AFreshInstallHasEverythingOnAtHalfVolumeWithoutConsentOrLanguage) {
  settings.SetDataSilent(ModelType::Of<UserSettingsModel>().CreateDefault());
  EXPECT_TRUE(settings.IsSoundEnabled());
  EXPECT_TRUE(settings.IsMusicEnabled());
  EXPECT_TRUE(settings.IsVibrationEnabled());
  EXPECT_EQ(settings.SoundVolume(), 0.5f);
  EXPECT_EQ(settings.MusicVolume(), 0.5f);
  EXPECT_EQ(settings.FightSpeed(), 1.0f);
  EXPECT_FALSE(settings.IsConsentGiven());
  // -1 means that no language has been chosen; 0 is a real locale, as the import test shows.
  EXPECT_EQ(settings.Locale(), -1);
  EXPECT_EQ(settings.ENotificationPermissionState(), ENotificationPermissionState::Denied);
  const engine::Json document = *settings.GetJsonToken();
  EXPECT_EQ(document["Version"], "1.36.0");
  // The state is written by name, not as a number.
  EXPECT_EQ(document["ENotificationPermissionState"], "Denied") << engine::json::Write(document);
  // Neither the subscriptions nor the silent fill may have published anything.
  EXPECT_THAT(published, IsEmpty());
}

TEST_F(UserSettingsStorageTest, AChangeIsStoredPublishedAndSavedAndTheSameValueDoesNothing) {
  // The storage starts from its defaults even without a fill, so turning the sound off is a
  // change. The repeated call adds no entry, which leaves one "sound=false" and one "saved".
  settings.SetIsSoundEnabled(false);
  settings.SetIsSoundEnabled(false);
  settings.SetMusicEnabled(false);
  settings.SetVibrationEnabled(false);
  settings.SetConsentGiven(true);
  settings.SetConsentGiven(true);
  settings.SetLocale(-1);  // the stored value
  settings.SetLocale(1);
  settings.SetLocale(1);
  settings.SetNotificationPermissionState(ENotificationPermissionState::Denied);
  // The permission has no stream in this fixture, so the change shows up as a bare "saved"; that
  // is why the expected list ends with two in a row. Setting Denied just before it adds nothing,
  // being the stored value.
  settings.SetNotificationPermissionState(ENotificationPermissionState::Authorized);

  EXPECT_THAT(published, ElementsAre("sound=false", "saved", "music=false", "saved", "vibration=false",
                                     "saved", "consent=true", "saved", "locale=1", "saved", "saved"));
  EXPECT_FALSE(settings.IsSoundEnabled());
  EXPECT_TRUE(settings.IsConsentGiven());
  EXPECT_EQ(settings.Locale(), 1);
  EXPECT_EQ(settings.ENotificationPermissionState(), ENotificationPermissionState::Authorized);
}

TEST_F(UserSettingsStorageTest, VolumesAreClampedAndNearValuesCountAsEqual) {
  // The steps build on each other, each starting from the value the one before left. 1.7 is
  // clamped to 1.0 and differs from the default 0.5, so it is published. 0.99995 is within range
  // but so near 1.0 that it is dropped, and 1.0 stays stored. 0.00009 is likewise too near 0 to
  // count.
  struct Step {
    float value;
    float stored;
    bool changes;
  };
  const std::vector<Step> steps = {
      {1.7f, 1.0f, true},  {1.00005f, 1.0f, false}, {0.99995f, 1.0f, false},
      {-3.0f, 0.0f, true}, {0.00009f, 0.0f, false}, {0.25f, 0.25f, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.value);
    published.clear();
    settings.SetSoundVolume(step.value);
    settings.SetMusicVolume(step.value);
    EXPECT_EQ(settings.SoundVolume(), step.stored);
    EXPECT_EQ(settings.MusicVolume(), step.stored);
    if (step.changes) {
      // Written by the same JSON writer as the recorded text, so the two cannot differ in number
      // format.
      const std::string text = engine::json::Write(engine::Json(step.stored));
      EXPECT_THAT(published, ElementsAre("soundVolume=" + text, "saved", "musicVolume=" + text, "saved"));
    } else {
      EXPECT_THAT(published, IsEmpty());
    }
  }
}

TEST_F(UserSettingsStorageTest, TheFightSpeedIsNotClampedButNearValuesCountAsEqual) {
  // 3.0 lies above the volume range and is kept as given. The 3.00005 that follows is near enough
  // to be ignored, so it has no pair in the expected list.
  settings.SetFightSpeed(3.0f);
  settings.SetFightSpeed(3.00005f);
  settings.SetFightSpeed(1.0f);
  EXPECT_EQ(settings.FightSpeed(), 1.0f);
  // Zero is stored too, so there is no lower limit above it.
  settings.SetFightSpeed(0.0f);
  EXPECT_THAT(published,
              ElementsAre("fightSpeed=3.0", "saved", "fightSpeed=1.0", "saved", "fightSpeed=0.0", "saved"));
}

TEST_F(UserSettingsStorageTest, AnAnnouncedReplacementRepublishesEverySettingAndTheSilentFillNothing) {
  // Starts from the defaults and changes two fields, so the list below shows both changed and
  // unchanged settings.
  engine::Json document = ModelType::Of<UserSettingsModel>().DefaultDocument();
  document["IsMusicEnabled"] = false;
  document["Locale"] = 2;
  settings.SetDataSilent(ModelObject::Of(ReadModel(document)));
  EXPECT_THAT(published, IsEmpty());
  EXPECT_EQ(settings.Locale(), 2);

  int announced = 0;
  settings.OnModelUpdated().Subscribe([&] { ++announced; });
  // The same content is set again, yet all eight streams publish: a replacement does not compare
  // old and new values. No "saved" follows, so replacing the data queues no save.
  settings.SetData(ModelObject::Of(ReadModel(document)));
  EXPECT_THAT(published, ElementsAre("sound=true", "music=false", "vibration=true", "soundVolume=0.5",
                                     "musicVolume=0.5", "fightSpeed=1.0", "consent=false", "locale=2"));
  EXPECT_EQ(announced, 1);
}

TEST_F(UserSettingsStorageTest, DisposeCompletesEveryStream) {
  // Completion is all that is recorded; no last value and no save come with it.
  settings.Dispose();
  EXPECT_THAT(published, ElementsAre("sound completed", "music completed", "vibration completed",
                                     "soundVolume completed", "musicVolume completed", "fightSpeed completed",
                                     "consent completed", "locale completed"));
}

TEST(UserSettingsMigrationTest, ImportsTheLegacySettingsAndKeepsDefaultsForWhatIsMissing) {
  // Just the listed keys are compared. The first row leaves out soundVolume and expects the
  // default 0.5. The second imports locale 0, which must not be taken for a missing value. A
  // document without the userSettings block, or with null in its place, keeps the defaults.
  struct Case {
    const char* legacy;
    std::vector<std::pair<const char*, engine::Json>> expected;
  };
  const std::vector<Case> cases = {
      {R"({"userSettings":{"enableSound":false,"locale":2}})",
       {{"IsSoundEnabled", false}, {"Locale", 2}, {"IsMusicEnabled", true}, {"SoundVolume", 0.5}}},
      {R"({"userSettings":{"enableSound":true,"enableMusic":false,"enableVibration":false,"soundVolume":0.2,)"
       R"("musicVolume":0.9,"fightSpeed":2,"hasGivenConsent":true,"locale":0}})",
       {{"IsSoundEnabled", true},
        {"IsMusicEnabled", false},
        {"IsVibrationEnabled", false},
        {"SoundVolume", 0.2},
        {"MusicVolume", 0.9},
        {"FightSpeed", 2},
        {"IsConsentGiven", true},
        {"Locale", 0}}},
      {R"({"coins":5})", {{"IsSoundEnabled", true}, {"Locale", -1}, {"FightSpeed", 1.0}}},
      {R"({"userSettings":null})", {{"IsSoundEnabled", true}, {"Locale", -1}}},
  };
  UserSettingsMigration_1_36_0 migration;
  EXPECT_EQ(migration.ToVersion(), engine::Version(1, 36, 0));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legacy);
    engine::Json current = ModelType::Of<UserSettingsModel>().DefaultDocument();
    // A number here differs from the name the default document holds, so a migration that reset or
    // imported the permission would show.
    current["ENotificationPermissionState"] = 1;
    const engine::Json migrated = migration.Migrate(current, engine::json::Parse(c.legacy));
    for (const auto& [key, value] : c.expected) EXPECT_EQ(migrated[key], value) << key;
    EXPECT_EQ(migrated["ENotificationPermissionState"], 1) << "the permission is not imported";
    // The imported document, with its numeric permission, must still load as a model.
    EXPECT_TRUE(ReadModel(migrated));
  }
}

TEST(UserSettingsMigrationTest, AValueOfTheWrongKindKeepsItsDefaultWithAWarning) {
  engine::LogCapture log;
  UserSettingsMigration_1_36_0 migration;
  const engine::Json migrated = migration.Migrate(
      ModelType::Of<UserSettingsModel>().DefaultDocument(),
      engine::json::Parse(R"({"userSettings":{"enableSound":"off","soundVolume":"loud","locale":1.5,)"
                          R"("enableMusic":false}})"));
  EXPECT_EQ(migrated["IsSoundEnabled"], true);
  EXPECT_EQ(migrated["SoundVolume"], 0.5);
  EXPECT_EQ(migrated["Locale"], -1);
  // A field of the right kind is still imported, although others in the same block are rejected.
  EXPECT_EQ(migrated["IsMusicEnabled"], false);
  // One warning for each rejected value: "off", "loud" and 1.5. Fields missing from the block
  // cause none.
  EXPECT_EQ(log.Count(engine::LogType::Warning), 3u) << log.Dump();
  EXPECT_TRUE(
      log.Contains(engine::LogType::Warning,
                   R"([UserSettingsMigration_1_36_0] The legacy "locale" is no 32-bit integer (1.5); )"
                   R"(it keeps its default.)"))
      << log.Dump();
}

TEST(UserSettingsInstallerTest, TheStorageIsOneInstanceForItsReadersAndThePlayerData) {
  engine::di::Container container;
  container.Install<UserSettingsInstaller>();
  const auto settings = container.Resolve<IUserSettingsStorage>();
  const auto storages = container.ResolveAll<IPlayerDataStorage>();
  ASSERT_EQ(storages.size(), 1u);
  // The two pointers have different interface types, and their addresses may differ even within
  // one object. Casting to the same interface first makes the comparison one of identity.
  EXPECT_EQ(dynamic_cast<IUserSettingsStorage*>(storages[0].get()), settings.get());
  EXPECT_EQ(storages[0]->DataType().Name(), "UserSettingsModel");
  const auto legacy = container.ResolveAll<ILegacyPlayerDataMigration>();
  ASSERT_EQ(legacy.size(), 1u);
  // The old data import must be registered for the same model type that the storage holds.
  EXPECT_EQ(legacy[0]->DataType(), ModelType::Of<UserSettingsModel>());
}

}  // namespace user_settings_tests
