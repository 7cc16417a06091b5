/*
 * Checks the cloud save through its results, the requests it sends, its log lines and its crash
 * reports. In the upload tests the order is fixed: set the player id, finish a load that gives a
 * definite answer, and only then upload. The storage fake records requests and can be scripted to
 * delay or fail the next one, so a test can tell a refusal made locally from one made by storage.
 * The last group hands downloaded bytes to the controller and checks both the save files on disk
 * and the models in memory.
 */
#include "playerdata/cloudsave/FileCloudSaveController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/fs/Directory.h"
#include "engine/fs/File.h"
#include "engine/fs/Path.h"
#include "engine/json/Json.h"
#include "engine/task/Task.h"
#include "playerdata/tests/StorageControllerTestSupport.h"
#include "sdk/cloud/CloudErrors.h"
#include "sdk/cloud/CrashReporter.h"
#include "sdk/cloud/Identity.h"
#include "sdk/cloud/Storage.h"
#include "sdk/core/Scripted.h"
#include "sdk/core/SdkSettings.h"
#include "startup/foundation/AppData.h"
#include "startup/foundation/GameConfigSO.h"

namespace file_cloud_save_controller_tests {

using PlayerDataTests::StorageControllerFixture;
using PlayerDataTests::WalletLegacyImport;
using sdk::Scripted;
namespace StorageErrorCode = sdk::cloud::StorageErrorCode;
using sdk::cloud::StorageException;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Payload = std::shared_ptr<const std::vector<std::uint8_t>>;

constexpr const char* kBucket = "save-bucket";
constexpr const char* kUid = "uid-1";

// Copies the text into a buffer the payload owns, so a temporary string may be passed. Empty text
// gives a non-null pointer to an empty vector, which is a different input from nullptr; the tests
// try both.
Payload BytesOf(std::string_view text) {
  return std::make_shared<const std::vector<std::uint8_t>>(text.begin(), text.end());
}

// 777 differs from the 41 that the tests store locally, so the value in a save file or a model
// tells which side it came from.
const std::string kCloudWallet =
    R"({"$type":"PlayerDataTests.Models.WalletModel, Dromak.Game","Version":"1.2.0","Gold":777})";
const std::string kCloudProfile =
    R"({"$type":"PlayerDataTests.Models.ProfileModel, Dromak.Game","Version":"1.0.0","Name":"Cloud"})";
// A payload is a JSON array of documents, each naming its model in "$type". This string is built
// from the two above during static initialization, which runs in order of definition within a
// source file, so it has to stay below them.
const std::string kCloudPayload = "[" + kCloudWallet + "," + kCloudProfile + "]";

// The cloud save over fake identity, storage and crash reporting, beside a real storage controller on a
// fresh data folder.
class FileCloudSaveTest : public ::testing::Test, public StorageControllerFixture {
 protected:
  // Only sets up the surroundings; the controller itself is made on the first call of Cloud(). A
  // user is signed in by default, and a test that needs none signs out itself.
  FileCloudSaveTest() {
    sdk::SdkSettings::SetCurrent(sdk::SdkSettings::FromJson({{"cloud", {{"saveBucket", std::string("gs://") + kBucket}}}}));
    config->BuildEnvironment = EBuildEnvironment::Dev;
    GameConfigSO::inUse = config;
    auth->SetCurrentUser(sdk::cloud::User{kUid});
  }
  // The settings and the config in use are static and outlive the test, so they are cleared here
  // to keep them from reaching the next one. The fixture lets go of its controller before that,
  // while both are still in place.
  ~FileCloudSaveTest() override {
    cloud.reset();
    GameConfigSO::inUse.reset();
    sdk::SdkSettings::SetCurrent(nullptr);
  }

  // Creates the controller on the first call and returns the same one afterwards. Starting the app
  // and its data load comes first, because the container has to supply the storage controller.
  // Whatever must be in place at app start, such as legacyMigrations, has to be set before the
  // first call.
  FileCloudSaveController& Cloud() {
    if (!cloud) {
      StartApp().StartLoadingData();
      cloud = std::make_shared<FileCloudSaveController>(container->Resolve<IPlayerDataStorageController>(), auth,
                                                        storage, crash);
    }
    return *cloud;
  }

