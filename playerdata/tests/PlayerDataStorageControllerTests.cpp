/*
 * Drives the save controller from outside: a test puts files, settings and migrations in place,
 * starts the app, calls StartLoadingData, edits the wallet or profile storages, then lets frames,
 * focus loss or the end of the app trigger writes. Results are checked in the models in memory, in
 * the save files, in the log and in script->writes, which lists in order the models handed over
 * for writing. The first load usually writes defaults itself, so many tests clear that list before
 * the part they measure. A corrupt file changes the picture for the rest of the run: models hold
 * defaults and ordinary writes are refused.
 */
#include "playerdata/PlayerDataStorageController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Exception.h"
#include "engine/fs/Directory.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "playerdata/LegacySaveDataProvider.h"
#include "playerdata/tests/StorageControllerTestSupport.h"
#include "tests/support/RecordingFileLayer.h"

namespace player_data_storage_controller_tests {

using PlayerDataTests::MakeSlotStorage;
using PlayerDataTests::ProfileLegacyImport;
using PlayerDataTests::ProfileModel;
using PlayerDataTests::SlotModel;
using PlayerDataTests::StorageControllerFixture;
using PlayerDataTests::UnrelatedRecord;
using PlayerDataTests::WalletLegacyImport;
using PlayerDataTests::WalletModel;
using ::testing::ElementsAre;
using ::testing::StartsWith;

// Compared as exact text, so key order, spacing and the explicit null are part of what is checked.
// The version is the wallet's current one, which is why a file with this text needs no migration.
constexpr const char* kWalletDefaults =
    R"({"Version":"1.2.0","Gold":0,"Mood":"Calm","Tags":["starter"],"Rewards":[],"Pending":null})";
// Serves as expected output, as an ordinary existing file and as the plain text encrypted under a
// foreign key. Writing it before a start keeps the profile from counting as fresh.
constexpr const char* kProfileDefaults = R"({"Version":"1.0.0","Name":"Guest"})";

// gtest builds a new fixture for each test, but a test that loops over cases shares one fixture
// across its rounds and has to reset files, log and recorded writes itself.
class StorageControllerTest : public ::testing::Test, public StorageControllerFixture {};

// ---------------------------------------------------------------------------------------------------
// Loading

TEST_F(StorageControllerTest, AFirstLaunchGivesEveryModelItsDefaultsAndWritesThemAll) {
  int updates = 0;
  // Subscribed before the app starts, so that an update raised at any point of the load would be
  // counted.
  wallet->OnModelUpdated().Subscribe([&updates] { ++updates; });
  auto& controller = StartApp();
  controller.StartLoadingData();

  EXPECT_EQ(ReadSave("WalletModel"), kWalletDefaults);
  EXPECT_EQ(ReadSave("ProfileModel"), kProfileDefaults);
  // ASSERT rather than EXPECT, because the next line dereferences the model and a null one would
  // crash the whole test program.
  ASSERT_TRUE(wallet->Model);
  EXPECT_EQ(wallet->Model->Tags, std::vector<std::string>{"starter"});
  ASSERT_TRUE(profile->Model);
  EXPECT_EQ(profile->Model->Name, "Guest");
  EXPECT_EQ(updates, 0) << "the load fills the storages silently";
  EXPECT_FALSE(Report().HasCorruption());
  EXPECT_TRUE(Recorded("save_load_begin"));
  // Neither model has a file here, so both of the two count as fresh and both are written out.
  EXPECT_TRUE(Recorded("save_models_prepared total=2 fresh=2"));
  EXPECT_TRUE(Recorded("save_load_done"));
  EXPECT_FALSE(log.ContainsPart("save_migration")) << "defaults carry the current version";
}

TEST_F(StorageControllerTest, ALaterLaunchReadsTheFilesAndWritesOnlyTheModelsWithoutOne) {
  // An empty file counts as none. A model without migrations goes to the reader as it stands, so an odd
  // "Version" there is no corruption.
  WriteSave("WalletModel", "");
  // The profile has a file with content, so it is not fresh and must be missing from the list of
  // writes below.
  WriteSave("ProfileModel", R"({"Version":"banana","Name":"Ola"})");
  auto& controller = StartApp();
  controller.StartLoadingData();

  EXPECT_FALSE(Report().HasCorruption()) << log.Dump();
  EXPECT_EQ(profile->Model->Name, "Ola");
  // The odd text survives in the model: it is neither parsed nor replaced by the default "1.0.0".
  EXPECT_EQ(profile->Model->Version, "banana");
  EXPECT_THAT(script->writes, ElementsAre("WalletModel"));
  EXPECT_EQ(ReadSave("WalletModel"), kWalletDefaults);
  EXPECT_TRUE(Recorded("save_models_prepared total=2 fresh=1"));
}

TEST_F(StorageControllerTest, AnOlderFileIsMigratedAndWrittenBackAtItsNewVersion) {
  // In 1.1.0 the amount is stored under "Coins". The migration moves it to "Gold", so 40 coins
  // must come out as 40 gold and the old key must vanish from the file.
  WriteSave("WalletModel", R"({"Version":"1.1.0","Coins":40,"Mood":"Angry"})");
  // Gives the profile a current file, so the only write left to expect is the migrated wallet.
  // Without it the profile would be fresh and appear in the list too.
  WriteSave("ProfileModel", kProfileDefaults);
  auto& controller = StartApp();
  controller.StartLoadingData();

  EXPECT_EQ(wallet->Model->Gold, 40);
  EXPECT_EQ(wallet->Model->Mood, PlayerDataTests::EMood::Angry);
  const engine::Json written = ReadSaveJson("WalletModel");
  EXPECT_EQ(written.at("Version"), "1.2.0");
  EXPECT_EQ(written.at("Gold"), 40);
  EXPECT_FALSE(written.contains("Coins"));
  EXPECT_THAT(script->writes, ElementsAre("WalletModel"));
  EXPECT_TRUE(Recorded("save_migration types=1"));
  EXPECT_TRUE(Recorded("save_migration_done"));
}

// Wallets at 1.2.0 copy the player's name from the profile, a model that has no migrations of its own.
class WalletNameMigration : public AbstractCrossModelMigration {
 public:
  engine::Version ToVersion() const override { return engine::Version(1, 2, 0); }
  ModelType DataType() const override { return ModelType::Of<WalletModel>(); }
  // The JSON arrives by value and is handed back changed. Only "Tags" is replaced, so the other
  // keys, such as the Gold of 3 in the test below, pass through untouched.
  engine::Json Migrate(engine::Json data, IJsonStorageDataProvider&) override {
    // Reads through the dataProvider member, not the unnamed parameter. With no profile data the
    // tag becomes "none", which no case below expects, so a missing profile shows up as a failure
    // instead of passing for a default name.
    const auto profile = dataProvider->GetJsonDataCopy<ProfileModel>();
    data["Tags"] = engine::Json::array({profile ? profile->value("Name", "") : "none"});
    return data;
  }
};

TEST_F(StorageControllerTest, ACrossModelMigrationReadsTheFileOfAModelWithoutMigrations) {
  // One round each: the profile's text on disk, the name the wallet migration must see in it, and
  // whether the load has to report corruption.
  struct Case {
    const char* profileFile;
    const char* seenName;
    bool corrupt;
  };
  const Case cases[] = {
      {R"({"Version":"1.0.0","Name":"Ola"})", "Ola", false},
      // Unreadable: the migration sees the profile's defaults and the profile is reported.
      {R"({"Version":"1.0.0","Name":)", "Guest", true},
  };
  // Replaces the fixture's own list, so this is the one migration that takes the wallet from 1.1.0
  // to 1.2.0. Both rounds use it.
  migrations = {std::make_shared<WalletNameMigration>()};
  // Both files are written anew in each round. After the readable round the wallet's file is at
  // 1.2.0, and without the rewrite the migration would have nothing to do in the second.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.profileFile);
    WriteSave("WalletModel", R"({"Version":"1.1.0","Gold":3})");
    WriteSave("ProfileModel", c.profileFile);
    // The wallet depends on the profile's data during its migration, so the profile's text has to
    // be read before that, although the profile itself needs no migration.
    StartApp().StartLoadingData();

    EXPECT_EQ(wallet->Model->Tags, std::vector<std::string>{c.seenName});
    EXPECT_EQ(wallet->Model->Gold, 3);
    EXPECT_EQ(profile->Model->Name, c.corrupt ? "Guest" : "Ola");
    EXPECT_EQ(Report().HasCorruption(), c.corrupt) << log.Dump();
    EXPECT_EQ(RawFile("ProfileModel"), std::string(c.profileFile)) << "the profile's file is never rewritten";
  }
}

