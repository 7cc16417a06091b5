/*
 * Checks how the general flags are defaulted, changed, saved, loaded and imported from the legacy
 * save. The storage wraps one model: setters change it and queue a save, while loading replaces
 * it, either silently or with an announcement. The migration works one level lower, on JSON
 * documents, and its output must still read as that model. The installer test ties the parts
 * together by showing that flag readers and the player data share one storage.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/json/Json.h"
#include "platform/GeneralFlagsInstaller.h"
#include "platform/GeneralFlagsMigrations.h"
#include "platform/GeneralFlagsModel.h"
#include "platform/GeneralFlagsStorage.h"
#include "playerdata/ILegacyPlayerDataMigration.h"
#include "playerdata/SaveJsonSettings.h"

namespace general_flags_tests {

std::shared_ptr<GeneralFlagsModel> ReadModel(const std::string& text) {
  return ModelType::Of<GeneralFlagsModel>()
      .Read(std::string_view(text), SaveJsonSettings())
      .As<GeneralFlagsModel>();
}

// The first-entrance flag is the one that starts out true; the other flags are false, the bundle
// code is 0 and the versions are unset. It is run on an untouched storage and on one filled with
// the default model, so flags may be read before loading.
void ExpectNewInstallation(const IGeneralFlagsStorage& flags) {
  EXPECT_TRUE(flags.IsFirstEntrance());
  EXPECT_FALSE(flags.HasLeftReview());
  EXPECT_FALSE(flags.AnsweredCloudSaveDialog());
  EXPECT_FALSE(flags.QuvixAuthDeclined());
  EXPECT_EQ(flags.BundleCode(), 0);
  EXPECT_EQ(flags.ClientVersion(), std::nullopt);
  EXPECT_EQ(flags.BattleBalanceVersion(), std::nullopt);
}

TEST(GeneralFlagsStorageTest, ANewInstallationIsAtItsFirstEntranceWithEveryOtherFlagClear) {
  GeneralFlagsStorage beforeLoad;
  ExpectNewInstallation(beforeLoad);

  GeneralFlagsStorage loaded;
  loaded.SetDataSilent(ModelType::Of<GeneralFlagsModel>().CreateDefault());
  ExpectNewInstallation(loaded);
  const engine::Json document = *loaded.GetJsonToken();
  EXPECT_EQ(document["Version"], "1.40.0");
  EXPECT_TRUE(document["ClientVersion"].is_null()) << engine::json::Write(document);
}

// Setters do not compare with the old value: setting true twice queues two saves. The six setters
// that follow bring the total from 2 to 8, one save per call.
TEST(GeneralFlagsStorageTest, EverySetQueuesASaveAlsoForAnEqualValue) {
  GeneralFlagsStorage flags;
  int queued = 0;
  flags.OnDataChanged().Subscribe([&](IPlayerDataStorage& storage) {
    EXPECT_EQ(&storage, &flags);
    ++queued;
  });
  flags.SetQuvixAuthDeclined(true);
  flags.SetQuvixAuthDeclined(true);
  EXPECT_EQ(queued, 2);
  EXPECT_TRUE(flags.QuvixAuthDeclined());

  flags.SetClientVersion("2.3.1");
  flags.SetBundleCode(230);
  flags.SetBattleBalanceVersion("7");
  flags.SetIsFirstEntrance(false);
  flags.SetAnsweredCloudSaveDialog(true);
  flags.SetHasLeftReview(true);
  EXPECT_EQ(queued, 8);

  // Goes through text and back, so the test covers the saved form and not just the values held in
  // memory.
  const auto saved = ReadModel(engine::json::Write(*flags.GetJsonToken()));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->ClientVersion, "2.3.1");
  EXPECT_EQ(saved->BundleCode, 230);
  EXPECT_EQ(saved->BattleBalanceVersion, "7");
  EXPECT_FALSE(saved->IsFirstEntrance);
  EXPECT_TRUE(saved->AnsweredCloudSaveDialog);
  EXPECT_TRUE(saved->HasLeftReview);
  EXPECT_TRUE(saved->QuvixAuthDeclined);
}

// SetDataSilent is for the first fill and raises no model update; SetData replaces a model already
// in use and raises one.
TEST(GeneralFlagsStorageTest, ALoadedCopyIsAnnouncedAndTheFirstFillIsSilent) {
  GeneralFlagsStorage flags;
  int announced = 0;
  flags.OnModelUpdated().Subscribe([&] { ++announced; });

  flags.SetDataSilent(ModelObject::Of(ReadModel(R"({"Version":"1.40.0","IsFirstEntrance":false})")));
  EXPECT_FALSE(flags.IsFirstEntrance());
  EXPECT_EQ(announced, 0);

  // A cloud copy brings its own answers along.
  flags.SetData(ModelObject::Of(ReadModel(R"({"Version":"1.40.0","AnsweredCloudSaveDialog":true})")));
  // The flag was false before, and the new copy has no such key, so it returns to its default of
  // true. Loading replaces the whole model and does not merge it into the old one.
  EXPECT_TRUE(flags.IsFirstEntrance());
  EXPECT_TRUE(flags.AnsweredCloudSaveDialog());
  EXPECT_EQ(announced, 1);
}

// The three keys present all differ from their defaults, so the test can tell a value that was
// read from one that was filled in.
TEST(GeneralFlagsStorageTest, AnOlderFlagsFileKeepsNewValuesForTheKeysItLacks) {
  const auto model = ReadModel(
      R"({"Version":"1.38.0","HasLeftReview":true,"IsFirstEntrance":false,"AnsweredCloudSaveDialog":true})");
  ASSERT_TRUE(model);
  GeneralFlagsStorage flags;
  flags.SetDataSilent(ModelObject::Of(model));
  EXPECT_FALSE(flags.QuvixAuthDeclined());
  EXPECT_EQ(flags.ClientVersion(), std::nullopt);
  EXPECT_EQ(flags.BundleCode(), 0);
  EXPECT_EQ(flags.BattleBalanceVersion(), std::nullopt);
  EXPECT_TRUE(flags.HasLeftReview());
  EXPECT_FALSE(flags.IsFirstEntrance());
  EXPECT_TRUE(flags.AnsweredCloudSaveDialog());
}

// Legacy values may be booleans, numbers or text in any of the shown capitalisations: 1 and "TRUE"
// become true, 0 and "False" become false. An absent key leaves the current document's value,
// which is why {} still gives a first entrance of true.
TEST(GeneralFlagsMigrationTest, ImportsTheThreeLegacyFlagsWithTheNewValuesForAbsentOnes) {
  struct Case {
    const char* legacy;
    bool hasLeftReview;
    bool isFirstEntrance;
    bool answeredCloudSaveDialog;
  };
  const std::vector<Case> cases = {
      {R"({})", false, true, false},
      {R"({"coins":12})", false, true, false},
      {R"({"answeredCloudSaveDialog":true})", false, true, true},
      {R"({"hasLeftReview":true,"_isFirstEntrance":false,"answeredCloudSaveDialog":false})", true, false,
       false},
      {R"({"hasLeftReview":1,"_isFirstEntrance":"False","answeredCloudSaveDialog":"TRUE"})", true, false,
       true},
      {R"({"_isFirstEntrance":0})", false, false, false},
  };
  GeneralFlagsMigration_1_36_0 migration;
  EXPECT_EQ(migration.ToVersion(), engine::Version(1, 36, 0));
  EXPECT_EQ(migration.DataType(), ModelType::Of<GeneralFlagsModel>());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legacy);
    engine::Json current = ModelType::Of<GeneralFlagsModel>().DefaultDocument();
    // A value unlike the default of 0, so the check below would notice a migration that rebuilt
    // the document instead of editing the one it was given.
    current["BundleCode"] = 41;
    const engine::Json migrated = migration.Migrate(current, engine::json::Parse(c.legacy));
    EXPECT_EQ(migrated["HasLeftReview"], c.hasLeftReview);
    EXPECT_EQ(migrated["IsFirstEntrance"], c.isFirstEntrance);
    EXPECT_EQ(migrated["AnsweredCloudSaveDialog"], c.answeredCloudSaveDialog);
    EXPECT_EQ(migrated["BundleCode"], 41) << "other keys are left as they are";
    EXPECT_EQ(migrated["QuvixAuthDeclined"], false);
  }
}

// The text "yes", a null and an array are each rejected with a warning of their own, hence the
// count of 3. A null that is present is not treated like an absent key here: it is reported, and
// the value in the document stays.
TEST(GeneralFlagsMigrationTest, ALegacyValueThatIsNoBooleanKeepsTheNewValueWithAWarning) {
  engine::LogCapture log;
  GeneralFlagsMigration_1_36_0 migration;
  const engine::Json migrated =
      migration.Migrate(ModelType::Of<GeneralFlagsModel>().DefaultDocument(),
                        engine::json::Parse(R"({"hasLeftReview":"yes","_isFirstEntrance":null,)"
                                            R"("answeredCloudSaveDialog":[true]})"));
  EXPECT_EQ(migrated["HasLeftReview"], false);
  EXPECT_EQ(migrated["IsFirstEntrance"], true);
  EXPECT_EQ(migrated["AnsweredCloudSaveDialog"], false);
  EXPECT_EQ(log.Count(engine::LogType::Warning), 3u) << log.Dump();
  EXPECT_TRUE(
      log.ContainsPart(R"([GeneralFlagsMigration_1_36_0] The legacy "hasLeftReview" is no boolean ("yes"))"))
      << log.Dump();
  // What it wrote still reads as a model.
  EXPECT_TRUE(ModelType::Of<GeneralFlagsModel>().Read(migrated, SaveJsonSettings()).As<GeneralFlagsModel>());
}

TEST(GeneralFlagsInstallerTest, TheStorageIsOneInstanceForItsReadersAndThePlayerData) {
  engine::di::Container container;
  container.Install<GeneralFlagsInstaller>();
  const auto flags = container.Resolve<IGeneralFlagsStorage>();
  const auto storages = container.ResolveAll<IPlayerDataStorage>();
  ASSERT_EQ(storages.size(), 1u);
  // The two interfaces may sit at different addresses within one object, so the pointer is cast
  // across before comparing. With two instances, a flag set by a reader would be missing from the
  // copy that the player data saves.
  EXPECT_EQ(dynamic_cast<IGeneralFlagsStorage*>(storages[0].get()), flags.get());
  EXPECT_EQ(storages[0]->DataType().Name(), "GeneralFlagsModel");
  const auto legacy = container.ResolveAll<ILegacyPlayerDataMigration>();
  ASSERT_EQ(legacy.size(), 1u);
  EXPECT_EQ(legacy[0]->DataType(), ModelType::Of<GeneralFlagsModel>());
}

}  // namespace general_flags_tests
