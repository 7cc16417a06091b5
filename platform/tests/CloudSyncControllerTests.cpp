/*
 * Tests how save requests turn into uploads. A trigger or a flush asks for a save; the controller
 * checks its gates, collects the JSON of the storages into one array, compares it with the last
 * stored payload and hands it to the cloud. Requests from a trigger are gathered until the end of
 * the frame and their build may spread over frames, while a flush builds at once; requests that
 * arrive during a build lead to one more build after it. The fakes count builds and keep uploads,
 * so a test can tell a skipped upload from a skipped build.
 */
#include "platform/cloudsave/CloudSyncController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "tests/support/GeneralFlagsStub.h"
#include "tests/support/Harness.h"

namespace cloud_sync_controller_tests {

using Bytes = std::vector<std::uint8_t>;
using Payload = std::shared_ptr<const Bytes>;

std::string Text(const Payload& payload) { return payload ? std::string(payload->begin(), payload->end()) : "<none>"; }

class FakeCloud final : public ICloudSaveController {
 public:
  bool IsUploading() const override { return uploading; }
  bool IsCloudLoadVerified() const override { return verified; }
  bool RequiresSignIn() const override { return requiresSignIn; }
  bool IsCloudAvailable() const override { return available; }
  void SetupSaveId(const std::string&) override {}
  engine::Task<bool> TrySaveToCloudAsync(Payload bytes) override {
    uploads.push_back(bytes);
    // With hold set, the upload stays open until the test completes held, which keeps the
    // controller busy over several frames. Each held upload replaces the completion source, so a
    // test has to release one before the next starts.
    if (hold) {
      held = engine::TaskCompletionSource<bool>();
      return held->Task();
    }
    return engine::Task<bool>::FromResult(bool(accept));
  }
  engine::Task<bool> UploadToGamedataSilent(Payload) override { return engine::Task<bool>::FromResult(false); }
  engine::Task<CloudLoadResult> LoadFromCloudWithStatusAsync() override {
    return engine::Task<CloudLoadResult>::FromResult(CloudLoadResult::NotFoundResult());
  }
  engine::Task<Payload> TryLoadFromCloudAsync() override { return engine::Task<Payload>::FromResult(Payload()); }

  // uploading is set by hand and does not follow hold: it plays an upload that the controller
  // under test did not start.
  bool uploading = false, verified = true, requiresSignIn = true, available = true, accept = true, hold = false;
  std::optional<engine::TaskCompletionSource<bool>> held;
  std::vector<Payload> uploads;
};

// A storage whose token is given, or absent, or whose token fails; reading it may take frame time.
class FakeStorage final : public IPlayerDataStorage {
 public:
  // The token is a shared pointer to constant JSON, and the same pointer comes back on each read
  // until a test replaces it. This gives the controller a way to tell an unchanged model without
  // comparing its text.
  explicit FakeStorage(std::optional<engine::Json> json) {
    if (json) token = std::make_shared<const engine::Json>(*json);
  }
  // The payload does not read the type: the model's "$type" names it.
  ModelType DataType() const override { throw std::logic_error("not read by the cloud sync"); }
  engine::Event<>& OnModelUpdated() override { return updated; }
  engine::Event<IPlayerDataStorage&>& OnSaveRequested() override { return requested; }
  engine::Event<IPlayerDataStorage&>& OnDataChanged() override { return changed; }
  ModelObject GetData() const override { return {}; }
  std::shared_ptr<const engine::Json> GetJsonToken() override {
    if (onRead) onRead();
    if (fails) throw std::runtime_error("the model cannot be written");
    return token;
  }
  void SetData(const ModelObject&) override {}
  void SetDataSilent(const ModelObject&) override {}
  void NotifyModelUpdated() override {}