TEST_F(StorageControllerTest, AFailingLoadIsRecordedAndPassedOn) {
  WriteSave("WalletModel", R"({"Version":"1.1.0","Coins":40})");
  // Inherits the model and target version of the working migration and overrides just the step
  // itself, so the failure comes from inside a migration that really is due for the 1.1.0 file
  // above.
  class BrokenMigration : public PlayerDataTests::WalletCoinsMigration {
    engine::Json Migrate(engine::Json, IJsonStorageDataProvider&) override {
      throw engine::InvalidOperation("no gold left");
    }
  };
  migrations = {std::make_shared<BrokenMigration>()};
  auto& controller = StartApp();
  // The load writes its failure to the log and then lets the same exception type reach the caller.
  // It does not fall back to defaults as it does for a corrupt file.
  EXPECT_THROW(controller.StartLoadingData(), engine::InvalidOperation);
  EXPECT_TRUE(Recorded("save_load_failed InvalidOperationException: no gold left"));
  // The begin mark is followed by either the failed or the done mark, so a log with both would be
  // misleading.
  EXPECT_FALSE(Recorded("save_load_done"));
}

// Needs no fixture, since the controller's constructor has to throw before a load or a file comes
// into play.
TEST(StorageControllerConstructionTest, TwoStoragesOfOneModelTypeAreAConfigurationError) {
  engine::TestDataFolder folder;
  auto behaviour = std::make_shared<DefaultSaveBehaviour>(
      std::make_shared<AESEncryption>(StorageControllerFixture::kKey, StorageControllerFixture::kIv),
      std::make_shared<PlayerDataStorageSettings>());
  // Two separate objects, yet both serve WalletModel. Storages are looked up by model type, so a
  // second one would leave it open which of them a document belongs to.
  const std::vector<std::shared_ptr<IPlayerDataStorage>> storages{
      std::make_shared<PlayerDataTests::TestStorage<WalletModel>>(),
      std::make_shared<PlayerDataTests::TestStorage<WalletModel>>()};
  EXPECT_THROW(PlayerDataStorageController(behaviour, std::make_shared<SaveCorruptionReport>(), storages, {},
                                           {}, std::make_shared<LegacySaveDataProvider>()),
               engine::ArgumentError);
}

// ---------------------------------------------------------------------------------------------------
// A corrupt save file

struct CorruptCase {
  // Becomes the test's name suffix through the generator at the end of the suite's instantiation.
  // gtest accepts only letters, digits and underscores there, and names within a suite must
  // differ.
  const char* name;
  // Goes into the settings before the app starts, so the file is read with the same setting for
  // the whole run.
  bool encrypted;
  // Names the damaged model. The other one has no file, which makes it fresh and gives the load a
  // write that must be refused.
  const char* model;
  // The file's bytes as they stand on disk.
  std::string bytes;
  // "<failure type>: <message or its start>".
  const char* reason;
  // Cuts the reason at its first colon: "FormatException: Version ..." gives "FormatException",
  // the form in which the analytics line names the failure. With no colon, find returns npos and
  // substr keeps the whole text.
  std::string FailureType() const {
    const std::string text = reason;
    return text.substr(0, text.find(':'));
  }
  // gtest finds this by argument lookup and prints the name. Without it a failing case would be
  // shown as a dump of the struct's raw bytes.
  friend void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }
};

class CorruptSaveTest : public ::testing::TestWithParam<CorruptCase>, public StorageControllerFixture {};

