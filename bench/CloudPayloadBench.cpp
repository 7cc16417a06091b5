// The cloud payload of a flush: 40 storages handing out their cached JSON tokens (about 1 MiB of models in
// all), written compact into one array and hashed, as the cloud sync does for every upload request. Held
// against its frame budget, CloudSyncController::MaxTimePerFrameMs (10 ms).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Player.h"
#include "engine/json/Json.h"
#include "engine/task/Task.h"
#include "platform/cloudsave/CloudSyncController.h"
#include "tests/support/GeneralFlagsStub.h"

namespace cloud_payload_bench {

using Payload = std::shared_ptr<const std::vector<std::uint8_t>>;

// Refuses every upload at once, so each flush builds and hashes again and writes no log line.
class RefusingCloud final : public ICloudSaveController {
 public:
  bool IsUploading() const override { return false; }
  bool IsCloudLoadVerified() const override { return true; }
  bool RequiresSignIn() const override { return false; }
  bool IsCloudAvailable() const override { return true; }
  void SetupSaveId(const std::string&) override {}
  engine::Task<bool> TrySaveToCloudAsync(Payload bytes) override {
    // A running total over all uploads that is not reset anywhere; a null payload adds nothing.
    // The bytes are counted before the refusal and no reference to them is kept here.
    uploadedBytes += bytes ? bytes->size() : 0;
    return engine::Task<bool>::FromResult(false);
  }
  engine::Task<bool> UploadToGamedataSilent(Payload) override { return engine::Task<bool>::FromResult(false); }
  engine::Task<CloudLoadResult> LoadFromCloudWithStatusAsync() override {
    return engine::Task<CloudLoadResult>::FromResult(CloudLoadResult::NotFoundResult());
  }
  engine::Task<Payload> TryLoadFromCloudAsync() override { return engine::Task<Payload>::FromResult(Payload()); }
  std::size_t uploadedBytes = 0;
};

// Holds a model that is already JSON. Each call hands out the same shared token, so turning a
// model into JSON is not part of the measure, while writing the tokens out is.
class CachedStorage final : public IPlayerDataStorage {
 public:
  explicit CachedStorage(engine::Json json) : token(std::make_shared<const engine::Json>(std::move(json))) {}
  // Throws instead of returning a made-up type, so a payload build that began to read the type
  // would stop the bench rather than time something else.
  ModelType DataType() const override { throw std::logic_error("not read by the cloud payload"); }
  engine::Event<>& OnModelUpdated() override { return updated; }
  engine::Event<IPlayerDataStorage&>& OnSaveRequested() override { return requested; }
  engine::Event<IPlayerDataStorage&>& OnDataChanged() override { return changed; }
  ModelObject GetData() const override { return {}; }
  std::shared_ptr<const engine::Json> GetJsonToken() override { return token; }
  void SetData(const ModelObject&) override {}
  void SetDataSilent(const ModelObject&) override {}
  void NotifyModelUpdated() override {}
  std::shared_ptr<const engine::Json> token;
  engine::Event<> updated;
  engine::Event<IPlayerDataStorage&> requested, changed;
};

class Storages final : public IPlayerDataStorageController {
 public:
  std::string SaveDirectoryPath() const override { return {}; }
  engine::rx::Observable<engine::rx::Unit> OnGameSaved() const override { return {}; }
  void StartLoadingData() override {}
  void ReloadFromDiskAndNotify() override {}
  void DeleteAllData() override {}
  // Returns the list by value: each call copies 40 shared pointers, but not the models behind
  // them.
  std::vector<std::shared_ptr<IPlayerDataStorage>> GetPlayerDataStorages() const override { return storages; }
  void ApplyCloudData(std::string_view) override {}
  void UpdateAndSaveStoragesData(const std::vector<ModelObject>&) override {}
  void UpdateAndSaveStoragesDataSilent(const std::vector<ModelObject>&) override {}
  void Save(IPlayerDataStorage&) override {}
  void Save(const std::vector<std::shared_ptr<IPlayerDataStorage>>&) override {}
  void RequestImmediateFlush() override {}
  std::vector<std::shared_ptr<IPlayerDataStorage>> storages;
};

// A signed-out player whose data is nevertheless ready. The start-up tasks are already completed,
// so nothing that awaits them has to wait for a later frame.
class SignedOut final : public IUserAuthenticationController {
 public:
  engine::Task<> InitializePlatformServices() override { return engine::CompletedTask(); }
  engine::Task<> Initialization() override { return engine::CompletedTask(); }
  void MarkFirstLaunchDataReady() override {}
  engine::Task<> EnsureConsentAndInitializeAnalytics() override { return engine::CompletedTask(); }
  bool IsUserDataReady() const override { return true; }
  std::shared_ptr<INotifications> Notifications() const override { return nullptr; }
  bool IsSignedIn() const override { return false; }
  std::string UserID() const override { return {}; }
  std::string StoreUserID() const override { return {}; }
};

class Ready final : public IGameLoadState {
 public:
  bool IsGameReady() const override { return true; }
};

// A model of about 26 KiB: rows of numbers and texts, as the district and quest models hold them.
engine::Json Model(int index) {
  // The remainders vary the fields at different periods, so neighbouring rows differ. Row 12 of
  // model 3 has Id T3_12, Level 5, Income 1262.5, Owned true and Goods goods_1. At a little over
  // 70 bytes a row, 360 rows come to about 26 KiB, and 40 models to about 1 MiB; changing the row
  // count changes the load that is held against the frame budget.
  engine::Json rows = engine::Json::array();
  for (int row = 0; row < 360; ++row)
    rows.push_back({{"Id", "T" + std::to_string(index) + "_" + std::to_string(row)},
                    {"Level", row % 7},
                    {"Income", 1250.5 + row},
                    {"Owned", row % 2 == 0},
                    {"Goods", "goods_" + std::to_string(row % 11)}});
  return {{"$type", "Bench.Model" + std::to_string(index)}, {"Version", "1.0.0"}, {"Rows", std::move(rows)}};
}

void BM_CloudPayloadBuild(benchmark::State& state) {
  // Declared first, so it is booted before the sync controller is built and is destroyed after the
  // bench's own references to the controller, the storages and the cloud are gone.
  engine::Player player;
  player.Boot();
  auto cloud = std::make_shared<RefusingCloud>();
  auto storages = std::make_shared<Storages>();
  // The index goes into each model's type name and row Ids, so the 40 tokens are separate trees
  // with different text.
  for (int i = 0; i < 40; ++i) storages->storages.push_back(std::make_shared<CachedStorage>(Model(i)));
  // The trigger list is empty, so the flushes measured here come from the direct calls below.
  auto sync = std::make_shared<CloudSyncController>(cloud, storages, std::make_shared<SignedOut>(),
                                                    std::make_shared<GeneralFlagsStub>(true),
                                                    engine::di::List<ICloudSaveTrigger>{}, std::make_shared<Ready>());
  // The first build writes its size line once; it is left out of the measure.
  auto warmUp = sync->FlushAsync();
  // Must be read between the warm-up and the loop: the cloud's counter keeps growing with each
  // refused upload, and only here does it hold the size of a single payload. It is read with no
  // frame run in between, so it relies on the warm-up having handed over its bytes by the time
  // FlushAsync returns.
  const std::size_t payloadBytes = cloud->uploadedBytes;
  for (auto _ : state) {
    // No frame runs and nothing is awaited inside the loop, so the time covers what FlushAsync
    // does before it returns, plus the release of its task.
    auto flush = sync->FlushAsync();
    benchmark::DoNotOptimize(flush.IsSucceeded());
  }
  state.counters["payload_KiB"] = static_cast<double>(payloadBytes) / 1024.0;
  state.counters["storages"] = 40;
  // Bytes of one payload times the number of passes, from which the library derives the
  // throughput. With a payload of 1,048,576 bytes, 100 passes would report 104,857,600 bytes, and
  // payload_KiB would show 1024.
  state.SetBytesProcessed(static_cast<std::int64_t>(payloadBytes) * state.iterations());
}
BENCHMARK(BM_CloudPayloadBuild)->Unit(benchmark::kMillisecond);

}  // namespace cloud_payload_bench