  std::shared_ptr<const engine::Json> token;
  bool fails = false;
  std::function<void()> onRead;
  engine::Event<> updated;
  engine::Event<IPlayerDataStorage&> requested, changed;
};

class FakeStorageController final : public IPlayerDataStorageController {
 public:
  std::string SaveDirectoryPath() const override { return {}; }
  engine::rx::Observable<engine::rx::Unit> OnGameSaved() const override { return {}; }
  void StartLoadingData() override {}
  void ReloadFromDiskAndNotify() override {}
  void DeleteAllData() override {}
  std::vector<std::shared_ptr<IPlayerDataStorage>> GetPlayerDataStorages() const override {
    // A build asks for the list once, so this counter is the number of builds and stays put when a
    // gate ends the request earlier.
    ++builds;
    return storages;
  }
  void ApplyCloudData(std::string_view) override {}
  void UpdateAndSaveStoragesData(const std::vector<ModelObject>&) override {}
  void UpdateAndSaveStoragesDataSilent(const std::vector<ModelObject>&) override {}
  void Save(IPlayerDataStorage&) override {}
  void Save(const std::vector<std::shared_ptr<IPlayerDataStorage>>&) override {}
  void RequestImmediateFlush() override {}

  std::vector<std::shared_ptr<IPlayerDataStorage>> storages;
  mutable int builds = 0;
};

class FakeAuthentication final : public IUserAuthenticationController {
 public:
  engine::Task<> InitializePlatformServices() override { return engine::CompletedTask(); }
  engine::Task<> Initialization() override { return engine::CompletedTask(); }
  void MarkFirstLaunchDataReady() override {}
  engine::Task<> EnsureConsentAndInitializeAnalytics() override { return engine::CompletedTask(); }
  bool IsUserDataReady() const override { return true; }
  std::shared_ptr<INotifications> Notifications() const override { return nullptr; }
  bool IsSignedIn() const override {
    ++asked;
    return signedIn;
  }
  std::string UserID() const override { return "player-1"; }
  std::string StoreUserID() const override { return {}; }
  bool signedIn = true;
  mutable int asked = 0;
};

class Trigger final : public ICloudSaveTrigger {
 public:
  engine::Event<EMetaSavePriority>& OnSaveTriggered() override { return event; }
  void Raise(EMetaSavePriority priority = EMetaSavePriority::Immediate) { event.Raise(priority); }
  engine::Event<EMetaSavePriority> event;
};

class LoadState final : public IGameLoadState {
 public:
  bool IsGameReady() const override { return ready; }
  bool ready = true;
};

// Full log lines, compared as a whole: a change to the wording in the controller has to be made
// here too.
constexpr const char* kUnchanged = "[CloudSyncController]: Payload unchanged, skipping upload";
constexpr const char* kNotResolved = "[CloudSyncController]: Cloud state not resolved/verified yet, skipping upload.";
constexpr const char* kNotSignedIn = "[CloudSyncController]: User not authenticated, skipping cloud save";

// The members are public because the gate test changes them from lambdas that take the fixture by
// reference, where protected access through the base class would not compile.
class CloudSyncControllerTest : public ::testing::Test {
 public:
  CloudSyncControllerTest() {
    h.Boot();
    storages->storages = {std::make_shared<FakeStorage>(engine::Json::parse(R"({"$type":"A","Version":"1"})")),
                          std::make_shared<FakeStorage>(engine::Json::parse(R"({"$type":"B","n":[1,2]})"))};
  }

  // Subscribed to the trigger once a frame has seen the game ready.
  CloudSyncController& Sync() {
    // The controller keeps the fakes it gets at the first call, so replacing a fake later needs
    // sync.reset() before the next call.
    if (!sync) {
      sync = std::make_shared<CloudSyncController>(cloud, storages, auth, flags,
                                                   engine::di::List<ICloudSaveTrigger>{trigger}, loadState);
      sync->Initialize();
      h.RunFrames(1);
    }
    return *sync;
  }
  std::shared_ptr<FakeStorage> AddSlowStorages(int count, double secondsEach) {
    std::shared_ptr<FakeStorage> last;
    for (int i = 0; i < count; ++i) {
      last = std::make_shared<FakeStorage>(engine::Json::parse(R"({"$type":"Slow","i":)" + std::to_string(i) + "}"));
      // Moves the harness clock on each read instead of sleeping, so the time a build takes is
      // exact: 8 storages at 0.003 s cost 24 ms.
      last->onRead = [this, secondsEach] { h.AdvanceRealTime(secondsEach); };
      storages->storages.push_back(last);
    }
    return last;
  }