// Covers each stage at which reading can fail: decoding, decryption, parsing, the version check
// and fitting the model. The nested case opens and closes 100000 brackets, so it is balanced and
// fails on the 512-level limit alone. "CutShort" ends inside a key. "OnlyNull" is valid JSON that
// yields no model. A reason that ends in ": " pins just the failure type, because the test
// compares only the start.
INSTANTIATE_TEST_SUITE_P(
    Files, CorruptSaveTest,
    ::testing::Values(
        CorruptCase{"MigratedModelWithoutVersion", false, "WalletModel", R"({"Gold":5})",
                    "FormatException: Version отсутствует или не парсится, миграции невозможны"},
        CorruptCase{"MigratedModelWithAnUnreadableVersion", false, "WalletModel",
                    R"({"Version":"1.x","Gold":5})",
                    "FormatException: Version отсутствует или не парсится, миграции невозможны"},
        CorruptCase{"CutShort", false, "WalletModel", R"({"Version":"1.2.0","Go)", "JsonReaderException: "},
        CorruptCase{
            "NestedTooDeep", false, "WalletModel",
            R"({"Version":"1.2.0","Gold":)" + std::string(100000, '[') + std::string(100000, ']') + "}",
            "JsonReaderException: parse error: arrays and objects nest deeper than 512 levels"},
        CorruptCase{"NotFittingTheModel", false, "ProfileModel", R"({"Version":"1.0.0","Name":[1]})",
                    "JsonSerializationException: "},
        CorruptCase{"OnlyNull", false, "ProfileModel", "null",
                    "FormatException: десериализация вернула null"},
        CorruptCase{"NotBase64WithEncryptionOn", true, "WalletModel", R"({"Version":"1.2.0"})",
                    "FormatException: "},
        CorruptCase{
            "UnderAnotherKey", true, "ProfileModel",
            AESEncryption("zyxwvutsrqponmlkjihgfedcba987654", "PONMLKJIHGFEDCBA").Encrypt(kProfileDefaults),
            "CryptographicException: "}),
    [](const auto& info) { return std::string(info.param.name); });

// Two halves: first what the load reports and which values the models get, then a run through the
// ways of writing to show that none of them gets past the block.
TEST_P(CorruptSaveTest, IsReportedRunsOnDefaultsAndBlocksEveryWriteForTheRun) {
  const CorruptCase& param = GetParam();
  settings->encryptionEnabled = param.encrypted;
  // Puts the bytes on disk as given. For the cases with encryption on, that is what makes plain
  // JSON or foreign ciphertext reach the decoder.
  WriteRawFile(param.model, param.bytes);
  auto& controller = StartApp();
  int registered = 0;
  // Corruption is registered while the load runs, so a later subscription would miss it.
  Report().OnCorruptionRegistered().Subscribe([&registered] { ++registered; });
  int pulses = 0;
  controller.OnGameSaved().Subscribe([&pulses] { ++pulses; });

  controller.StartLoadingData();

  // ASSERT, because the next two lines index the first entry. Exactly one entry also shows that
  // the healthy fresh model is not reported along with the damaged one.
  ASSERT_EQ(Report().Entries().size(), 1u) << log.Dump();
  EXPECT_EQ(Report().Entries()[0].ModelType, param.model);
  EXPECT_THAT(Report().Entries()[0].Reason, StartsWith(param.reason));
  EXPECT_EQ(registered, 1);
  // Both models end on defaults for different reasons: one because its file is unreadable, the
  // other because it has none.
  EXPECT_EQ(wallet->Model->Gold, 0);
  EXPECT_EQ(profile->Model->Name, "Guest");
  EXPECT_TRUE(Recorded(std::string("save_model_corrupt ") + param.model + " " + param.FailureType()));
  EXPECT_TRUE(log.ContainsPart(std::string("[PlayerDataStorageController]: сейв ") + param.model +
                               " повреждён: " + param.reason));
  EXPECT_TRUE(
      log.Contains(engine::LogType::Error,
                   std::string("[PlayerDataStorageController]: краш-луп предотвращён — загрузка завершена с "
                               "повреждёнными моделями: ") +
                       param.model));
  // A corrupt file does not make the load fail. It finishes, and the game has complete models to
  // run on.
  EXPECT_TRUE(Recorded("save_load_done"));

  // Every way to write: the end of the load (the other model is fresh), queued changes, an immediate
  // request, update-and-save, focus loss and the end of the app.
  wallet->Edit().Gold = 99;
  wallet->InvokeOnChange();
  profile->Edit().Name = "Changed";
  profile->InvokeOnChange();
  profile->InvokeSaveRequest();
  harness.RunFrames(2);
  controller.RequestImmediateFlush();
  wallet->InvokeOnChange();
  harness.RunFrames(1);
  // Passes a ready model instead of a change event, so this path reaches the writes without going
  // through the queue's usual notification.
  controller.UpdateAndSaveStoragesData({ModelObject::Of(std::make_shared<WalletModel>())});
  wallet->InvokeOnChange();
  harness.SetFocus(false);
  wallet->InvokeOnChange();
  StopApp();

  // The list was not cleared after the load, so this also covers the load's own write of the fresh
  // model.
  EXPECT_TRUE(script->writes.empty()) << "nothing reaches the save files";
  EXPECT_EQ(RawFile(param.model), param.bytes) << "the unreadable file is left as it was";
  // The model with no file of its own must still have none. Defaults written beside a damaged file
  // would pass for real progress at the next start.
  const std::string other = std::string(param.model) == "WalletModel" ? "ProfileModel" : "WalletModel";
  EXPECT_FALSE(HasFile(other));
  // The count of one shows that the notice appears with the first refusal and is not repeated for
  // the later ones.
  EXPECT_EQ(
      log.Count(
          "[PlayerDataStorageController]: сейв повреждён — запись на диск заблокирована до конца сессии"),
      1u);
  EXPECT_EQ(pulses, 4) << "one pulse per batch, refused writes and all";
}