  // Runs the harness until the task is complete, then hands out its result. A wait that ends
  // without completion is reported together with the captured log.
  template <typename T>
  T Await(const engine::Task<T>& task) {
    EXPECT_TRUE(harness.RunUntil([&] { return task.IsCompleted(); })) << log.Dump();
    return task.Result();
  }

  // Spells the path out by hand instead of asking the controller, so a change of layout shows up
  // as a failure. ObjectPath("Dev") gives "users/uid-1/Dev/gameData.json".
  std::string ObjectPath(std::string_view environment, std::string_view uid = kUid) const {
    return "users/" + std::string(uid) + "/" + std::string(environment) + "/gameData.json";
  }
  // Sets the id and loads until the cloud state is known (no copy yet).
  void Verify() {
    Cloud().SetupSaveId(kUid);
    // Needs storage without an object at the current player's path, since a stored copy would give
    // Loaded. A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(Await(Cloud().LoadFromCloudWithStatusAsync()).Status, CloudLoadStatus::NotFound);
    ASSERT_TRUE(Cloud().IsCloudLoadVerified());
  }
  // Full paths of the backup folders. The legacy save test indexes the list as oldest first, which
  // matches the order of the names, as the stamp in them runs from year to second.
  std::vector<std::string> Backups() const {
    return engine::fs::GetDirectories(engine::Application::PersistentDataPath(), "save_backup_*");
  }

