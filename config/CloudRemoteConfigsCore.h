#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "config/CloudRemoteConfigs.h"
#include "config/RemoteConfigKey.h"
#include "config/RemoteConfigsSettings.h"
#include "engine/fs/Path.h"
#include "engine/task/TaskFwd.h"
#include "sdk/cloud/RemoteConfig.h"

class IBinaryConfigCodec;

namespace engine {
class AsyncSemaphore;
}

// The state and steps of CloudRemoteConfigs, for the files that define them: CloudRemoteConfigs.cpp (the
// capture, the reports, the caches and the public face), CloudRemoteConfigsFetch.cpp (the fetch pass, the
// storage downloads and the checks of fetched values) and CloudRemoteConfigsRead.cpp (payloads and parsed
// tables).

// Named rather than anonymous: CloudRemoteConfigs::Core, which has external linkage, holds these.
namespace cloud_remote_configs {

// What the main thread captured for a pass: worker threads read only this, never the settings or folders.
// The baked payloads and snapshots are held as their immutable assets and read when a fallback needs them,
// so a pass that fails at once (offline) reads none of them.
struct Captured {
  std::shared_ptr<RemoteConfigsSettings> settings;
  std::string badge;
  std::string root;
  std::unordered_map<ERemoteConfigs, std::shared_ptr<const ConfigAsset>> bakedPayloadSources;
  std::map<std::pair<ERemoteConfigs, std::string>, std::shared_ptr<const ConfigAsset>> bakedSnapshotSources;
  std::unordered_map<ERemoteConfigs, std::string> overridePayloads;
  // Which capture this is: every new capture has its own.
  std::uint64_t generation = 0;

  const std::vector<ERemoteConfigs>& AllConfigs() const {
    static const std::vector<ERemoteConfigs> none;
    return settings ? settings->AllConfigs() : none;
  }
  std::string Key(ERemoteConfigs config, std::string_view suffix = {}) const {
    return RemoteConfigKey::Build(badge, config, suffix);
  }
  std::string PathOf(std::string_view fileName) const { return engine::fs::Combine(root, fileName); }
};

// One parse result of GetData, computed once however many threads ask; a parse error stays with it.
struct ParseEntry {
  std::once_flag once;
  std::shared_ptr<const void> value;
  std::exception_ptr error;

  template <class F>
  std::shared_ptr<const void> Get(F&& compute) {
    std::call_once(once, [&] {
      try {
        value = compute();
      } catch (...) {
        error = std::current_exception();
      }
    });
    if (error) std::rethrow_exception(error);
    return value;
  }
};

struct PassOutcome {
  bool success = false;
  std::int32_t durationMs = 0;
  // What failed, even when the local tables still let the pass succeed; empty when nothing did.
  std::string failure;
};

struct Pass {
  bool fetchStarted = false;
  std::int64_t startMs = 0;
  // The first thing that failed.
  std::string failure;

  void Fail(std::string what) {
    if (failure.empty()) failure = std::move(what);
  }
};

struct DownloadJob {
  ERemoteConfigs config;
  std::string payloadPath;
  std::string url;
  std::string cachePath;
  std::string wrapperJson;
};

struct DownloadState {
  std::atomic<int> completed{0};
  std::atomic<bool> failed{false};
  int total = 0;

  // Keeps the first failure's text for the report.
  void Fail(std::string what) {
    std::lock_guard lock(mutex);
    if (firstFailure.empty()) firstFailure = std::move(what);
    failed.store(true);
  }
  std::string FirstFailure() {
    std::lock_guard lock(mutex);
    return firstFailure;
  }

 private:
  std::mutex mutex;
  std::string firstFailure;
};

using FileTexts = std::vector<std::pair<std::string, std::string>>;

}  // namespace cloud_remote_configs

// The flows are static and take `std::shared_ptr<Core> self`, so a pass keeps what it uses alive across its
// waits.
class CloudRemoteConfigs::Core : public std::enable_shared_from_this<Core> {
  using Captured = cloud_remote_configs::Captured;
  using ParseEntry = cloud_remote_configs::ParseEntry;
  using PassOutcome = cloud_remote_configs::PassOutcome;
  using Pass = cloud_remote_configs::Pass;
  using DownloadJob = cloud_remote_configs::DownloadJob;
  using DownloadState = cloud_remote_configs::DownloadState;
  using FileTexts = cloud_remote_configs::FileTexts;