// A file from a newer game is never read into this build's older model nor written back as its version: it
// stays byte for byte, blocks the writes and the start as an unreadable one does, and one line names the file
// and both versions. A model with migrations and one without, each one step past its own version.
TEST_F(StorageControllerTest, AFileFromANewerGameIsKeptAsItIsAndBlocksTheStart) {
  // The last field is the part of the expected log line that differs between cases. It names the
  // file's version first and the model's current version second.
  struct Case {
    const char* model;
    const char* file;
    const char* versions;
  };
  // 99.0.0 is compared with 1.2.0 and 1.0.1 with 1.0.0. The second shows that a readable version
  // is checked even for a model without migrations, where an unreadable one such as "banana" is
  // let through.
  const Case cases[] = {
      {"WalletModel", R"({"Version":"99.0.0","Gold":7,"Gems":3})", "version 99.0.0 of the game, newer than this game's 1.2.0"},
      {"ProfileModel", R"({"Version":"1.0.1","Name":"Ola","Title":"Boss"})",
       "version 1.0.1 of the game, newer than this game's 1.0.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    // Both files are reset to valid defaults before the odd one replaces its own, so neither model
    // is fresh and the report can have one cause only.
    WriteSave("WalletModel", kWalletDefaults);
    WriteSave("ProfileModel", kProfileDefaults);
    WriteSave(c.model, c.file);
    const std::optional<std::string> before = RawFile(c.model);
    // The fixture lives through both rounds, so the log and the writes of the first would
    // otherwise count in the second.
    log.Clear();
    script->writes.clear();
    StartApp().StartLoadingData();

    ASSERT_TRUE(Report().HasCorruption());
    // The profile stands first in its own round, so a new start begins with an empty report
    // instead of adding to the previous one.
    EXPECT_EQ(Report().Entries().at(0).ModelType, c.model);
    const std::string path = engine::Application::PersistentDataPath() + "/Saves/" + c.model + ".save";
    const std::string line = "[PlayerDataStorageController] " + path + " was written by " + c.versions +
                             ": the file is kept as it is and the game does not start over it.";
    EXPECT_TRUE(log.Contains(engine::LogType::Error, line)) << log.Dump();
    EXPECT_FALSE(log.ContainsPart("повреждён:")) << "a newer file is not called damaged";
    // The wallet is edited in both rounds, also when the profile holds the newer file: one such
    // file blocks the writes of the other models as well.
    wallet->Edit().Gold = 13;
    wallet->InvokeOnChange();
    harness.RunFrames(1);
    // The end of the app flushes what is queued, so the files are compared after the last chance
    // to write.
    StopApp();
    EXPECT_TRUE(script->writes.empty());
    EXPECT_EQ(RawFile(c.model), before);
  }
}

TEST_F(StorageControllerTest, ALoadAfterCorruptionKeepsTheReportAndTheBlock) {
  // A wallet without "Version" cannot be migrated, which is enough to count as corrupt although
  // the JSON itself is fine.
  WriteSave("WalletModel", R"({"Gold":5})");
  auto& controller = StartApp();
  controller.StartLoadingData();
  ASSERT_TRUE(Report().HasCorruption());

  // A cloud copy still reaches the disk; the next load reads it well but the block stays.
  controller.ApplyCloudData(
      R"([{"$type":"PlayerDataTests.Models.WalletModel, Dromak.Game","Version":"1.2.0",)"
      R"("Gold":12}])");
  controller.StartLoadingData();
  EXPECT_EQ(wallet->Model->Gold, 12);
  // One entry means that the second load neither clears the report nor registers the same model
  // again.
  EXPECT_EQ(Report().Entries().size(), 1u);
  script->writes.clear();
  wallet->Edit().Gold = 13;
  wallet->InvokeOnChange();
  harness.RunFrames(1);
  EXPECT_TRUE(script->writes.empty());
  // The cloud's 12 is still in the file although memory holds 13, so the block outlives a load
  // that found nothing wrong.
  EXPECT_EQ(ReadSaveJson("WalletModel").at("Gold"), 12);
}

// A load that finds a corrupt file first lets the writes on their way land; from then on nothing reaches
// the writer, whatever asks for a write.
TEST_F(StorageControllerTest, WritesOnTheirWayLandBeforeTheCorruptionBlockAndNothingIsHandedInAfterIt) {
  // Uses the real save behaviour over a file layer that records calls and can hold one of them.
  // The controller is built by hand here, so the test also raises the tick, the focus change and
  // the disposal itself.
  auto files = std::make_shared<testing_support::RecordingFileLayer>(engine::Application::PersistentDataPath());
  auto behaviour = std::make_shared<DefaultSaveBehaviour>(encryption, settings, files);
  auto report = std::make_shared<SaveCorruptionReport>();
  PlayerDataStorageController controller(behaviour, report, storages, {}, {},
                                         std::make_shared<LegacySaveDataProvider>());
  controller.StartLoadingData();
  // The first load's own writes must be finished before the hold is set, or the hold would catch
  // one of them instead of the wallet's save.
  behaviour->WaitForPendingWrites();

  // The wallet's write is held in progress while the profile's file goes bad on the disk; the reload
  // waits for the write, which is let go a moment later.
  files->HoldNextCreate();
  wallet->Edit().Gold = 7;
  // A save request hands the write over at once, with no tick needed, so there is something to
  // hold.
  wallet->InvokeSaveRequest();
  // Makes sure the writer is inside the wallet's write before the profile's file is broken.
  // Otherwise the reload might find nothing on its way and the test would prove nothing.
  files->WaitUntilHeld();
  WriteRawFile("ProfileModel", "{broken");
  // The release has to come from another thread, because the reload below blocks this one until
  // the write has landed. Releasing after that call would be a deadlock.
  std::thread release([&files] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    files->Release();
  });
  controller.StartLoadingData();
  // Joined before the ASSERT, which returns from the test when it fails. Destroying a thread that
  // is still joinable would end the program.
  release.join();
  ASSERT_TRUE(report->HasCorruption());
  EXPECT_EQ(ReadSaveJson("WalletModel").at("Gold"), 7) << "the write on its way landed";
  // The reload read the wallet after the write had landed. Had it read first, the model would show
  // the old amount instead of 7.
  EXPECT_EQ(wallet->Model->Gold, 7);

  // From here on the recorded calls belong to the time after the block, so an empty list below
  // means that the file layer was not touched.
  files->ClearCalls();
  wallet->Edit().Gold = 8;
  wallet->InvokeOnChange();
  wallet->InvokeSaveRequest();
  profile->Edit().Name = "Changed";
  profile->InvokeOnChange();
  controller.LateTick();
  engine::Application::FocusChanged.Raise(false);
  controller.Dispose();
  // A write handed to the background by mistake would get time to show itself before the calls are
  // checked.
  behaviour->WaitForPendingWrites();
  EXPECT_THAT(files->Calls(), ::testing::IsEmpty());
  EXPECT_EQ(ReadSaveJson("WalletModel").at("Gold"), 7);
  EXPECT_EQ(RawFile("ProfileModel"), "{broken");
}

// ---------------------------------------------------------------------------------------------------
// The save queue

TEST_F(StorageControllerTest, AChangedStorageIsWrittenOnceAtTheNextLateTickAndAgainOnlyAfterItsNextChange) {
  auto& controller = StartApp();
  controller.StartLoadingData();
  script->writes.clear();
  int pulses = 0;
  controller.OnGameSaved().Subscribe([&pulses] { ++pulses; });

  // Three changes within one frame share one place in the queue. The model is turned into text
  // when it is written, so the file gets 3 and the values 1 and 2 are not written.
  for (int gold = 1; gold <= 3; ++gold) {
    wallet->Edit().Gold = gold;
    wallet->InvokeOnChange();
  }
  EXPECT_TRUE(script->writes.empty()) << "changes wait for the late tick";
  harness.RunFrames(1);
  EXPECT_THAT(script->writes, ElementsAre("WalletModel"));
  EXPECT_EQ(ReadSaveJson("WalletModel").at("Gold"), 3);

  // Frames with nothing queued produce neither a write nor a pulse.
  harness.RunFrames(5);
  EXPECT_EQ(script->writes.size(), 1u);
  EXPECT_EQ(pulses, 1);

  wallet->Edit().Gold = 4;
  wallet->InvokeOnChange();
  harness.RunFrames(1);
  // The list was not cleared in between, so it holds the earlier write and the new one.
  EXPECT_THAT(script->writes, ElementsAre("WalletModel", "WalletModel"));
  EXPECT_EQ(ReadSaveJson("WalletModel").at("Gold"), 4);
  EXPECT_EQ(pulses, 2);
}