  // The constructor makes this same object the config in use, so a change of BuildEnvironment
  // during a test reaches the controller without any further call.
  std::shared_ptr<GameConfigSO> config = std::make_shared<GameConfigSO>();
  std::shared_ptr<sdk::cloud::FakeAuth> auth = std::make_shared<sdk::cloud::FakeAuth>();
  std::shared_ptr<sdk::cloud::FakeStorage> storage = std::make_shared<sdk::cloud::FakeStorage>();
  std::shared_ptr<sdk::cloud::FakeCrashReporter> crash = std::make_shared<sdk::cloud::FakeCrashReporter>();
  // Null until Cloud() is called for the first time.
  std::shared_ptr<FileCloudSaveController> cloud;
};

// ---------------------------------------------------------------------------------------------------
// Where the copy lives

class EnvironmentPathTest : public FileCloudSaveTest, public ::testing::WithParamInterface<EBuildEnvironment> {};

// The enum's text serves twice: as the suffix of the test name here, and as the folder name in the
// object path inside the test.
INSTANTIATE_TEST_SUITE_P(Environments, EnvironmentPathTest,
                         ::testing::Values(EBuildEnvironment::Dev, EBuildEnvironment::Stage, EBuildEnvironment::Prod),
                         [](const auto& info) { return std::string(engine::Enum::ToString(info.param)); });

// Runs once per environment, with copies already stored for the other two.
TEST_P(EnvironmentPathTest, EachBuildEnvironmentKeepsItsOwnCopyOfThePlayer) {
  config->BuildEnvironment = GetParam();
  const std::string environment(engine::Enum::ToString(GetParam()));
  // The other environments get recognisable content, such as ["Stage"]. The one under test gets
  // none, because Verify expects NotFound there; a controller looking in a wrong folder would find
  // a copy and fail at that point.
  for (const char* other : {"Dev", "Stage", "Prod"})
    if (other != environment) storage->SetObject(kBucket, ObjectPath(other), "[\"" + std::string(other) + "\"]");
  Verify();

  ASSERT_TRUE(Await(Cloud().TrySaveToCloudAsync(BytesOf(kCloudPayload))));
  EXPECT_EQ(storage->Object(kBucket, ObjectPath(environment)), kCloudPayload);
  // The expected part stops at "md5=" because the test does not compute the hash.
  EXPECT_TRUE(log.ContainsPart("[FileCloudSaveController]: Uploaded " + std::to_string(kCloudPayload.size()) +
                               " bytes, md5="))
      << log.Dump();
  const auto put = storage->recorder.Calls("Put");
  ASSERT_EQ(put.size(), 1u);
  EXPECT_EQ(put[0].args.at("bucket"), kBucket);
  // The upload must leave the other two objects exactly as they were seeded.
  for (const char* other : {"Dev", "Stage", "Prod"})
    if (other != environment) {
      EXPECT_EQ(storage->Object(kBucket, ObjectPath(other)), "[\"" + std::string(other) + "\"]");
    }

  const CloudLoadResult loaded = Await(Cloud().LoadFromCloudWithStatusAsync());
  EXPECT_EQ(loaded.Status, CloudLoadStatus::Loaded);
  ASSERT_TRUE(loaded.Bytes);
  EXPECT_EQ(engine::BytesToString(*loaded.Bytes), kCloudPayload);
  // The form without a status returns just the bytes, and they must equal those of the form with
  // one.
  const Payload tried = Await(Cloud().TryLoadFromCloudAsync());
  ASSERT_TRUE(tried);
  EXPECT_EQ(*tried, *loaded.Bytes);
}

// Uploads of one player reuse the path of the copy; a new player id or another build environment moves the
// next upload to its own file at once.
TEST_F(FileCloudSaveTest, UploadsFollowANewPlayerIdAndEnvironment) {
  Verify();
  ASSERT_TRUE(Await(Cloud().TrySaveToCloudAsync(BytesOf("[1]"))));
  // The second upload replaces the first under the same path, so a single object holding "[2]"
  // remains.
  ASSERT_TRUE(Await(Cloud().TrySaveToCloudAsync(BytesOf("[2]"))));
  EXPECT_EQ(storage->Object(kBucket, ObjectPath("Dev")), "[2]");

  // A new id clears the verification, so the load on the next line is required; without it the
  // upload of "[3]" would be refused.
  Cloud().SetupSaveId("uid-2");
  ASSERT_EQ(Await(Cloud().LoadFromCloudWithStatusAsync()).Status, CloudLoadStatus::NotFound);
  ASSERT_TRUE(Await(Cloud().TrySaveToCloudAsync(BytesOf("[3]"))));
  EXPECT_EQ(storage->Object(kBucket, ObjectPath("Dev", "uid-2")), "[3]");
  EXPECT_EQ(storage->Object(kBucket, ObjectPath("Dev")), "[2]");

  // No load runs between this change and the next upload. The verification survives a change of
  // environment, while the path is taken from the config as it now stands.
  config->BuildEnvironment = EBuildEnvironment::Stage;
  ASSERT_TRUE(Await(Cloud().TrySaveToCloudAsync(BytesOf("[4]"))));
  EXPECT_EQ(storage->Object(kBucket, ObjectPath("Stage", "uid-2")), "[4]");
  EXPECT_EQ(storage->Object(kBucket, ObjectPath("Dev", "uid-2")), "[3]");
}

// ---------------------------------------------------------------------------------------------------
// Loads and verification

TEST_F(FileCloudSaveTest, AMissingCopyIsAVerifiedNotFoundAndOpensUploads) {
  // Setting an id is not enough to open uploads: the controller stays unverified until a load has
  // brought an answer.
  Cloud().SetupSaveId(kUid);
  EXPECT_FALSE(Cloud().IsCloudLoadVerified());
  const CloudLoadResult result = Await(Cloud().LoadFromCloudWithStatusAsync());
  EXPECT_EQ(result.Status, CloudLoadStatus::NotFound);
  EXPECT_EQ(result.Bytes, nullptr);
  EXPECT_TRUE(Cloud().IsCloudLoadVerified());
  EXPECT_TRUE(log.Contains("[FileCloudSaveController]: Cloud save not found for this user (NotFound)."));
  // A player without a cloud copy is an ordinary outcome, so it is neither logged as an error nor
  // sent to the crash reporter.
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
  EXPECT_TRUE(crash->Reports().empty());
  EXPECT_EQ(Await(Cloud().TryLoadFromCloudAsync()), nullptr);

  EXPECT_TRUE(Await(Cloud().TrySaveToCloudAsync(BytesOf("[1]"))));
  // The id is the same as before, and the verification is cleared all the same.
  Cloud().SetupSaveId(kUid);
  EXPECT_FALSE(Cloud().IsCloudLoadVerified()) << "a new id clears the verification";
}

// The answer of a running load belongs to the id it was started for. If it verified the controller
// after the switch, uid-2 could upload over a copy that nobody had looked for.
TEST_F(FileCloudSaveTest, ANewIdDuringALoadLeavesTheCloudUnverified) {
  Cloud().SetupSaveId(kUid);
  // Holds back the next storage request, so the load is still in flight when the id changes.
  storage->ScriptNext(Scripted<>::After(0.5));
  const engine::Task<CloudLoadResult> load = Cloud().LoadFromCloudWithStatusAsync();
  ASSERT_FALSE(load.IsCompleted());
  Cloud().SetupSaveId("uid-2");
  EXPECT_EQ(Await(load).Status, CloudLoadStatus::NotFound) << "the load ends with its own answer";
  EXPECT_FALSE(Cloud().IsCloudLoadVerified());
}

// One way for a load to fail, with the traces it must leave in the log and in the crash reports.
struct FailedLoadCase {
  const char* name;
  // Sets the storage up for the load.
  std::function<void(sdk::cloud::FakeStorage&, const std::string& path)> arrange;
  // Compared as a prefix, so a case may stop where the storage's own wording begins, as the one
  // for the download cap does.
  std::string errorLine;
  // The crash report's text, empty for none.
  std::string report;
  // Makes GoogleTest print the case name in its messages instead of the raw bytes of the struct.
  friend void PrintTo(const FailedLoadCase& c, std::ostream* os) { *os << c.name; }
};

class FailedLoadTest : public FileCloudSaveTest, public ::testing::WithParamInterface<FailedLoadCase> {};

INSTANTIATE_TEST_SUITE_P(
    Loads, FailedLoadTest,
    ::testing::Values(
        FailedLoadCase{"ZeroBytes", [](auto& s, const auto& path) { s.SetObject(kBucket, path, ""); },
                       "[FileCloudSaveController]: Empty bytes from storage with no error — treating as Failed.", ""},
        FailedLoadCase{"StorageError",
                       [](auto& s, const auto&) {
                         // The log line carries the HTTP status, the storage code and the message.
                         // The crash report carries just the first two, which keeps varying
                         // message text out of it.
                         s.ScriptNext(Scripted<>::Fault(StorageException(StorageErrorCode::Unknown, 503, "unavailable")));
                       },
                       "[FileCloudSaveController]: Cloud load storage exception: 503 / -13000 / unavailable",
                       "cloud_storage_error op=load storage http=503 code=-13000"},
        FailedLoadCase{"OtherError",
                       [](auto& s, const auto&) { s.ScriptNext(Scripted<>::Fault(engine::IOError("socket closed"))); },
                       "[FileCloudSaveController]: Cloud load failed: IOException: socket closed",
                       "cloud_storage_error op=load other type=IOException"},
        FailedLoadCase{"PastTheDownloadCap",
                       [](auto& s, const auto& path) {
                         // One byte more than the limit the controller passes along with the
                         // request. The storage refuses it with a code of its own and HTTP status
                         // 0.
                         s.SetObject(kBucket, path, std::string(FileCloudSaveController::kMaxDownloadBytes + 1, '['));
                       },
                       "[FileCloudSaveController]: Cloud load storage exception: 0 / -13032 / ",
                       "cloud_storage_error op=load storage http=0 code=-13032"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every case ends alike for the caller: Failed, no bytes, and uploads still closed.
TEST_P(FailedLoadTest, EndsFailedAndUnverified) {
  const FailedLoadCase& c = GetParam();
  Cloud().SetupSaveId(kUid);
  // The script or the object must be in place before the load starts, because the load sends its
  // request to whatever the storage holds then.
  c.arrange(*storage, ObjectPath("Dev"));
  const CloudLoadResult result = Await(Cloud().LoadFromCloudWithStatusAsync());
  EXPECT_EQ(result.Status, CloudLoadStatus::Failed);
  EXPECT_EQ(result.Bytes, nullptr);
  EXPECT_FALSE(Cloud().IsCloudLoadVerified());
  EXPECT_THAT(log.Lines(engine::LogType::Error), ::testing::Contains(::testing::StartsWith(c.errorLine))) << log.Dump();
  const auto gets = storage->recorder.Calls("Get");
  // None of these failures is tried again: one load makes one request.
  ASSERT_EQ(gets.size(), 1u);
  EXPECT_EQ(gets[0].args.at("maxSize"), FileCloudSaveController::kMaxDownloadBytes);
  const auto reports = crash->Reports();
  if (c.report.empty()) {
    EXPECT_TRUE(reports.empty());
  } else {
    ASSERT_EQ(reports.size(), 1u);
    // The type name is the same for a storage error and for an I/O error; the two differ in the
    // message, where the latter reads "other type=IOException".
    EXPECT_EQ(reports[0].typeName, "CloudStorageException");
    EXPECT_EQ(reports[0].message, c.report);
  }
}

// A missing user is never taken for a missing copy, and an id that would leave its own folder names no user.
TEST_F(FileCloudSaveTest, WithoutAUsableUserTheLoadFailsAndTheUploadIsRefusedWithoutARequest) {
  struct Case {
    std::string id;
    bool signedIn;
    std::string line;
  };
  // The result has to be Failed rather than NotFound, because NotFound verifies the controller and
  // would open uploads for a player whose cloud state is unknown.
  const std::string noUser =
      "[FileCloudSaveController]: [Load] no user, skip — treating as Failed (auth indeterminate, must not assume "
      "'no save').";
  // An id is unusable when it is empty, holds a slash or a backslash, or holds two dots in a row
  // anywhere, as "x..y" shows. The signed-out case must stay last, because nothing signs the user
  // in again.
  for (const Case& c : {Case{"", true, noUser}, Case{"a/b", true, noUser}, Case{"a\\b", true, noUser},
                        Case{"..", true, noUser}, Case{"x..y", true, noUser},
                        Case{kUid, false, "[FileCloudSaveController]: User not authenticated, skipping load"}}) {
    SCOPED_TRACE(c.id);
    // Without this, a line logged by an earlier case with the same expected text would satisfy the
    // check.
    log.Clear();
    if (!c.signedIn) auth->SetCurrentUser(std::nullopt);
    Cloud().SetupSaveId(c.id);
    EXPECT_EQ(Await(Cloud().LoadFromCloudWithStatusAsync()).Status, CloudLoadStatus::Failed);
    EXPECT_FALSE(Cloud().IsCloudLoadVerified());
    EXPECT_TRUE(log.Contains(c.line)) << log.Dump();
    EXPECT_FALSE(Await(Cloud().TrySaveToCloudAsync(BytesOf(kCloudPayload))));
  }
  // Counted over all the cases together, loads and uploads alike.
  EXPECT_EQ(storage->recorder.Size(), 0u) << "no request at all";
  EXPECT_TRUE(crash->Reports().empty());
}

// ---------------------------------------------------------------------------------------------------
// Uploads

TEST_F(FileCloudSaveTest, AnUploadBeforeVerificationIsRefusedWithoutARequest) {
  // An id is set but no load has run, so the controller cannot know whether an upload would
  // replace a newer copy.
  Cloud().SetupSaveId(kUid);
  EXPECT_FALSE(Await(Cloud().TrySaveToCloudAsync(BytesOf(kCloudPayload))));
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[FileCloudSaveController]: Skip save — cloud load not verified, refusing to risk overwrite."));
  EXPECT_EQ(storage->recorder.Count("Put"), 0u);

  // Opens uploads, so the refusals below come from the payload or the missing user and not from
  // the verification.
  Verify();
  EXPECT_FALSE(Await(Cloud().TrySaveToCloudAsync(BytesOf(""))));
  EXPECT_FALSE(Await(Cloud().TrySaveToCloudAsync(nullptr)));
  // Signing out after a verified load also stops uploads: the user is checked at each upload, not
  // just at the load.
  auth->SetCurrentUser(std::nullopt);
  EXPECT_FALSE(Await(Cloud().TrySaveToCloudAsync(BytesOf(kCloudPayload))));
  EXPECT_TRUE(log.Contains("[FileCloudSaveController]: User not authenticated, skipping save"));
  EXPECT_EQ(storage->recorder.Count("Put"), 0u);
}

TEST_F(FileCloudSaveTest, ASecondUploadDuringOneIsRefusedAtOnce) {
  Verify();
  // Keeps the first upload waiting in storage while the second one is tried.
  storage->ScriptNext(Scripted<>::After(0.5));
  const engine::Task<bool> first = Cloud().TrySaveToCloudAsync(BytesOf("[1]"));
  EXPECT_TRUE(Cloud().IsUploading());
  const engine::Task<bool> second = Cloud().TrySaveToCloudAsync(BytesOf("[2]"));
  // The harness has not run since the call, so the refusal was decided on the spot, without
  // waiting for the first upload.
  ASSERT_TRUE(second.IsCompleted());
  EXPECT_FALSE(second.Result());
  EXPECT_TRUE(log.Contains("[FileCloudSaveController]: Skip: upload already in progress."));

  EXPECT_TRUE(Await(first));
  EXPECT_FALSE(Cloud().IsUploading());
  // The refused bytes are dropped and not queued: the object holds "[1]" and there was one
  // request.
  EXPECT_EQ(storage->Object(kBucket, ObjectPath("Dev")), "[1]");
  EXPECT_EQ(storage->recorder.Count("Put"), 1u);
}

// Separates two limits: one token refresh per upload, and one crash report per combination of
// operation and error.
TEST_F(FileCloudSaveTest, AnAuthRejectionGetsOneTokenRefreshAndOneRetry) {
  Verify();
  // Pairs the storage code with its HTTP status: 401 for NotAuthenticated, 403 for the other code
  // used here.
  const auto rejected = [](int code) {
    return Scripted<>::Fault(StorageException(code, code == StorageErrorCode::NotAuthenticated ? 401 : 403, "rejected"));
  };

  // One scripted rejection: the first attempt fails, the token is refreshed and the second attempt
  // passes. That makes two Put requests and, as the upload succeeded in the end, no report.
  storage->ScriptNext(rejected(StorageErrorCode::NotAuthenticated));
  EXPECT_TRUE(Await(Cloud().TrySaveToCloudAsync(BytesOf("[1]"))));
  EXPECT_EQ(auth->TokenRefreshes(), 1);
  EXPECT_EQ(storage->recorder.Count("Put"), 2u);
  EXPECT_TRUE(crash->Reports().empty());

  // Two rejections per upload, one for the attempt and one for its retry, so each of the three
  // uploads fails.
  for (int attempt = 0; attempt < 3; ++attempt) {
    storage->ScriptNext(rejected(StorageErrorCode::NotAuthorized));
    storage->ScriptNext(rejected(StorageErrorCode::NotAuthorized));
    EXPECT_FALSE(Await(Cloud().TrySaveToCloudAsync(BytesOf("[2]"))));
    // A failed upload must clear the flag too, or every later upload would be refused as already
    // in progress.
    EXPECT_FALSE(Cloud().IsUploading());
  }
  // One refresh from the upload that recovered plus three from the failed ones.
  EXPECT_EQ(auth->TokenRefreshes(), 4) << "one refresh per upload, never more";
  EXPECT_EQ(storage->Object(kBucket, ObjectPath("Dev")), "[1]");
  // "3 bytes" is the length of "[2]". The failure is logged for each upload, while its report,
  // checked below, is made once.
  EXPECT_EQ(log.Count("[FileCloudSaveController]: Save failed (Storage, 3 bytes): 403 / -13021 / rejected"), 3u)
      << log.Dump();
  EXPECT_EQ(log.Count("cloud_storage_error op=save auth http=403 code=-13021: rejected"), 1u) << "reported once";

  // Another code, or the same one in another operation, is reported again.
  storage->ScriptNext(Scripted<>::Fault(StorageException(StorageErrorCode::QuotaExceeded, 429, "quota")));
  // A quota error is not retried: a single failure is scripted, so a second attempt would have
  // succeeded and returned true.
  EXPECT_FALSE(Await(Cloud().TrySaveToCloudAsync(BytesOf("[3]"))));
  storage->ScriptNext(rejected(StorageErrorCode::NotAuthorized));
  storage->ScriptNext(rejected(StorageErrorCode::NotAuthorized));
  // Same HTTP status and code as the failed saves, but under op=load, which makes it a new
  // combination to report.
  EXPECT_EQ(Await(Cloud().LoadFromCloudWithStatusAsync()).Status, CloudLoadStatus::Failed);
  std::vector<std::string> reported;
  for (const auto& report : crash->Reports()) {
    EXPECT_EQ(report.typeName, "CloudStorageException");
    reported.push_back(report.message);
  }
  // The three repeated 403 failures appear once, and the 401 that the retry overcame does not
  // appear.
  EXPECT_THAT(reported, ElementsAre("cloud_storage_error op=save auth http=403 code=-13021",
                                    "cloud_storage_error op=save storage http=429 code=-13013",
                                    "cloud_storage_error op=load auth http=403 code=-13021"));
}

// ---------------------------------------------------------------------------------------------------
// Applying a downloaded copy

TEST_F(FileCloudSaveTest, APayloadIsAppliedToTheSaveFilesAndLoaded) {
  // Fetched first because this call starts the app; wallet and profile are read afterwards.
  FileCloudSaveController& cloudSave = Cloud();
  // Works from cloud bytes towards the local saves, and needs neither a player id nor a verified
  // load.
  EXPECT_TRUE(Await(cloudSave.UploadToGamedataSilent(BytesOf(kCloudPayload))));
  EXPECT_EQ(ReadSaveJson("WalletModel").at("Gold"), 777);
  EXPECT_EQ(ReadSaveJson("ProfileModel").at("Name"), "Cloud");
  EXPECT_EQ(wallet->Model->Gold, 777) << "the load ran again";
  EXPECT_EQ(profile->Model->Name, "Cloud");
  // The legacy file is written just for legacy bytes, and a payload does not cause a backup folder
  // either.
  EXPECT_FALSE(engine::fs::FileExists(AppData::data_path()));
  EXPECT_TRUE(Backups().empty());
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();

  // Empty and null payloads are refused, like in an upload.
  EXPECT_FALSE(Await(cloudSave.UploadToGamedataSilent(BytesOf(""))));
  EXPECT_FALSE(Await(cloudSave.UploadToGamedataSilent(nullptr)));
}

// Bytes that apply neither as a payload nor as a legacy save change no local file.
TEST_F(FileCloudSaveTest, BytesThatDoNotApplyAreRefusedAndEveryLocalFileKept) {
  FileCloudSaveController& cloudSave = Cloud();
  // Local values that differ from the cloud's, written to the save files during the single frame
  // that follows. The files have to exist before the loop so that there is something to compare
  // with.
  wallet->Edit().Gold = 41;
  wallet->InvokeOnChange();
  profile->Edit().Name = "Local";
  profile->InvokeOnChange();
  harness.RunFrames(1);
  // The raw text is kept, so even a rewrite with equal values but another layout would be noticed.
  const std::optional<std::string> walletBefore = RawFile("WalletModel");
  const std::optional<std::string> profileBefore = RawFile("ProfileModel");
  ASSERT_TRUE(walletBefore && profileBefore);

  struct Case {
    const char* name;
    std::string bytes;
    std::string line;
  };
  // Name is an array where the model holds text, so the document is valid JSON that does not fit
  // its model.
  const std::string badProfile = R"({"$type":"PlayerDataTests.Models.ProfileModel, Dromak.Game","Name":[1]})";
  // In the first case a good wallet stands before the bad profile: had it been written before the
  // profile was found unfit, WalletModel would differ. The binary case passes its length of 5
  // because the bytes include a zero, at which a plain literal would end.
  for (const Case& c :
       {Case{"a payload with a document that does not fit", "[" + kCloudWallet + "," + badProfile + "]",
             "[FileCloudSaveController]: The cloud data cannot be applied, every local save kept: "},
        Case{"text", "this is no save", "[FileCloudSaveController]: The cloud data is neither a save payload nor a legacy save"},
        Case{"a JSON object", R"({"coins":5})", "[FileCloudSaveController]: The cloud data is neither a save payload nor"},
        Case{"binary", std::string("\x1f\x8b\x00\xff\x10", 5),
             "[FileCloudSaveController]: The cloud data is neither a save payload nor a legacy save"}}) {
    SCOPED_TRACE(c.name);
    log.Clear();
    EXPECT_FALSE(Await(cloudSave.UploadToGamedataSilent(BytesOf(c.bytes))));
    EXPECT_THAT(log.Lines(engine::LogType::Error), ::testing::Contains(::testing::StartsWith(c.line))) << log.Dump();
    EXPECT_EQ(RawFile("WalletModel"), walletBefore);
    EXPECT_EQ(RawFile("ProfileModel"), profileBefore);
    EXPECT_FALSE(engine::fs::FileExists(AppData::data_path()));
    EXPECT_TRUE(Backups().empty());
  }
  // The models in memory keep their values as well, after all four refusals.
  EXPECT_EQ(wallet->Model->Gold, 41);
  EXPECT_EQ(profile->Model->Name, "Local");
}

TEST_F(FileCloudSaveTest, ALegacySaveReplacesTheLocalSavesAfterABackupAndIsImported) {
  // Has to come before Cloud(), which starts the app and with it the load that uses the
  // migrations.
  legacyMigrations = {std::make_shared<WalletLegacyImport>()};
  FileCloudSaveController& cloudSave = Cloud();
  wallet->Edit().Gold = 41;
  wallet->InvokeOnChange();
  harness.RunFrames(1);
  const std::optional<std::string> walletBefore = RawFile("WalletModel");
  ASSERT_TRUE(walletBefore);
  // Four older backups: with the new one, the three newest stay.
  const std::string root = engine::Application::PersistentDataPath();
  // Four old folders and the new one make five; the stamps ending in 1 and 2 are the oldest and
  // must go, leaving 3, 4 and the new one.
  for (const char* stamp : {"20200101_000001", "20200101_000002", "20200101_000003", "20200101_000004"})
    engine::fs::CreateDirectory(engine::fs::Combine(root, std::string("save_backup_") + stamp));

  const engine::Bytes legacy = PlayerDataTests::LegacyContainer(R"({"coins":250})");
  const std::string legacyText = engine::BytesToString(legacy);
  // One call covers the backup, the replacement of the local saves, and the load that imports the
  // legacy data.
  EXPECT_TRUE(Await(cloudSave.UploadToGamedataSilent(BytesOf(legacyText))));

  // The legacy file receives the bytes exactly as downloaded, still in their container.
  EXPECT_EQ(engine::BytesToString(engine::fs::ReadAllBytes(AppData::data_path())), legacyText);
  // 250 comes from "coins" in the legacy document. The local 41 would still be here if the old
  // wallet save had been left in place.
  EXPECT_EQ(wallet->Model->Gold, 250) << "imported from the legacy save";
  EXPECT_EQ(ReadSaveJson("WalletModel").at("Gold"), 250);
  const std::vector<std::string> backups = Backups();
  ASSERT_EQ(backups.size(), 3u);
  EXPECT_EQ(engine::fs::GetFileName(backups[0]), "save_backup_20200101_000003");
  EXPECT_EQ(engine::fs::GetFileName(backups[1]), "save_backup_20200101_000004");
  // The last entry is the backup just made, since its stamp sorts after those of 2020.
  const std::string copy = engine::fs::Combine(backups[2], "WalletModel.save");
  ASSERT_TRUE(engine::fs::FileExists(copy));
  EXPECT_EQ(engine::BytesToString(engine::fs::ReadAllBytes(copy)), *walletBefore) << "the local save as it was";
  EXPECT_TRUE(log.ContainsPart("[FileCloudSaveController]: Backed up local save to " + backups[2])) << log.Dump();
}

}  // namespace file_cloud_save_controller_tests
