#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/fs/Directory.h"
#include "engine/fs/File.h"
#include "engine/fs/detail/OsError.h"
#include "playerdata/DefaultSaveBehaviour.h"
#include "playerdata/ISaveFailureNotice.h"
#include "playerdata/LegacySaveDataProvider.h"
#include "playerdata/PlayerDataStorageController.h"
#include "playerdata/tests/StorageControllerTestSupport.h"
#include "tests/support/RecordingFileLayer.h"

namespace failed_write_tests {

using PlayerDataTests::StorageControllerFixture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kWalletWrite = "write WalletModel.save.tmp";
constexpr const char* kFailedLine = "[PlayerDataStorageController]: the progress is not saved";
constexpr const char* kRecoveredLine = "[PlayerDataStorageController]: the save files are written again";

class RecordingNotice : public ISaveFailureNotice {
 public:
  void SavingFailed(ESaveFailure reason) override {
    calls.push_back(reason == ESaveFailure::DiskFull ? "failed: disk full" : "failed: refused");
  }
  void SavingRecovered() override { calls.push_back("recovered"); }
  std::vector<std::string> calls;
};

// The controller over the real save files, whose writer's writes of the wallet fail with `error` while
// `failing` holds (the OS error the write call would meet); the controller's late tick runs by hand.
class FailedWriteTest : public ::testing::Test, public StorageControllerFixture {
 protected:
  FailedWriteTest() {
    files->FailOn(kWalletWrite, [this] {
      if (failing > 0) {
        --failing;
        engine::fs::detail::ThrowOsError(error, "Cannot write", SavePathNow("WalletModel") + ".tmp");
      }
    });
  }
  ~FailedWriteTest() override { StopController(); }

  PlayerDataStorageController& StartController() {
    StopController();
    behaviour = std::make_shared<DefaultSaveBehaviour>(encryption, settings, files);
    controller = std::make_unique<PlayerDataStorageController>(
        behaviour, std::make_shared<SaveCorruptionReport>(), storages,
        std::vector<std::shared_ptr<IPlayerDataMigration>>{},
        std::vector<std::shared_ptr<ILegacyPlayerDataMigration>>{}, std::make_shared<LegacySaveDataProvider>(),
        std::vector<std::shared_ptr<DormantPlayerDataModel>>{}, notice);
    controller->StartLoadingData();
    behaviour->WaitForPendingWrites();
    return *controller;
  }
  void StopController() {
    if (!controller) return;
    controller->Dispose();
    controller.reset();
    behaviour.reset();
  }
  // `seconds` of play pass, then the controller's late tick runs and its writes end.
  void Play(double seconds) {
    harness.RunFor(seconds);
    controller->LateTick();
    behaviour->WaitForPendingWrites();
  }
  void ChangeWallet(std::int64_t gold) {
    wallet->Edit().Gold = gold;
    wallet->InvokeOnChange();
  }
  std::size_t LinesWith(std::string_view part) const {
    std::size_t count = 0;
    for (const std::string& line : log.Lines()) count += line.find(part) != std::string::npos ? 1 : 0;
    return count;
  }
  int WalletWrites() const {
    int count = 0;
    for (const std::string& call : files->Calls()) count += call == kWalletWrite ? 1 : 0;
    return count;
  }
  std::string SavePathNow(std::string_view model) const {
    return engine::Application::PersistentDataPath() + "/Saves/" + std::string(model) + ".save";
  }
  std::int64_t GoldOnDisk() const {
    return engine::json::Parse(engine::fs::ReadAllText(SavePathNow("WalletModel"))).at("Gold").get<std::int64_t>();
  }