TEST_F(StorageControllerTest, ASaveRequestWritesAtOnce) {
  auto& controller = StartApp();
  controller.StartLoadingData();
  script->writes.clear();
  profile->Edit().Name = "Paid";
  profile->InvokeOnChange();
  // The change is queued and then requested as well, but the profile is written once, and without
  // a frame passing.
  profile->InvokeSaveRequest();
  EXPECT_THAT(script->writes, ElementsAre("ProfileModel"));
  EXPECT_EQ(ReadSaveJson("ProfileModel").at("Name"), "Paid");
}

struct BudgetCase {
  const char* name;
  // The cost that the script charges for each write. It stands in for disk time, which makes the
  // split over frames the same on every machine.
  double secondsPerWrite;
  // Storages written in each frame until the queue of twelve is empty.
  std::vector<int> perFrame;
  friend void PrintTo(const BudgetCase& c, std::ostream* os) { *os << c.name; }
};

class SaveBudgetTest : public ::testing::TestWithParam<BudgetCase>, public StorageControllerFixture {
 protected:
  // Swaps the fixture's wallet and profile for twelve slots before a test body starts the app. The
  // migrations go as well, since the slots have none.
  SaveBudgetTest() {
    AddSlots(std::make_integer_sequence<int, 12>());
    storages = slots;
    migrations.clear();
  }
  // Every slot's setter: its counter changes and the controller hears of it.
  void ChangeAll() {
    ++counter;
    // Runs in slot order, so slot 0 enters the queue first. The test relies on this when it looks
    // at the first write.
    for (const auto& change : changes) change(counter);
  }

  std::vector<std::shared_ptr<IPlayerDataStorage>> slots;
  // One setter per slot with the model type hidden behind a plain function, so that twelve
  // different types can be changed in a loop.
  std::vector<std::function<void(int)>> changes;
  int counter = 0;

 private:
  // Expands to AddSlot<0>, AddSlot<1> and so on up to 11. A fold over the comma operator runs from
  // left to right, which keeps both lists in slot order.
  template <int... N>
  void AddSlots(std::integer_sequence<int, N...>) {
    (AddSlot<N>(), ...);
  }
  template <int N>
  void AddSlot() {
    // Each number gives a model type of its own. Twelve storages of one type would be refused by
    // the controller's constructor.
    auto storage = MakeSlotStorage<N>();
    slots.push_back(storage);
    // Holds a plain pointer. The owning one sits in slots, in the same fixture, so the storage
    // lives as long as the setter.
    changes.push_back([storage = storage.get()](int value) {
      storage->Edit().Counter = value;
      storage->InvokeOnChange();
    });
  }
};

