/*
 * Exercises the cloud save controller against a fake storage and checks what reaches the bucket,
 * the player data, the data folder and the preferences. A test passes the controller a callback
 * that fills an Outcome, runs frames until the answer arrives, then inspects the fakes and the
 * disk. The fakes are shared between the fixture and the controller, so a test sees exactly what
 * the controller did to them. The last test uses no fixture, because the mock controller answers
 * inside each call.
 */
#include "startup/cloudsave/CloudFileStorageController.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/Game.h"
#include "engine/Application.h"
#include "engine/Prefs.h"
#include "engine/codec/Base64.h"
#include "engine/codec/BinaryWriter.h"
#include "engine/fs/File.h"
#include "engine/task/Task.h"
#include "playerdata/IPlayerDataStorageController.h"
#include "sdk/cloud/Storage.h"
#include "startup/foundation/AppData.h"
#include "tests/support/Harness.h"

namespace cloud_file_storage_controller_tests {

// Keeps the JSON handed to ApplyCloudData, in call order, and does nothing else. Its list of
// storages is empty, which is why a save made through it uploads an empty array.
class AppliedData final : public IPlayerDataStorageController {
 public:
  std::string SaveDirectoryPath() const override { return {}; }
  engine::rx::Observable<engine::rx::Unit> OnGameSaved() const override { return {}; }
  void StartLoadingData() override {}
  void ReloadFromDiskAndNotify() override {}
  void DeleteAllData() override {}
  std::vector<std::shared_ptr<IPlayerDataStorage>> GetPlayerDataStorages() const override { return {}; }
  void ApplyCloudData(std::string_view json) override { applied.emplace_back(json); }
  void UpdateAndSaveStoragesData(const std::vector<ModelObject>&) override {}
  void UpdateAndSaveStoragesDataSilent(const std::vector<ModelObject>&) override {}
  void Save(IPlayerDataStorage&) override {}
  void Save(const std::vector<std::shared_ptr<IPlayerDataStorage>>&) override {}
  void RequestImmediateFlush() override {}
  std::vector<std::string> applied;
};

// Records each popup's description and finishes with true without waiting for input, so a flow
// that awaits the popup can carry on within the test.
class ShownPopups final : public IModalPopupController {
 public:
  engine::Task<bool> ShowModal(ModalPopupParams data, EModalViewMode, EModalPopupSize) override {
    shown.push_back(data.DescriptionText);
    co_return true;
  }
  void UpdateModal(ModalPopupParams) override {}
  void ForceClose() override {}
  std::vector<std::string> shown;
};

// Builds the legacy layout: a length-prefixed JSON header, then the Base64 text of the document,
// also length-prefixed. The document is not checked here, so a test can wrap a wrong body such as
// [1,2] in a correct envelope.
engine::Bytes LegacySave(std::string_view document) {
  engine::BinaryWriter writer;
  writer.WriteInt32PrefixedString(R"({"tags":[2]})");
  writer.WriteInt32PrefixedString(engine::Base64Encode(document));
  return writer.Take();
}

struct Outcome {
  // Empty until the callback runs, which keeps "not answered yet" apart from "answered false".
  std::optional<bool> ok;
  std::string message;
};

class CloudFileStorageControllerTest : public testing::Test {
 protected:
  // The callback holds a reference, so the Outcome must outlive the request.
  ICloudStorageController::Result Into(Outcome& outcome) {
    return [&outcome](bool ok, const std::string& message) {
      outcome.ok = ok;
      outcome.message = message;
    };
  }
  void Wait(const Outcome& outcome) {
    ASSERT_TRUE(harness_.RunUntil([&] { return outcome.ok.has_value(); }, 100));
  }
  // An absent object gives an empty optional, and tests use that to show nothing was uploaded.
  std::optional<std::string> Stored(const std::string& path) const {
    return storage_->Object(storage_->DefaultBucket(), path);
  }