 public:
  Core(std::shared_ptr<IEncryption> encryption, std::shared_ptr<ICloudSdkInitializer> sdkInitializer,
       std::shared_ptr<BinaryConfigSnapshotStore> snapshots,
       std::shared_ptr<sdk::cloud::IRemoteConfig> remoteConfig, std::shared_ptr<sdk::cloud::IStorage> storage,
       RemoteConfigLimits limits)
      : encryption(std::move(encryption)),
        _sdkInitializer(std::move(sdkInitializer)),
        _snapshots(std::move(snapshots)),
        _remoteConfig(std::move(remoteConfig)),
        _storage(std::move(storage)),
        _limits(limits),
        _captured(std::make_shared<Captured>()) {}

  engine::Event<> OnFetchStarted;
  engine::Event<bool, std::int32_t> OnFetchDone;
  // What the last pass that failed reported; set before its OnFetchDone, on the main thread.
  std::string _lastFetchFailure;
  engine::Event<> OnBakedFallbackUsed;
  engine::Event<ERemoteConfigs, std::int32_t, std::int32_t> OnStorageConfigFilesProgress;

  // --- Capture and the entry points ---

  void CaptureMainThreadState(std::shared_ptr<RemoteConfigsSettings> settings, std::string badge);
  std::shared_ptr<const Captured> Snapshot() const;

  // Without the cloud SDK or the remote config service a pass fails at its first step, every time.
  bool CanReachSource() const { return _sdkInitializer && _remoteConfig && _remoteConfig->CanReachSource(); }

  static engine::Task<> RunFetchPass(std::shared_ptr<Core> self);
  static engine::Task<bool> ActivateFromLocal(std::shared_ptr<Core> self);

  // --- The fetch chain ---

  static engine::Task<PassOutcome> FetchChain(std::shared_ptr<Core> self, std::shared_ptr<Pass> pass);

  // A service call that throws before it hands back its task counts as a faulted step.
  template <class F>
  static auto CallService(F&& call) -> decltype(call());

  template <class T>
  static engine::Task<bool> StepCompleted(engine::Task<T> step, std::string label,
                                          std::shared_ptr<Pass> pass);

  // Before ReleaseStartupCaches a failed pass still succeeds when every config has a local or baked
  // payload, so a start without network plays on. After it the configuration is already in use and a
  // failed refresh is reported as the failure it is.
  PassOutcome FailPass(const Captured& captured, const Pass& pass);

  // Which local tables answer in place of a fetch: the cached ones, the baked ones, or both. Kept until a
  // pass writes tables, so the retries of a device without network build it once.
  std::string ConfigurationInUse(const Captured& captured);

  // Tables are about to be written: the next report looks at the files again.
  void ForgetConfigurationInUse();

  static std::string DescribeConfigurationInUse(const Captured& captured);
  static std::string ExceptionMessage(const std::exception_ptr& error);
  static engine::Task<PassOutcome> Complete(std::shared_ptr<Core> self,
                                            std::shared_ptr<const Captured> captured,
                                            std::shared_ptr<Pass> pass);

  // --- Storage downloads ---

  static engine::Task<> RunDownloads(std::shared_ptr<Core> self, std::vector<DownloadJob> jobs,
                                     std::shared_ptr<DownloadState> state);

  // Never throws: every failure marks the pass and leaves the older cache and payload files in place.
  static engine::Task<> DownloadOne(std::shared_ptr<Core> self, DownloadJob job,
                                    std::shared_ptr<engine::AsyncSemaphore> gate,
                                    std::shared_ptr<DownloadState> state);

  // --- Worker jobs (plain functions: GCC 12 mishandles capturing lambdas made inside co_await) ---

  static engine::Task<> WriteFilesOnWorker(std::shared_ptr<IEncryption> encryption, FileTexts files);
  static engine::Task<sdk::cloud::RemoteValues> BuildDefaultsOnWorker(
      std::shared_ptr<Core> self, std::shared_ptr<const Captured> captured);