  // Declared before the harness, so it captures from before the boot and is destroyed after the
  // harness.
  engine::LogCapture log;
  testing_support::Harness h;
  std::shared_ptr<FakeCloud> cloud = std::make_shared<FakeCloud>();
  std::shared_ptr<FakeStorageController> storages = std::make_shared<FakeStorageController>();
  std::shared_ptr<FakeAuthentication> auth = std::make_shared<FakeAuthentication>();
  std::shared_ptr<GeneralFlagsStub> flags = std::make_shared<GeneralFlagsStub>(true);
  std::shared_ptr<Trigger> trigger = std::make_shared<Trigger>();
  std::shared_ptr<LoadState> loadState = std::make_shared<LoadState>();
  std::shared_ptr<CloudSyncController> sync;
};

TEST_F(CloudSyncControllerTest, TheRequestsOfAFrameBecomeOneUploadOfEveryModelAtTheEndOfThatFrame) {
  Sync();
  trigger->Raise(EMetaSavePriority::Immediate);
  trigger->Raise(EMetaSavePriority::Normal);
  EXPECT_TRUE(cloud->uploads.empty()) << "nothing before the end of the frame";
  h.RunFrames(1);
  ASSERT_EQ(cloud->uploads.size(), 1u);
  EXPECT_EQ(storages->builds, 1);
  // Compact, one element per storage in storage order.
  EXPECT_EQ(Text(cloud->uploads[0]), R"([{"$type":"A","Version":"1"},{"$type":"B","n":[1,2]}])");
  // 53 bytes is the length of the array text: 27 for the first model, 23 for the second, one comma
  // and two brackets.
  std::size_t sizeLines = 0;
  for (const auto& line : log.Lines())
    if (line.rfind("[CloudSyncController]: Payload built, raw=53 B, sync_input=", 0) == 0) ++sizeLines;
  EXPECT_EQ(sizeLines, 1u);

  // Nothing changed: built again, not uploaded; and the size line is not written twice.
  trigger->Raise();
  h.RunFrames(1);
  EXPECT_EQ(storages->builds, 2);
  EXPECT_EQ(cloud->uploads.size(), 1u);
  EXPECT_TRUE(log.Contains(kUnchanged));
  EXPECT_FALSE(log.Contains(kNotResolved));
}

TEST_F(CloudSyncControllerTest, AFailedUploadIsOfferedAgainWithTheSamePayload) {
  Sync();
  // A refused payload must not be remembered as uploaded; if it were, the second request would
  // find it unchanged and the save would stay off the cloud.
  cloud->accept = false;
  trigger->Raise();
  h.RunFrames(1);
  cloud->accept = true;
  trigger->Raise();
  h.RunFrames(1);
  ASSERT_EQ(cloud->uploads.size(), 2u);
  EXPECT_EQ(Text(cloud->uploads[1]), Text(cloud->uploads[0]));
  EXPECT_FALSE(log.Contains(kUnchanged));
  // Once stored, the same payload is not uploaded a third time.
  trigger->Raise();
  h.RunFrames(1);
  EXPECT_EQ(cloud->uploads.size(), 2u);
}

TEST_F(CloudSyncControllerTest, RequestsDuringABuildCauseExactlyOneMoreBuildAfterIt) {
  Sync();
  cloud->hold = true;
  trigger->Raise();
  h.RunFrames(1);
  ASSERT_EQ(cloud->uploads.size(), 1u);
  // Six requests over three frames and then a flush arrive while the first upload is open. They
  // merge into a single pending request, so the build count goes from 1 to 2 and not to 8.
  for (int frame = 0; frame < 3; ++frame) {
    trigger->Raise();
    trigger->Raise();
    h.RunFrames(1);
  }
  auto flush = sync->FlushAsync();
  EXPECT_TRUE(flush.IsCompleted());
  EXPECT_EQ(storages->builds, 1) << "no second build while one is under way";

  // Cleared before the release, so that the second upload is answered at once. The added model
  // makes the second payload differ, or it would be skipped as unchanged.
  cloud->hold = false;
  storages->storages.push_back(std::make_shared<FakeStorage>(engine::Json::parse(R"({"$type":"C"})")));
  cloud->held->TrySetResult(true);
  h.RunFrames(3);
  EXPECT_EQ(storages->builds, 2);
  ASSERT_EQ(cloud->uploads.size(), 2u);
  EXPECT_EQ(Text(cloud->uploads[1]), R"([{"$type":"A","Version":"1"},{"$type":"B","n":[1,2]},{"$type":"C"}])");
}

// What the quit waits on: from a request through its upload and the one more build a later request causes,
// with no frame in between where the sync looks idle; a request a gate ends leaves it idle after that frame.
TEST_F(CloudSyncControllerTest, ItIsSyncingFromARequestUntilItsUploadAndTheOneMoreItCausedHaveEnded) {
  Sync();
  EXPECT_FALSE(sync->IsSyncing());
  cloud->hold = true;
  trigger->Raise();
  EXPECT_TRUE(sync->IsSyncing()) << "scheduled for the end of the frame";
  h.RunFrames(1);
  ASSERT_EQ(cloud->uploads.size(), 1u);
  trigger->Raise();
  h.RunFrames(1);
  EXPECT_TRUE(sync->IsSyncing()) << "uploading, one more asked for";

  cloud->hold = false;
  storages->storages.push_back(std::make_shared<FakeStorage>(engine::Json::parse(R"({"$type":"C"})")));
  cloud->held->TrySetResult(true);
  // The check runs before each frame, up to the one that brings the second upload, so an idle
  // moment between the two builds would fail it. The bound of 3 keeps the loop from running for
  // ever if that upload does not come.
  for (int frame = 0; frame < 3 && cloud->uploads.size() < 2; ++frame) {
    EXPECT_TRUE(sync->IsSyncing()) << "frame " << frame;
    h.RunFrames(1);
  }
  ASSERT_EQ(cloud->uploads.size(), 2u);
  EXPECT_FALSE(sync->IsSyncing());

  // The log line below shows that the request got as far as the gate; after it no work is left and
  // the sync is idle again.
  cloud->verified = false;
  trigger->Raise();
  h.RunFrames(1);
  EXPECT_TRUE(log.Contains(kNotResolved));
  EXPECT_FALSE(sync->IsSyncing());
}

TEST_F(CloudSyncControllerTest, EachGateEndsTheRequestWithItsLineAndNothingIsBuilt) {
  struct Case {
    const char* what;
    std::function<void(CloudSyncControllerTest&)> set;
    const char* line;  // null: silent
  };
  const std::vector<Case> cases = {
      {"game not ready", [](auto& t) { t.loadState->ready = false; }, nullptr},
      {"no cloud", [](auto& t) { t.cloud->available = false; }, nullptr},
      {"not signed in", [](auto& t) { t.auth->signedIn = false; }, kNotSignedIn},
      {"first-launch question open", [](auto& t) { t.flags->answered = false; }, kNotResolved},
      {"cloud copy not read for certain", [](auto& t) { t.cloud->verified = false; }, kNotResolved},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    cloud = std::make_shared<FakeCloud>();
    storages->builds = 0;
    auth->signedIn = true;
    flags->answered = true;
    loadState->ready = true;
    // The old controller still holds the previous cloud, so it is dropped and built again. It
    // starts with all gates open and the case closes one only afterwards, which leaves that gate
    // as the sole reason for the result.
    sync.reset();
    Sync();
    log.Clear();
    c.set(*this);
    // Every request writes its line.
    auto first = sync->UploadData(false);
    auto second = sync->FlushAsync();
    EXPECT_TRUE(first.IsSucceeded());
    EXPECT_TRUE(second.IsSucceeded());
    EXPECT_EQ(storages->builds, 0);
    EXPECT_TRUE(cloud->uploads.empty());
    if (c.line)
      EXPECT_EQ(log.Count(c.line), 2u) << log.Dump();
    else
      EXPECT_FALSE(log.ContainsPart("[CloudSyncController]")) << log.Dump();
  }
}

TEST_F(CloudSyncControllerTest, ACloudWithoutSignInIsNotAskedAboutTheSignedInUser) {
  cloud->requiresSignIn = false;
  auth->signedIn = false;
  Sync();
  auto flush = sync->FlushAsync();
  EXPECT_TRUE(flush.IsSucceeded());
  EXPECT_EQ(cloud->uploads.size(), 1u);
  EXPECT_EQ(auth->asked, 0);
}

TEST_F(CloudSyncControllerTest, AnUploadAlreadyInFlightLeavesTheRequestPendingUntilTheNextBuildEnds) {
  Sync();
  cloud->uploading = true;
  trigger->Raise();
  h.RunFrames(2);
  EXPECT_EQ(storages->builds, 0);
  cloud->uploading = false;
  h.RunFrames(2);
  EXPECT_EQ(storages->builds, 0) << "nothing picks a pending request up by itself";
  // The next build of this controller ends with the pending one: one more build follows.
  auto flush = sync->FlushAsync();
  h.RunFrames(2);
  EXPECT_EQ(storages->builds, 2);
  EXPECT_EQ(cloud->uploads.size(), 1u);
  EXPECT_TRUE(log.Contains(kUnchanged));
}

TEST_F(CloudSyncControllerTest, AFrameSpreadBuildYieldsPastItsBudgetAndAFlushMeanwhileCompletesAtOnce) {
  // 3 ms a storage: the fourth storage finds 12 ms spent and waits for the next frame.
  AddSlowStorages(8, 0.003);
  Sync();
  trigger->Raise();
  h.RunFrames(1);
  EXPECT_TRUE(cloud->uploads.empty()) << "the build goes on in the next frame";
  auto flush = sync->FlushAsync();
  EXPECT_TRUE(flush.IsCompleted()) << "the flush joins the build under way";
  h.RunFrames(5);
  ASSERT_EQ(cloud->uploads.size(), 1u);
  EXPECT_EQ(storages->builds, 2) << "the flush's request runs once after the build";
  EXPECT_TRUE(log.Contains(kUnchanged));

  // A flush of its own builds in one go, in the frame it is asked.
  storages->storages.push_back(std::make_shared<FakeStorage>(engine::Json::parse(R"({"$type":"New"})")));
  // The slow storages still cost 24 ms, well past the point where a spread build would wait, yet
  // the task is done on return. That matters for a flush at a pause or quit, where a next frame
  // may not come.
  auto own = sync->FlushAsync();
  EXPECT_TRUE(own.IsSucceeded());
  EXPECT_EQ(cloud->uploads.size(), 2u);
}

// Unchanged models keep their token; a changed one hands out a new token, whose text replaces the old one.
TEST_F(CloudSyncControllerTest, AChangedModelIsWrittenAnewBesideTheUnchangedOnes) {
  Sync();
  auto first = sync->FlushAsync();
  auto& changed = static_cast<FakeStorage&>(*storages->storages[1]);
  changed.token = std::make_shared<const engine::Json>(engine::Json::parse(R"({"$type":"B","n":[3]})"));
  auto second = sync->FlushAsync();
  // With the first storage gone, the changed one moves from index 1 to 0. Its text must come
  // along, so a text remembered by position alone would give the wrong payload here.
  storages->storages.erase(storages->storages.begin());
  auto third = sync->FlushAsync();
  ASSERT_EQ(cloud->uploads.size(), 3u);
  EXPECT_EQ(Text(cloud->uploads[1]), R"([{"$type":"A","Version":"1"},{"$type":"B","n":[3]}])");
  EXPECT_EQ(Text(cloud->uploads[2]), R"([{"$type":"B","n":[3]}])");
}

TEST_F(CloudSyncControllerTest, AFailingModelEndsOnlyThatBuildAndAnAbsentModelIsNull) {
  auto broken = std::make_shared<FakeStorage>(engine::Json::parse(R"({"$type":"Broken"})"));
  // The failing storage is first in the list, so the build stops before anything is handed to the
  // cloud, and the error reaches the caller through the flush task.
  broken->fails = true;
  storages->storages = {broken, std::make_shared<FakeStorage>(std::nullopt)};
  Sync();
  auto failed = sync->FlushAsync();
  EXPECT_TRUE(failed.IsFailed());
  EXPECT_TRUE(cloud->uploads.empty());

  broken->fails = false;
  auto next = sync->FlushAsync();
  EXPECT_TRUE(next.IsSucceeded()) << "the failed build let go of its building flag";
  ASSERT_EQ(cloud->uploads.size(), 1u);
  // A storage without a token keeps its place as null, so the array still has one element per
  // storage.
  EXPECT_EQ(Text(cloud->uploads[0]), R"([{"$type":"Broken"},null])");
}

TEST_F(CloudSyncControllerTest, WithNoStoragesThePayloadIsAnEmptyArrayAndUploadsLikeAnyOther) {
  storages->storages.clear();
  Sync();
  auto flush = sync->FlushAsync();
  // An empty list is not treated as nothing to save: the two bytes of the empty array are
  // uploaded.
  ASSERT_EQ(cloud->uploads.size(), 1u);
  EXPECT_EQ(Text(cloud->uploads[0]), "[]");
}

TEST_F(CloudSyncControllerTest, TriggersAreHeardOnlyFromTheReadyGameUntilDispose) {
  loadState->ready = false;
  Sync();
  h.RunFrames(3);
  // Raised while the game is not ready and before any subscription, so it is lost and not kept for
  // later.
  trigger->Raise();
  loadState->ready = true;
  h.RunFrames(2);
  EXPECT_TRUE(cloud->uploads.empty()) << "a trigger before the game was ready is not received";
  trigger->Raise();
  h.RunFrames(1);
  EXPECT_EQ(cloud->uploads.size(), 1u);

  sync->Dispose();
  EXPECT_FALSE(trigger->event.HasSubscribers());
  // Disposed before the game was ready: it never subscribes.
  loadState->ready = false;
  auto other = std::make_shared<Trigger>();
  auto early = std::make_shared<CloudSyncController>(cloud, storages, auth, flags,
                                                     engine::di::List<ICloudSaveTrigger>{other}, loadState);
  early->Initialize();
  // Dispose comes before a frame has seen the game ready, so it also has to stop the wait that
  // would subscribe later. Otherwise the trigger would hold a handler of a disposed controller.
  early->Dispose();
  loadState->ready = true;
  h.RunFrames(2);
  EXPECT_FALSE(other->event.HasSubscribers());
}

TEST(CloudSyncControllerHashTest, ComputeHashIsFnv1a64) {
  const Bytes empty;
  const Bytes a = {0x61};
  // No bytes means no rounds, so the result is the 64-bit FNV offset basis itself, and a null
  // pointer counts as empty.
  EXPECT_EQ(CloudSyncController::ComputeHash(&empty), 0xcbf29ce484222325ull);
  EXPECT_EQ(CloudSyncController::ComputeHash(nullptr), 0xcbf29ce484222325ull);
  // One round: the byte 0x61 is XORed into the basis and the result is multiplied by the FNV
  // prime, modulo 2^64. FNV-1 multiplies first and would give another value.
  EXPECT_EQ(CloudSyncController::ComputeHash(&a), 0xaf63dc4c8601ec8cull);
}

}  // namespace cloud_sync_controller_tests