  // Members are built in this order and destroyed in reverse, so the data folder and the harness
  // exist before the controller and outlive it. The controller must stay last because its
  // initializer reads the three fakes above it.
  engine::TestDataFolder data_;
  testing_support::Harness harness_;
  std::shared_ptr<AppliedData> player_ = std::make_shared<AppliedData>();
  std::shared_ptr<ShownPopups> popups_ = std::make_shared<ShownPopups>();
  std::shared_ptr<sdk::cloud::FakeStorage> storage_ = std::make_shared<sdk::cloud::FakeStorage>();
  CloudFileStorageController controller_{
      player_, engine::di::Lazy<IModalPopupController>([popups = popups_] {
        return std::static_pointer_cast<IModalPopupController>(popups);
      }),
      storage_};
};

TEST_F(CloudFileStorageControllerTest, AnAliasNamesItsObjectsAndOnlyPlainAliasesAreTaken) {
  EXPECT_EQ(CloudFileStorageController::TextPath("abc"), "saves/abc/data.json");
  // The legacy prefix gives the same alias a second folder, so legacy bytes and current JSON do
  // not overwrite each other.
  EXPECT_EQ(CloudFileStorageController::BytesPath(CloudFileStorageController::LegacyAlias("abc"), "data.bytes"),
            "saves/-legacy-abc/data.bytes");
  // The length limit is tested on both sides: 64 characters pass and 65 fail. A slash or ".."
  // would change the storage path, and the last case is a letter outside ASCII.
  struct Case {
    std::string alias;
    bool valid;
  } cases[] = {{"abc", true},          {"A-z_09", true},     {std::string(64, 'a'), true},
               {"", false},            {std::string(65, 'a'), false}, {"a/b", false},
               {"..", false},          {"ab c", false},      {"ж", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alias);
    EXPECT_EQ(CloudFileStorageController::IsValidAlias(c.alias), c.valid);
    if (c.valid) continue;
    Outcome save, load, legacy;
    controller_.SaveData(c.alias, Into(save));
    controller_.LoadLegacyData(c.alias, Into(legacy));
    // There is no Wait before this, so a refusal has to call back before the method returns.
    ASSERT_TRUE(save.ok.has_value() && legacy.ok.has_value()) << "refused at once";
    EXPECT_FALSE(*save.ok);
    EXPECT_EQ(save.message, "bad alias");
    EXPECT_FALSE(*legacy.ok);
    EXPECT_EQ(legacy.message, "bad alias");
  }
  EXPECT_EQ(storage_->recorder.Size(), 0u) << "no path was built from a bad alias";
}

TEST_F(CloudFileStorageControllerTest, SavedDataLoadsBackAndMissingObjectsFail) {
  Outcome save;
  controller_.SaveData("abc", Into(save));
  Wait(save);
  EXPECT_TRUE(*save.ok) << save.message;
  EXPECT_EQ(Stored("saves/abc/data.json"), std::optional<std::string>("[]"));

  // Replaces the saved "[]" with different content, so the load below can only pass by reading the
  // bucket.
  storage_->SetObject(storage_->DefaultBucket(), "saves/abc/data.json", R"([{"$type":"Model","x":1}])");
  Outcome load;
  controller_.LoadData("abc", Into(load));
  Wait(load);
  EXPECT_TRUE(*load.ok);
  EXPECT_EQ(player_->applied, std::vector<std::string>{R"([{"$type":"Model","x":1}])"});

  Outcome never;
  controller_.LoadData("never", Into(never));
  Wait(never);
  EXPECT_FALSE(*never.ok);
  EXPECT_FALSE(never.message.empty());
  EXPECT_EQ(player_->applied.size(), 1u) << "nothing applied for an alias never saved";

  Outcome noLegacy;
  // This test writes no legacy file to the data folder, so the call must fail and leave the bucket
  // without a legacy object.
  controller_.SaveLegacyData("abc", Into(noLegacy));
  Wait(noLegacy);
  EXPECT_FALSE(*noLegacy.ok) << "no local legacy save";
  EXPECT_FALSE(Stored("saves/-legacy-abc/data.bytes"));

  const std::string* text = nullptr;
  std::string loaded;
  bool called = false;
  // The callback gets a pointer that may be null, so a separate flag marks the answer and the text
  // is copied while the callback runs.
  controller_.LoadText("abc", [&](const std::string* t) {
    called = true;
    text = t;
    if (t) loaded = *t;
  });
  ASSERT_TRUE(harness_.RunUntil([&] { return called; }, 100));
  EXPECT_EQ(loaded, R"([{"$type":"Model","x":1}])");
}

TEST_F(CloudFileStorageControllerTest, ALegacyLoadChecksTheDownloadBeforeTouchingTheDataFolder) {
  const std::string folder = AppData::data_folder_path();
  engine::fs::WriteAllText(folder + "/keep.txt", "local progress");
  engine::Prefs::SetInt("kept", 7);
  // Order matters: the first case needs the bucket to hold no legacy object, and the later ones
  // overwrite the same path. The third has a valid envelope, so only a check of the decoded body
  // can reject it.
  struct Case {
    const char* name;
    std::optional<std::string> remote;
  } broken[] = {{"no legacy object", std::nullopt},
                {"not a legacy save", std::string("plain text")},
                {"body not an object", engine::BytesToString(LegacySave("[1,2]"))}};
  for (const Case& c : broken) {
    SCOPED_TRACE(c.name);
    if (c.remote) storage_->SetObject(storage_->DefaultBucket(), "saves/-legacy-abc/data.bytes", *c.remote);
    Outcome outcome;
    controller_.LoadLegacyData("abc", Into(outcome));
    Wait(outcome);
    EXPECT_FALSE(*outcome.ok);
    EXPECT_FALSE(outcome.message.empty());
    EXPECT_EQ(engine::fs::ReadAllText(folder + "/keep.txt"), "local progress");
    EXPECT_EQ(engine::Prefs::GetInt("kept", 0), 7);
    EXPECT_FALSE(harness_.player().HasQuit());
    EXPECT_TRUE(popups_->shown.empty());
  }

  const engine::Bytes legacy = LegacySave(R"({"coins":250})");
  storage_->SetObject(storage_->DefaultBucket(), "saves/-legacy-abc/data.bytes", engine::BytesToString(legacy));
  Outcome outcome;
  controller_.LoadLegacyData("abc", Into(outcome));
  Wait(outcome);
  EXPECT_TRUE(*outcome.ok) << outcome.message;
  // The folder is replaced, not merged: keep.txt is gone and the downloaded bytes are stored
  // unchanged as the only file.
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) left.push_back(entry.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{"data.json"});
  EXPECT_EQ(engine::fs::ReadAllBytes(AppData::data_path()), legacy);
  // The fallback of 0 comes back because the earlier value 7 was cleared.
  EXPECT_EQ(engine::Prefs::GetInt("kept", 0), 0);
  EXPECT_EQ(popups_->shown, std::vector<std::string>{"Обязательно закройте игру!"});
  EXPECT_FALSE(std::filesystem::exists(folder + ".before_legacy_load"));
  harness_.RunFrames(3);
  EXPECT_TRUE(harness_.player().HasQuit()) << "the app was asked to quit";
}