  // The name of the first config without a local or baked payload; empty when every config has one.
  static engine::Task<std::string> ConfigWithoutPayloadOnWorker(std::shared_ptr<Core> self,
                                                                std::shared_ptr<const Captured> captured);

  static engine::Task<bool> AllConfigsHaveReadablePayloadOnWorker(std::shared_ptr<Core> self,
                                                                  std::shared_ptr<const Captured> captured);

  // --- Reports and notices ---

  void RaiseFetchStarted();
  void RaiseProgress(ERemoteConfigs config, int completed, int total);
  void InvokeOnFetchDone(bool success, std::int32_t durationMs);
  void NotifyBakedFallbackUsed();
  void RaiseBakedFallbackUsed();

  // --- Checks of fetched values ---

  // Whether a fetched payload may be cached: it must read as JSON, and as its table when the table's row
  // type has been asked for. A value that would fail every later start is never written; the older cache
  // or the baked table stays in use. Any thread.
  bool AcceptTableValue(ERemoteConfigs config, std::string_view value, std::string_view source);

  const ConfigDataType* KnownTableType(ERemoteConfigs config);
  void NoteTableType(ERemoteConfigs config, const ConfigDataType& type);

  // --- Caches ---

  void ClearCaches();
  void ClearStartupCaches();
  void ReleaseStartupCaches();

  // --- Payload resolution (any thread) ---

  std::string GetLocalConfig(const Captured& captured, ERemoteConfigs config, bool logErrors);
  std::optional<std::string> TryResolveConfigPayload(const Captured& captured, ERemoteConfigs config,
                                                     bool logErrors);
  std::optional<std::string> ResolveUncached(const Captured& captured, ERemoteConfigs config,
                                             bool logErrors);
  std::optional<std::string> UsableBakedPayload(const Captured& captured, ERemoteConfigs config);

  // --- Parsed tables (any thread) ---

  std::shared_ptr<const void> GetData(ERemoteConfigs config, const ConfigDataType& type);
  std::shared_ptr<const void> DeserializeConfig(const Captured& captured, ERemoteConfigs config,
                                                const ConfigDataType& type);

  // In the background: the next start reads the rows from the snapshot instead of the JSON.
  void WriteSnapshot(std::shared_ptr<IBinaryConfigCodec> codec, std::string path, std::int64_t hash,
                     std::shared_ptr<const void> rows, std::string root, std::string configTag,
                     std::string typeTag, std::string fileName);

  std::shared_ptr<IEncryption> encryption;

 private:
  // The config's name, as the logs and reports spell it.
  static std::string Name(ERemoteConfigs config);
  // Whether a text can be a table's payload: not blank, and not a storage wrapper.
  static bool IsUsablePayload(std::string_view json);

  std::shared_ptr<ICloudSdkInitializer> _sdkInitializer;
  std::shared_ptr<BinaryConfigSnapshotStore> _snapshots;
  std::shared_ptr<sdk::cloud::IRemoteConfig> _remoteConfig;
  std::shared_ptr<sdk::cloud::IStorage> _storage;
  const RemoteConfigLimits _limits;

  std::atomic<bool> _payloadsPinned{false};
  std::atomic<bool> _startupCachesReleased{false};
  std::atomic<std::uint64_t> _captureGeneration{0};
  std::mutex _inUseLock;
  std::uint64_t _inUseGeneration = 0;
  std::string _inUseText;

  mutable std::mutex _capturedLock;
  std::shared_ptr<const Captured> _captured;

  std::mutex _payloadCacheLock;
  std::unordered_map<ERemoteConfigs, std::string> _payloadCache;

  // The row type each config was asked for (the types live for the whole run).
  std::mutex _tableTypesLock;
  std::unordered_map<ERemoteConfigs, const ConfigDataType*> _tableTypes;

  std::mutex _dataCacheLock;
  std::map<std::pair<ERemoteConfigs, std::type_index>, std::shared_ptr<ParseEntry>> _dataCache;
};