// The budget is checked between writes. At 1.5 ms each, the clock stands at 3.0 ms after two, so a
// third starts and ends at 4.5 ms: three per frame, four frames. At 10 ms the first write alone
// exceeds the budget but is still made, so the queue moves on by one per frame.
INSTANTIATE_TEST_SUITE_P(WriteCosts, SaveBudgetTest,
                         ::testing::Values(BudgetCase{"Free", 0.0, {12}},
                                           BudgetCase{"OneAndAHalfMilliseconds", 0.0015, {3, 3, 3, 3}},
                                           BudgetCase{"OverTheBudgetAlone", 0.010, std::vector<int>(12, 1)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(SaveBudgetTest, ABatchStopsAtFourMillisecondsAndFocusLossWritesTheRest) {
  auto& controller = StartApp();
  controller.StartLoadingData();
  script->writes.clear();
  // Set after the load, so the cost applies to the queue and not to the first writing of the
  // defaults.
  script->secondsPerWrite = GetParam().secondsPerWrite;

  ChangeAll();
  std::vector<int> perFrame;
  // Stops at twelve writes or at twenty frames. The cap turns a queue that got stuck into a failed
  // comparison instead of an endless loop.
  for (std::size_t written = 0; written < slots.size() && perFrame.size() < 20;) {
    harness.RunFrames(1);
    // The list grows through the whole loop, so a frame's share is its new size minus the size
    // before.
    perFrame.push_back(static_cast<int>(script->writes.size() - written));
    written = script->writes.size();
  }
  EXPECT_EQ(perFrame, GetParam().perFrame);
  EXPECT_EQ(script->writes.front(), "SlotModel0") << "first changed, first written";

  // Losing focus in the middle of the queue writes everything left, whatever it costs.
  script->writes.clear();
  ChangeAll();
  harness.RunFrames(1);
  // One frame has taken its share, and the rest is still queued when focus is lost. At 1.5 ms that
  // is 3 written and 9 left; with free writes nothing is left.
  const std::size_t inTheFrame = script->writes.size();
  harness.SetFocus(false);
  EXPECT_EQ(script->writes.size(), slots.size());
  EXPECT_EQ(script->writes.size() - inTheFrame,
            slots.size() - static_cast<std::size_t>(GetParam().perFrame[0]));
  // The last slot holds 2 because ChangeAll ran twice. A stale write from the first round would
  // show 1.
  EXPECT_EQ(ReadSaveJson("SlotModel11").at("Counter"), 2);
}

TEST_F(StorageControllerTest, TheEndOfTheAppWritesTheWholeQueueAndLetsGoOfTheStorages) {
  auto& controller = StartApp();
  controller.StartLoadingData();
  script->writes.clear();
  bool completed = false;
  // The second callback runs when the stream completes, which tells listeners that no further
  // saves will follow.
  controller.OnGameSaved().Subscribe([] {}, [&completed] { completed = true; });
  // At 10 ms per write a tick would stop after the first storage. Both being written shows that
  // the budget does not apply at the end of the app.
  script->secondsPerWrite = 0.010;
  wallet->Edit().Gold = 8;
  wallet->InvokeOnChange();
  profile->Edit().Name = "Last";
  profile->InvokeOnChange();

  StopApp();
  EXPECT_THAT(script->writes, ElementsAre("WalletModel", "ProfileModel"));
  EXPECT_EQ(ReadSaveJson("WalletModel").at("Gold"), 8);
  EXPECT_EQ(ReadSaveJson("ProfileModel").at("Name"), "Last");
  EXPECT_TRUE(completed);
  // The storages outlive the controller, so a subscription left behind would call into an object
  // that is gone.
  EXPECT_FALSE(wallet->OnDataChanged().HasSubscribers());
  EXPECT_FALSE(wallet->OnSaveRequested().HasSubscribers());
}

TEST_F(StorageControllerTest, AFailedWriteEndsTheBatchAndLeavesTheRestQueued) {
  auto& controller = StartApp();
  controller.StartLoadingData();
  script->writes.clear();
  int pulses = 0;
  controller.OnGameSaved().Subscribe([&pulses] { ++pulses; });
  // The wallet is queued first, so its failure comes before the profile's turn and shows that the
  // batch ends there.
  script->failOn = "WalletModel";
  wallet->Edit().Gold = 1;
  wallet->InvokeOnChange();
  profile->Edit().Name = "Next";
  profile->InvokeOnChange();

  harness.RunFrames(1);
  EXPECT_TRUE(script->writes.empty());
  EXPECT_EQ(pulses, 0);
  // The exception is logged and does not escape the frame, so the loop can go on to the next one.
  EXPECT_TRUE(log.ContainsPart("IOException: No space left on device")) << log.Dump();

  script->failOn.clear();
  harness.RunFrames(1);
  EXPECT_THAT(script->writes, ElementsAre("ProfileModel")) << "the failed storage waits for its next change";
  // A single pulse for two batches: the one that failed gave none.
  EXPECT_EQ(pulses, 1);
}

// The disk refuses the wallet's write (a folder stands where its temporary file goes). The write fails on
// the writer's thread and is reported in a later frame on the main thread; the old file stays, the other
// model's write lands, and the refused text goes to the disk again with the wallet's next save.
TEST_F(StorageControllerTest, AWriteTheDiskRefusesIsReportedKeepsTheOldFileAndLosesNoOtherWrite) {
  auto& controller = StartApp();
  controller.StartLoadingData();
  const std::optional<std::string> walletBefore = RawFile("WalletModel");
  ASSERT_TRUE(walletBefore);
  engine::fs::CreateDirectory(SavePath("WalletModel") + ".tmp");
  script->writes.clear();
  wallet->Edit().Gold = 5;
  wallet->InvokeOnChange();
  profile->Edit().Name = "Kept";
  profile->InvokeOnChange();

  harness.RunFrames(1);
  // The list records what was handed over, not what reached the disk, so the wallet appears here
  // although its write is about to fail.
  EXPECT_THAT(script->writes, ElementsAre("WalletModel", "ProfileModel")) << "both handed to the writer";
  // The failure comes from another thread, so frames are pumped in real time until the message
  // appears, for at most ten seconds.
  ASSERT_TRUE(harness.PumpRealTime(
      [&] { return log.ContainsPart("[DefaultSaveBehaviour] The write of WalletModel failed: "); }, 10.0))
      << log.Dump();
  EXPECT_EQ(RawFile("WalletModel"), walletBefore);
  EXPECT_EQ(ReadSaveJson("ProfileModel").at("Name"), "Kept");

  engine::fs::DeleteDirectory(SavePath("WalletModel") + ".tmp");
  // Gold is left at 5, so the text is the same as the refused one. If the writer remembered it as
  // written, this save would be skipped and the old file would stay.
  wallet->InvokeOnChange();
  harness.RunFor(PlayerDataStorageController::kMinSaveIntervalSeconds + 0.1);
  EXPECT_EQ(ReadSaveJson("WalletModel").at("Gold"), 5);
}

// ---------------------------------------------------------------------------------------------------
// Cloud data, updates and reloads

TEST_F(StorageControllerTest, CloudDataWritesTheDocumentsOfKnownModelsAndNamesTheOthers) {
  auto& controller = StartApp();
  controller.StartLoadingData();
  // The name after the comma differs from the one used elsewhere in these tests. The match goes by
  // the type name before the comma.
  const std::string walletDocument =
      R"({"$type":"PlayerDataTests.Models.WalletModel, Another.Module","Version":"1.2.0","Gold":500})";
  // Five elements: a good wallet, one without a tag, a known record without a storage, an unknown
  // type, and a profile whose tag comes second and has spaces around the name. The last must still
  // be written after the three that are skipped.
  controller.ApplyCloudData(
      "[" + walletDocument +
      R"(,{"Version":"1.0.0"},)"
      R"({"$type":"PlayerDataTests.UnrelatedRecord, Dromak.Game","Command":"x"},)"
      R"({"$type":"PlayerDataTests.Models.Missing, Dromak.Game"},)"
      R"({"Name":"Cloud","$type":" PlayerDataTests.Models.ProfileModel , Dromak.Game","Version":"1.0.0"}])");

  EXPECT_EQ(ReadSave("WalletModel"), walletDocument) << "written as it came, with its type tag";
  EXPECT_EQ(ReadSaveJson("ProfileModel").at("Name"), "Cloud");
  EXPECT_EQ(wallet->Model->Gold, 0) << "the models in memory wait for the next load";
  EXPECT_TRUE(
      log.Contains(engine::LogType::Error, R"(PlayerDataStorageController: "$type" token not found!)"));
  // Logged as plain information: the type is known but no storage was set up for it, so this is no
  // fault in the data.
  EXPECT_TRUE(log.Contains(engine::LogType::Log,
                           "PlayerDataStorageController: модель \"PlayerDataTests.UnrelatedRecord\" "
                           "принадлежит выключенной фиче, пропускаем"));
  EXPECT_TRUE(log.Contains(
      engine::LogType::Error,
      R"(PlayerDataStorageController: Can't find storage for type "PlayerDataTests.Models.Missing")"));
  // Exactly the missing tag and the unknown type. The skipped record must not add a third.
  EXPECT_EQ(log.Count(engine::LogType::Error), 2u) << log.Dump();

  // The wallet's file still carries its "$type" key, and the load has to read it in spite of that.
  controller.StartLoadingData();
  EXPECT_EQ(wallet->Model->Gold, 500);
  EXPECT_EQ(profile->Model->Name, "Cloud");
  EXPECT_FALSE(Report().HasCorruption());
}

struct FailingPayloadCase {
  const char* name;
  std::string payload;
  // The model whose write fails, empty for none.
  std::string failOn;
  friend void PrintTo(const FailingPayloadCase& c, std::ostream* os) { *os << c.name; }
};

class FailingCloudPayloadTest : public ::testing::TestWithParam<FailingPayloadCase>,
                                public StorageControllerFixture {};

// Current version and an amount no default has, so a value of 777 can only have come from the
// cloud.
const std::string kCloudWallet =
    R"({"$type":"PlayerDataTests.Models.WalletModel, Dromak.Game","Version":"1.2.0","Gold":777})";
const std::string kCloudProfile =
    R"({"$type":"PlayerDataTests.Models.ProfileModel, Dromak.Game","Version":"1.0.0","Name":"Cloud"})";

// Apart from the lone object, each payload puts a good document before the bad part. Writing
// element by element would leave that one behind, so these cases need everything checked before
// the first write. In the last case all documents are valid and the second write fails, so the
// first has to be undone.
INSTANTIATE_TEST_SUITE_P(
    Payloads, FailingCloudPayloadTest,
    ::testing::Values(
        FailingPayloadCase{"NotJson", "[" + kCloudProfile + ",", ""},
        FailingPayloadCase{"NotAnArray", kCloudProfile, ""},
        FailingPayloadCase{"AnElementThatIsNoObject", "[" + kCloudProfile + ",7]", ""},
        FailingPayloadCase{
            "AMigratedModelWithoutVersion",
            "[" + kCloudProfile + R"(,{"$type":"PlayerDataTests.Models.WalletModel, Dromak.Game","Gold":1}])",
            ""},
        FailingPayloadCase{"ADocumentThatDoesNotFitItsModel",
                           "[" + kCloudWallet +
                               R"(,{"$type":"PlayerDataTests.Models.ProfileModel, Dromak.Game","Name":[1]}])",
                           ""},
        FailingPayloadCase{"AWriteThatFails", "[" + kCloudProfile + "," + kCloudWallet + "]", "WalletModel"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(FailingCloudPayloadTest, LeavesEverySaveFileAsItWas) {
  settings->encryptionEnabled = true;
  auto& controller = StartApp();
  controller.StartLoadingData();
  // Gives the wallet a file that differs from the defaults, so that a reset to defaults would not
  // pass for an untouched file.
  wallet->Edit().Gold = 41;
  wallet->InvokeOnChange();
  harness.RunFrames(1);
  // A model without a file must still have none afterwards.
  engine::fs::DeleteFile(SavePath("ProfileModel"));
  const std::optional<std::string> walletBefore = RawFile("WalletModel");
  ASSERT_TRUE(walletBefore);

  // Set only now, because the writes of the start and of the edit above had to succeed.
  script->failOn = GetParam().failOn;
  // The common base type is enough: the cases fail at different steps and throw different
  // exceptions.
  EXPECT_THROW(controller.ApplyCloudData(GetParam().payload), engine::Exception);

  EXPECT_EQ(RawFile("WalletModel"), walletBefore);
  EXPECT_FALSE(HasFile("ProfileModel"));
  // A temporary file left behind would mean that the undoing stopped halfway.
  EXPECT_FALSE(engine::fs::FileExists(SavePath("ProfileModel") + ".tmp"));

  // The next write of a restored model is not skipped as already written.
  script->failOn.clear();
  profile->Edit().Name = "Local";
  profile->InvokeOnChange();
  harness.RunFrames(1);
  EXPECT_EQ(ReadSaveJson("ProfileModel").at("Name"), "Local");
}

TEST_F(StorageControllerTest, UpdateAndSaveReplacesTheModelsAndWritesThem) {
  // The returned storage is dropped and not given to the controller, which is why the silent
  // update below finds none for this type.
  MakeSlotStorage<99>();  // a model without a storage
  auto& controller = StartApp();
  controller.StartLoadingData();
  script->writes.clear();
  int walletUpdates = 0;
  int profileUpdates = 0;
  wallet->OnModelUpdated().Subscribe([&walletUpdates] { ++walletUpdates; });
  profile->OnModelUpdated().Subscribe([&profileUpdates] { ++profileUpdates; });

  auto rich = std::make_shared<WalletModel>();
  rich->Gold = 3;
  // Mixes an empty object and a record of a dormant model around the wallet. Both are skipped, and
  // neither keeps the wallet from being saved.
  controller.UpdateAndSaveStoragesData(
      {ModelObject(), ModelObject::Of(rich), ModelObject::Of(std::make_shared<UnrelatedRecord>())});
  auto quiet = std::make_shared<ProfileModel>();
  quiet->Name = "Quiet";
  controller.UpdateAndSaveStoragesDataSilent(
      {ModelObject::Of(quiet), ModelObject::Of(std::make_shared<SlotModel<99>>())});

  // Compares pointers: the storage takes over the very object it was given, so later changes to
  // rich would show in the model.
  EXPECT_EQ(wallet->Model, rich);
  EXPECT_EQ(walletUpdates, 1);
  EXPECT_EQ(profile->Model, quiet);
  EXPECT_EQ(profileUpdates, 0);
  // No frame has run, so both calls write at once. The silent one leaves out the update event but
  // not the write.
  EXPECT_THAT(script->writes, ElementsAre("WalletModel", "ProfileModel"));
  EXPECT_EQ(ReadSaveJson("WalletModel").at("Gold"), 3);
  EXPECT_EQ(ReadSaveJson("ProfileModel").at("Name"), "Quiet");
  EXPECT_THAT(log.Lines(engine::LogType::Warning),
              ElementsAre("UpdateAndSaveStoragesData: data is null, skipping",
                          "UpdateAndSaveStoragesDataSilent: storage not found for type SlotModel99"))
      << "a dormant model is skipped without a word";
}

TEST_F(StorageControllerTest, AReloadReadsTheFilesAndTellsEveryStorageEvenWhenOneListenerFails) {
  auto& controller = StartApp();
  controller.StartLoadingData();
  controller.ApplyCloudData("[" + kCloudWallet + "," + kCloudProfile + "]");
  // This exception is thrown while the storages are being told of the reload. It must be caught
  // per storage, or the profile's listener would not be reached.
  wallet->OnModelUpdated().Subscribe([] { throw engine::InvalidOperation("view gone"); });
  int profileUpdates = 0;
  profile->OnModelUpdated().Subscribe([&profileUpdates] { ++profileUpdates; });
  log.Clear();

  controller.ReloadFromDiskAndNotify();
  EXPECT_EQ(wallet->Model->Gold, 777);
  // The cloud call changed the files only, so these values show that the reload really went to the
  // disk.
  EXPECT_EQ(profile->Model->Name, "Cloud");
  EXPECT_EQ(profileUpdates, 1);
  EXPECT_TRUE(log.ContainsPart("[PlayerDataStorageController] NotifyAllStoragesUpdated failed for "));
  EXPECT_TRUE(log.ContainsPart("InvalidOperationException: view gone"));
  EXPECT_FALSE(log.ContainsPart("save_load_begin") || log.ContainsPart("save_load_done"))
      << "not a start-up load";

  // Still subscribed once: one change, one write.
  script->writes.clear();
  wallet->Edit().Gold = 1;
  wallet->InvokeOnChange();
  harness.RunFrames(1);
  EXPECT_THAT(script->writes, ElementsAre("WalletModel"));
}

// ---------------------------------------------------------------------------------------------------
// The legacy save

TEST_F(StorageControllerTest, AFirstLaunchImportsEveryModelFromTheLegacySaveOnce) {
  // Placed before the start and with no save files beside it, so both models lack a file and are
  // taken from the old save.
  engine::fs::WriteAllBytes(AppData::data_path(),
                            PlayerDataTests::LegacyContainer(R"({"coins":250,"playerName":"Ярослава"})"));
  legacyMigrations = {std::make_shared<WalletLegacyImport>(), std::make_shared<ProfileLegacyImport>()};
  StartApp().StartLoadingData();

  EXPECT_EQ(wallet->Model->Gold, 250) << "imported at 1.1.0, then migrated to 1.2.0";
  EXPECT_EQ(profile->Model->Name, "Ярослава");
  EXPECT_EQ(ReadSaveJson("WalletModel").at("Version"), "1.2.0");
  EXPECT_EQ(ReadSaveJson("WalletModel").at("Gold"), 250);
  EXPECT_EQ(ReadSaveJson("ProfileModel").at("Version"), "1.36.0");
  EXPECT_TRUE(Recorded("save_legacy_migration types=2"));
  // Only the wallet is migrated after its import, since it arrives at 1.1.0, one step behind its
  // current version.
  EXPECT_TRUE(Recorded("save_migration types=1"));
  EXPECT_TRUE(engine::fs::FileExists(AppData::data_path()));

  // The next launch reads the new files; the legacy save is left alone.
  log.Clear();
  script->writes.clear();
  StartApp().StartLoadingData();
  // Both models have files by now, and the import serves only models without one. The old save
  // still being there does not bring it back.
  EXPECT_FALSE(log.ContainsPart("save_legacy_migration"));
  EXPECT_EQ(wallet->Model->Gold, 250);
  EXPECT_TRUE(script->writes.empty());
}

TEST_F(StorageControllerTest, ALegacySaveNextToSaveFilesImportsOnlyTheModelsWithoutOne) {
  // A file of its own puts the profile out of the import's reach, although an import for it is
  // registered and the old save holds a name.
  WriteSave("ProfileModel", R"({"Version":"1.0.0","Name":"Kept"})");
  engine::fs::WriteAllBytes(AppData::data_path(),
                            PlayerDataTests::LegacyContainer(R"({"coins":250,"playerName":"Ярослава"})"));
  legacyMigrations = {std::make_shared<WalletLegacyImport>(), std::make_shared<ProfileLegacyImport>()};
  StartApp().StartLoadingData();

  EXPECT_EQ(profile->Model->Name, "Kept");
  EXPECT_EQ(ReadSaveJson("ProfileModel").at("Name"), "Kept");
  EXPECT_EQ(wallet->Model->Gold, 250);
  EXPECT_TRUE(Recorded("save_legacy_migration types=1"));
  EXPECT_THAT(script->writes, ElementsAre("WalletModel"));
}

TEST_F(StorageControllerTest, AnUnreadableLegacySaveFailsTheLoad) {
  // Builds the old container by hand: a header and a body, each with its length in front. The
  // header names no format, so the readable body of 250 coins cannot be used.
  engine::BinaryWriter writer;
  writer.WriteInt32PrefixedString(R"({"tags":[]})");
  writer.WriteInt32PrefixedString(R"({"coins":250})");
  engine::fs::WriteAllBytes(AppData::data_path(), writer.Take());
  legacyMigrations = {std::make_shared<WalletLegacyImport>()};
  auto& controller = StartApp();

  EXPECT_THROW(controller.StartLoadingData(), engine::InvalidData);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "No save format specified in save header!"));
  EXPECT_TRUE(
      Recorded("save_load_failed InvalidDataException: The legacy save data.json holds no readable text."));
  // No defaults are written after the failure. A wallet file would make the next launch pass over
  // the old save, because only models without a file are imported.
  EXPECT_FALSE(HasFile("WalletModel"));
}

// A wipe of the local save: what the models still hold, owed before the delete or changed after it, never
// brings a save file back, at the end of the app either; the next load writes again.
TEST_F(StorageControllerTest, DeletedSavesStayDeletedThroughTheEndOfTheAppAndTheNextLoadWritesAgain) {
  auto& controller = StartApp();
  controller.StartLoadingData();
  ASSERT_TRUE(HasFile("WalletModel"));
  // This change is still queued when the delete comes, so the delete has to drop it and not flush
  // it.
  wallet->Edit().Gold = 8;
  wallet->InvokeOnChange();
  script->writes.clear();

  controller.DeleteAllData();
  EXPECT_FALSE(engine::fs::DirectoryExists(controller.SaveDirectoryPath()));
  profile->Edit().Name = "After";
  profile->InvokeOnChange();
  // The immediate path is tried as well as the queue, since it does not wait for a tick.
  profile->InvokeSaveRequest();
  harness.RunFrames(3);
  EXPECT_TRUE(script->writes.empty());

  // With the files gone both models are fresh, so this load writes their defaults and saving works
  // again.
  controller.StartLoadingData();
  EXPECT_FALSE(script->writes.empty()) << "a load starts a new life of the saves";
  script->writes.clear();
  controller.DeleteAllData();
  wallet->Edit().Gold = 9;
  wallet->InvokeOnChange();
  // The end of the app normally writes the whole queue. After the second wipe it must leave this
  // change out, or the wallet's file would return.
  StopApp();
  EXPECT_TRUE(script->writes.empty());
  EXPECT_FALSE(HasFile("WalletModel"));
  EXPECT_FALSE(HasFile("ProfileModel"));
}

}  // namespace player_data_storage_controller_tests