// A disk that takes no more than a few bytes per file: the legacy save cannot be written once the old folder is
// moved aside, so the load puts the folder and the preferences back and answers false.
TEST_F(CloudFileStorageControllerTest, ALegacyLoadThatCannotWriteTheSaveRestoresTheFolderAndThePreferences) {
  const std::string folder = AppData::data_folder_path();
  engine::fs::WriteAllText(folder + "/keep.txt", "local progress");
  engine::Prefs::SetInt("kept", 7);
  // Leading spaces are legal in JSON, so the body stays valid while growing to 4109 bytes, or 5480
  // in Base64, well over the 1024-byte limit set below.
  const engine::Bytes legacy = LegacySave(std::string(4096, ' ') + R"({"coins":250})");
  storage_->SetObject(storage_->DefaultBucket(), "saves/-legacy-abc/data.bytes", engine::BytesToString(legacy));

  Outcome outcome;
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  // By default this signal ends the process when a write passes the limit. Ignored, the write
  // fails with an error the controller can handle.
  const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  // Only the soft limit drops; the hard limit stays, so the old value can be restored without
  // privileges.
  small.rlim_cur = 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  controller_.LoadLegacyData("abc", Into(outcome));
  harness_.RunUntil([&] { return outcome.ok.has_value(); }, 100);
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, previousSignal);

  // Asserted only after the limit and signal handler are restored, since a fatal assertion leaves
  // the test at once and later tests would inherit them.
  ASSERT_TRUE(outcome.ok.has_value());
  EXPECT_FALSE(*outcome.ok);
  EXPECT_FALSE(outcome.message.empty());
  EXPECT_EQ(engine::fs::ReadAllText(folder + "/keep.txt"), "local progress");
  EXPECT_FALSE(std::filesystem::exists(AppData::data_path()));
  EXPECT_FALSE(std::filesystem::exists(folder + ".before_legacy_load"));
  EXPECT_EQ(engine::Prefs::GetInt("kept", 0), 7);
  EXPECT_TRUE(popups_->shown.empty());
  harness_.RunFrames(3);
  EXPECT_FALSE(harness_.player().HasQuit());
}

TEST(MockCloudStorageControllerTest, EveryCallAnswersAtOnce) {
  MockCloudStorageController mock;
  // Each correct answer adds 1 and a wrong one adds 100: one save, one null text and four
  // successes with empty messages make 6.
  int done = 0;
  mock.SaveText("a", "x", [&] { ++done; });
  mock.LoadText("a", [&](const std::string* text) { done += text ? 100 : 1; });
  for (auto call : {&ICloudStorageController::SaveData, &ICloudStorageController::LoadData,
                    &ICloudStorageController::SaveLegacyData, &ICloudStorageController::LoadLegacyData})
    (mock.*call)("a", [&](bool ok, const std::string& message) { done += ok && message.empty() ? 1 : 100; });
  EXPECT_EQ(done, 6);
  // A null callback must be accepted; reaching the end of the test is the check.
  mock.SaveData("a", nullptr);
}

}  // namespace cloud_file_storage_controller_tests