  std::shared_ptr<testing_support::RecordingFileLayer> files =
      std::make_shared<testing_support::RecordingFileLayer>(engine::Application::PersistentDataPath() + "/Saves");
  std::atomic<int> failing = 0;
  int error = ENOSPC;
  std::shared_ptr<RecordingNotice> notice = std::make_shared<RecordingNotice>();
  std::shared_ptr<DefaultSaveBehaviour> behaviour;
  std::unique_ptr<PlayerDataStorageController> controller;
};

struct FailureCase {
  const char* name;
  int error;
  const char* failedNotice;
};

class FailedWriteCaseTest : public FailedWriteTest, public ::testing::WithParamInterface<FailureCase> {};

INSTANTIATE_TEST_SUITE_P(Reasons, FailedWriteCaseTest,
                         ::testing::Values(FailureCase{"DiskFull", ENOSPC, "failed: disk full"},
                                           FailureCase{"PermissionDenied", EACCES, "failed: refused"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The disk refuses the wallet's writes until room is made: the change stays owed and is written again,
// at a growing interval, without a new change; the player and the log hear of each change of state once.
TEST_P(FailedWriteCaseTest, AFailedChangeIsWrittenAgainUntilItLandsAndTheStateChangesAreToldOnce) {
  StartController();
  error = GetParam().error;
  failing = 1000;
  files->ClearCalls();
  ChangeWallet(7);
  Play(0);
  EXPECT_EQ(WalletWrites(), 1);
  EXPECT_EQ(GoldOnDisk(), 0) << "the old file stays";
  EXPECT_THAT(notice->calls, ElementsAre(GetParam().failedNotice));

  // Written again after 1 s, then after 2 s, 4 s, ... (never more often), with no word per attempt.
  Play(0.9);
  EXPECT_EQ(WalletWrites(), 1);
  Play(0.2);
  EXPECT_EQ(WalletWrites(), 2);
  Play(1.8);
  EXPECT_EQ(WalletWrites(), 2);
  Play(0.3);
  EXPECT_EQ(WalletWrites(), 3);
  for (int i = 0; i < 10; ++i) Play(31);
  EXPECT_EQ(WalletWrites(), 13) << "the wait stops growing at 30 s";
  EXPECT_EQ(notice->calls.size(), 1u);
  EXPECT_EQ(LinesWith(kFailedLine), 1u) << log.Dump();
  EXPECT_EQ(LinesWith("The write of WalletModel failed"), 0u) << log.Dump();

  // Room again: the next attempt lands the owed change, and the retries stop.
  failing = 0;
  Play(31);
  EXPECT_EQ(GoldOnDisk(), 7);
  EXPECT_THAT(notice->calls, ElementsAre(GetParam().failedNotice, "recovered"));
  EXPECT_EQ(LinesWith(kRecoveredLine), 1u) << log.Dump();
  const int landed = WalletWrites();
  Play(31);
  Play(31);
  EXPECT_EQ(WalletWrites(), landed);

  StopController();
  wallet->Edit().Gold = 0;
  StartController();
  EXPECT_EQ(wallet->Model->Gold, 7) << "the next run reads it";

  // Once well again, the next failure is told again, with the first short wait.
  failing = 1000;
  files->ClearCalls();
  ChangeWallet(8);
  Play(0);
  Play(1.1);
  EXPECT_EQ(WalletWrites(), 2);
  EXPECT_THAT(notice->calls, ElementsAre(GetParam().failedNotice, "recovered", GetParam().failedNotice));
  EXPECT_EQ(LinesWith(kFailedLine), 2u) << log.Dump();
}

// The room comes back just before the app ends: the owed change is written at disposal.
TEST_F(FailedWriteTest, AChangeStillOwedAtTheEndIsWrittenOnDisposal) {
  StartController();
  failing = 1000;
  ChangeWallet(9);
  Play(0);
  ASSERT_EQ(GoldOnDisk(), 0);
  failing = 0;
  StopController();
  EXPECT_EQ(GoldOnDisk(), 9);

  wallet->Edit().Gold = 0;
  StartController();
  EXPECT_EQ(wallet->Model->Gold, 9);
}

// A write that fails never brings its older text back over a newer one: neither when the newer write was
// already queued behind it, nor when the newer one landed before the retry was due.
TEST_F(FailedWriteTest, AnOlderTextNeverOverwritesANewerOne) {
  StartController();

  // Gold 1 is being written (and will fail) while Gold 2 is handed in behind it; Gold 2 lands.
  failing = 1;
  files->HoldNextCreate();
  ChangeWallet(1);
  controller->LateTick();
  files->WaitUntilHeld();
  ChangeWallet(2);
  controller->LateTick();
  files->Release();
  behaviour->WaitForPendingWrites();
  EXPECT_EQ(GoldOnDisk(), 2);
  EXPECT_THAT(notice->calls, IsEmpty()) << "the newest write landed";
  files->ClearCalls();
  Play(1.1);
  Play(2.1);
  EXPECT_EQ(WalletWrites(), 0) << "nothing is owed";

  // Gold 3 fails; Gold 4 lands through its own save before the retry is due; the retry writes nothing old.
  failing = 1;
  ChangeWallet(3);
  Play(0);
  ASSERT_THAT(notice->calls, ElementsAre("failed: disk full"));
  ChangeWallet(4);
  Play(0.1);
  EXPECT_EQ(GoldOnDisk(), 4);
  EXPECT_THAT(notice->calls, ElementsAre("failed: disk full", "recovered"));
  Play(1.1);
  Play(2.1);
  EXPECT_EQ(GoldOnDisk(), 4);

  // Gold 5 fails, then the model changes in memory without a save of its own: the retry writes what the
  // model holds then, Gold 6, and never the Gold 5 that failed.
  failing = 1;
  ChangeWallet(5);
  Play(0);
  wallet->Edit().Gold = 6;
  Play(1.1);
  EXPECT_EQ(GoldOnDisk(), 6);

  StopController();
  wallet->Edit().Gold = 0;
  StartController();
  EXPECT_EQ(wallet->Model->Gold, 6);
}

// An interrupted write leaves "<file>.tmp" beside the save file; the next load reads the save file and
// deletes the leftovers, whichever model they belong to.
TEST_F(FailedWriteTest, LeftoverTemporaryFilesAreDeletedAtTheNextLoadAfterTheSaveFileIsRead) {
  StartController();
  ChangeWallet(10);
  Play(0);
  StopController();
  engine::fs::WriteAllText(SavePathNow("WalletModel") + ".tmp", R"({"Version":"1.2.0","Gol)");
  engine::fs::WriteAllText(SavePathNow("ProfileModel") + ".tmp", "");
  engine::fs::WriteAllText(SavePathNow("GoneModel") + ".tmp", "{}");
  engine::fs::WriteAllText(SavePathNow("Other") + ".bak", "kept");

  wallet->Edit().Gold = 0;
  StartController();
  EXPECT_EQ(wallet->Model->Gold, 10);
  EXPECT_THAT(engine::fs::GetFiles(engine::Application::PersistentDataPath() + "/Saves"),
              ElementsAre(SavePathNow("Other") + ".bak", SavePathNow("ProfileModel"), SavePathNow("WalletModel")));
}

}  // namespace failed_write_tests
