#include "config/CloudRemoteConfigs.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "config/BakedPayloadSource.h"
#include "config/BinaryConfigSnapshotStore.h"
#include "config/ICloudSdkInitializer.h"
#include "config/LocalConfigFiles.h"
#include "config/RemoteConfigKey.h"
#include "config/RemoteConfigsSettings.h"
#include "config/StorageRemoteConfig.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Time.h"
#include "engine/fs/File.h"
#include "engine/fs/Path.h"
#include "engine/json/Json.h"
#include "engine/task/AsyncSemaphore.h"
#include "engine/task/Timeout.h"
#include "engine/task/WhenAll.h"
#include "engine/task/Worker.h"
#include "engine/text/Text.h"
#include "playerdata/IEncryption.h"
#include "sdk/cloud/RemoteConfig.h"
#include "sdk/cloud/Storage.h"
#include "startup/foundation/StartupBlackBox.h"
#include "startup/foundation/StartupHeartbeat.h"

namespace {

std::string Name(ERemoteConfigs config) {
  return engine::Enum::ToString(config);
}

// A text is a storage wrapper when it parses as one with a non-empty Url and Hash. Only an object can
// be one, so table payloads (arrays) are told apart without parsing them.
bool IsStorageWrapper(std::string_view json) {
  const auto first = json.find_first_not_of(" \t\n\r\f\v");
  if (first == std::string_view::npos || json[first] != '{') return false;
  try {
    const auto wrapper = StorageRemoteConfig::Parse(json);
    return wrapper && !wrapper->Hash.empty() && !wrapper->Url.empty();
  } catch (...) {
    return false;
  }
}

bool IsUsablePayload(std::string_view json) {
  return !engine::text::IsNullOrWhiteSpace(json) && !IsStorageWrapper(json);
}

// The wrapper of an activated storage value; throws when the value is none or its Hash cannot name a
// file (the Hash comes from the remote value and must not lead outside the data folder).
StorageRemoteConfig ParseActivatedWrapper(std::string_view value) {
  auto wrapper = StorageRemoteConfig::Parse(value);
  if (!wrapper || wrapper->Url.empty() || wrapper->Hash.empty())
    throw engine::FormatError("the value is not a storage wrapper with Url and Hash");
  if (!RemoteConfigKey::IsSafeHash(wrapper->Hash))
    throw engine::FormatError("the hash '" + wrapper->Hash + "' is not a file name");
  return *wrapper;
}

std::int32_t ElapsedMs(std::int64_t startMs) {
  const std::int64_t elapsed = engine::Clock::UnixMilliseconds() - startMs;
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(elapsed, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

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

using namespace cloud_remote_configs;

class CloudRemoteConfigs::Core : public std::enable_shared_from_this<Core> {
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

  void CaptureMainThreadState(std::shared_ptr<RemoteConfigsSettings> settings, std::string badge) {
    // Once the start-up is over a pass never falls back to the baked tables, so a refresh with the same
    // settings keeps the capture the last pass left, stripped of them.
    if (_startupCachesReleased.load()) {
      std::lock_guard lock(_capturedLock);
      if (_captured && _captured->settings == settings && _captured->badge == badge &&
          _captured->root == engine::Application::PersistentDataPath() && _captured->bakedPayloadSources.empty() &&
          _captured->bakedSnapshotSources.empty())
        return;
    }
    auto captured = std::make_shared<Captured>();
    captured->generation = ++_captureGeneration;
    captured->root = engine::Application::PersistentDataPath();
    captured->settings = std::move(settings);
    captured->badge = std::move(badge);
    if (const auto& s = captured->settings) {
      for (const ERemoteConfigs config : s->AllConfigs())
        if (const auto asset = s->GetBakedFallbackAsset(config))
          captured->bakedPayloadSources[config] = asset;
      for (const auto& record : s->BakedSnapshots())
        if (record.Snapshot && !record.TypeTag.empty())
          captured->bakedSnapshotSources[{record.RemoteConfig, record.TypeTag}] = record.Snapshot;
      for (const auto& record : s->OverrideConfigs())
        if (record.TextAsset)
          captured->overridePayloads.try_emplace(record.RemoteConfig, record.TextAsset->Text());
    }
    std::lock_guard lock(_capturedLock);
    _captured = std::move(captured);
  }

  std::shared_ptr<const Captured> Snapshot() const {
    std::lock_guard lock(_capturedLock);
    return _captured;
  }

  // Without the cloud SDK or the remote config service a pass fails at its first step, every time.
  bool CanReachSource() const { return _sdkInitializer && _remoteConfig && _remoteConfig->CanReachSource(); }

  static engine::Task<> RunFetchPass(std::shared_ptr<Core> self) {
    auto pass = std::make_shared<Pass>();
    PassOutcome outcome;
    try {
      outcome = co_await FetchChain(self, pass);
    } catch (const std::exception& e) {
      // Whatever went wrong, the pass still ends with its one report.
      engine::Log::Error(std::string("[RemoteConfigs] Fetch pass failed: ") + engine::ExceptionFullText(e));
      pass->Fail(e.what());
      outcome = self->FailPass(*self->Snapshot(), *pass);
    }
    self->_lastFetchFailure = outcome.success ? std::string() : outcome.failure;
    self->InvokeOnFetchDone(outcome.success, outcome.durationMs);
  }

  static engine::Task<bool> ActivateFromLocal(std::shared_ptr<Core> self) {
    StartupBlackBox::Record("config_local_activate");
    const auto captured = self->Snapshot();
    bool complete = false;
    if (captured->settings) complete = co_await AllConfigsHaveReadablePayloadOnWorker(self, captured);
    if (!complete) {
      StartupBlackBox::Record("config_local_activate_failed");
      co_return false;
    }
    self->RaiseFetchStarted();
    self->InvokeOnFetchDone(true, 0);
    co_return true;
  }

  // --- The fetch chain ---

  static engine::Task<PassOutcome> FetchChain(std::shared_ptr<Core> self, std::shared_ptr<Pass> pass) {
    const auto captured = self->Snapshot();
    if (!captured->settings) {
      engine::Log::Error("[RemoteConfigs] FetchRemoteConfigs was given no RemoteConfigsSettings.");
      co_return PassOutcome{false, 0, "no configuration settings"};
    }

    // Dependencies.
    StartupBlackBox::Record("config_deps_wait");
    bool available = false;
    try {
      if (self->_sdkInitializer && self->_remoteConfig)
        available = co_await self->_sdkInitializer->EnsureDependenciesAsync();
    } catch (const std::exception& e) {
      StartupBlackBox::Record("config_deps_exception", e.what());
      engine::Log::Error("[RemoteConfigs] Waiting for the cloud SDK failed: " + engine::ExceptionFullText(e));
      pass->Fail(std::string("the cloud SDK failed: ") + e.what());
      co_return self->FailPass(*captured, *pass);
    }
    if (!available) {
      StartupBlackBox::Record("config_deps_failed");
      pass->Fail("the cloud SDK is not available");
      co_return self->FailPass(*captured, *pass);
    }
    StartupBlackBox::Record("config_deps_ok");

    // Defaults: the local payloads, so that a value the service lacks reads as what the game already has.
    StartupBlackBox::Record("config_set_defaults_begin");
    engine::Task<> setDefaults;
    try {
      sdk::cloud::RemoteValues defaults = co_await BuildDefaultsOnWorker(self, captured);
      setDefaults = self->_remoteConfig->SetDefaultsAsync(std::move(defaults));
    } catch (const std::exception& e) {
      StartupBlackBox::Record("config_set_defaults_exception", e.what());
      engine::Log::Error("[RemoteConfigs] Setting the defaults failed: " + engine::ExceptionFullText(e));
      pass->Fail(std::string("set_defaults: ") + e.what());
      co_return self->FailPass(*captured, *pass);
    }
    if (!co_await StepCompleted(std::move(setDefaults), "set_defaults", pass))
      co_return self->FailPass(*captured, *pass);

    // Fetch, always afresh.
    pass->startMs = engine::Clock::UnixMilliseconds();
    pass->fetchStarted = true;
    StartupBlackBox::Record("config_fetch_begin");
    self->RaiseFetchStarted();
    engine::Task<> fetch =
        CallService([&] { return self->_remoteConfig->FetchAsync(engine::TimeSpan::Zero()); });
    if (!co_await StepCompleted(std::move(fetch), "fetch", pass)) co_return self->FailPass(*captured, *pass);

    // Activate.
    StartupBlackBox::Record("config_activate_begin");
    engine::Task<bool> activate = CallService([&] { return self->_remoteConfig->ActivateAsync(); });
    if (!co_await StepCompleted(std::move(activate), "activate", pass))
      co_return self->FailPass(*captured, *pass);

    co_return co_await Complete(self, captured, pass);
  }

  // A service call that throws before it hands back its task counts as a faulted step.
  template <class F>
  static auto CallService(F&& call) -> decltype(call()) {
    using TaskType = decltype(call());
    try {
      return call();
    } catch (...) {
      return TaskType::FromException(std::current_exception());
    }
  }

  template <class T>
  static engine::Task<bool> StepCompleted(engine::Task<T> step, std::string label,
                                          std::shared_ptr<Pass> pass) {
    try {
      co_await step;
    } catch (...) {
    }
    switch (step.Status()) {
      case engine::TaskStatus::Succeeded:
        co_return true;
      case engine::TaskStatus::Failed:
        StartupBlackBox::Record("config_step_faulted_" + label, engine::ExceptionFullText(step.Exception()));
        pass->Fail(label + ": " + ExceptionMessage(step.Exception()));
        break;
      case engine::TaskStatus::Cancelled:
        StartupBlackBox::Record("config_step_canceled_" + label);
        pass->Fail(label + ": cancelled");
        break;
      default:
        StartupBlackBox::Record("config_step_incomplete_" + label);
        pass->Fail(label + ": did not complete");
        break;
    }
    co_return false;
  }

  // Before ReleaseStartupCaches a failed pass still succeeds when every config has a local or baked
  // payload, so a start without network plays on. After it the configuration is already in use and a
  // failed refresh is reported as the failure it is.
  PassOutcome FailPass(const Captured& captured, const Pass& pass) {
    const std::string failure = pass.failure.empty() ? std::string("the fetch failed") : pass.failure;
    // The tables handed out at start stay in use for the run; the report names where they came from.
    if (_startupCachesReleased.load())
      return PassOutcome{false, 0, failure + "; " + ConfigurationInUse(captured) + " stays in use"};
    for (const ERemoteConfigs config : captured.AllConfigs()) {
      const auto payload = TryResolveConfigPayload(captured, config, false);
      if (!payload || payload->empty())
        return PassOutcome{false, 0, failure + "; no cached or baked configuration for " + Name(config)};
    }
    engine::Log::Warning("[RemoteConfigs] Fetch failed (" + failure + "); " + ConfigurationInUse(captured) +
                         " stays in use");
    return PassOutcome{true, pass.fetchStarted ? ElapsedMs(pass.startMs) : 0, failure};
  }

  // Which local tables answer in place of a fetch: the cached ones, the baked ones, or both. Kept until a
  // pass writes tables, so the retries of a device without network build it once.
  std::string ConfigurationInUse(const Captured& captured) {
    std::lock_guard lock(_inUseLock);
    if (_inUseGeneration != captured.generation || _inUseText.empty()) {
      _inUseText = DescribeConfigurationInUse(captured);
      _inUseGeneration = captured.generation;
    }
    return _inUseText;
  }
  // Tables are about to be written: the next report looks at the files again.
  void ForgetConfigurationInUse() {
    std::lock_guard lock(_inUseLock);
    _inUseText.clear();
  }
  static std::string DescribeConfigurationInUse(const Captured& captured) {
    std::vector<std::string> baked;
    for (const ERemoteConfigs config : captured.AllConfigs())
      if (!engine::fs::FileExists(captured.PathOf(captured.Key(config)))) baked.push_back(Name(config));
    if (baked.empty()) return "the cached configuration";
    if (baked.size() == captured.AllConfigs().size()) return "the baked configuration";
    std::string names;
    for (const auto& name : baked) names += (names.empty() ? "" : ", ") + name;
    return "the cached configuration (baked for " + names + ")";
  }

  static std::string ExceptionMessage(const std::exception_ptr& error) {
    try {
      if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
      return e.what();
    } catch (...) {
    }
    return "unknown error";
  }

  static engine::Task<PassOutcome> Complete(std::shared_ptr<Core> self,
                                            std::shared_ptr<const Captured> captured,
                                            std::shared_ptr<Pass> pass) {
    StartupBlackBox::Record("config_complete_enter");
    self->ForgetConfigurationInUse();
    auto downloads = std::make_shared<DownloadState>();
    std::vector<engine::Task<>> writes;
    std::vector<DownloadJob> jobs;
    std::set<std::string> queuedPayloadPaths;

    for (const ERemoteConfigs config : captured->AllConfigs()) {
      const std::string key = captured->Key(config);
      const std::string value = self->_remoteConfig->GetValue(key);
      if (value.empty()) {
        StartupBlackBox::Record("config_value_missing", key);
        engine::Log::Error("Error. Not found config: " + key);
        // Writes already started finish on their own; a failure among them is still logged.
        for (auto& write : writes) write.Forget();
        co_return PassOutcome{false, 0, "the fetched values have no " + key};
      }
      try {
        const std::string cachePath = captured->PathOf(key);
        if (!captured->settings->UseStorage(config)) {
          if (!self->AcceptTableValue(config, value, key)) {
            downloads->Fail("the fetched " + Name(config) + " is not a readable table");
            continue;
          }
          writes.push_back(WriteFilesOnWorker(self->encryption, {{cachePath, value}}));
          continue;
        }
        const StorageRemoteConfig wrapper = ParseActivatedWrapper(value);
        const std::string payloadPath =
            captured->PathOf(RemoteConfigKey::StoragePayloadFileName(captured->badge, config, wrapper.Hash));
        if (engine::fs::FileExists(payloadPath)) {
          writes.push_back(WriteFilesOnWorker(self->encryption, {{cachePath, value}}));
        } else {
          engine::Log::Info("Load new storage config: " + wrapper.Url + " " + wrapper.Hash);
          if (queuedPayloadPaths.insert(payloadPath).second)
            jobs.push_back({config, payloadPath, wrapper.Url, cachePath, value});
        }
      } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("Error processing config: {0}, error: {1}", Name(config), e.what()));
        // Nothing is written for it; whether it still has a payload is checked below.
        downloads->Fail("the fetched " + Name(config) + " is not usable: " + e.what());
      }
    }

    const int total = static_cast<int>(jobs.size());
    downloads->total = total;
    if (total >= 1 && self->OnStorageConfigFilesProgress.HasSubscribers())
      self->RaiseProgress(jobs.front().config, 0, total);
    writes.push_back(RunDownloads(self, std::move(jobs), downloads));
    if (total >= 1) {
      StartupBlackBox::Record("config_storage_download_begin");
      StartupHeartbeat::Begin(StorageHeartbeatPhase, [downloads] {
        return downloads->total == 0
                   ? 1.0f
                   : static_cast<float>(downloads->completed.load()) / static_cast<float>(downloads->total);
      });
    }

    try {
      co_await engine::WhenAll(std::move(writes));
    } catch (const std::exception& e) {
      StartupBlackBox::Record("config_complete_failed", e.what());
      engine::Log::Error("[RemoteConfigs] Complete failed: " + engine::ExceptionFullText(e));
      downloads->Fail(std::string("writing the configuration failed: ") + e.what());
    }

    if (total >= 1) {
      StartupHeartbeat::End(StorageHeartbeatPhase);
      StartupBlackBox::Record("config_storage_download_done");
    }
    // Later reads see the new files, unless the tables handed out are pinned for the rest of the run.
    if (!self->_payloadsPinned.load()) self->ClearCaches();

    if (!downloads->failed.load()) co_return PassOutcome{true, ElapsedMs(pass->startMs), {}};
    const std::string failure = downloads->FirstFailure();
    if (self->_startupCachesReleased.load())
      co_return PassOutcome{false, ElapsedMs(pass->startMs),
                            failure + "; " + self->ConfigurationInUse(*captured) + " stays in use"};
    const std::string uncovered = co_await ConfigWithoutPayloadOnWorker(self, captured);
    if (!uncovered.empty())
      co_return PassOutcome{false, ElapsedMs(pass->startMs),
                            failure + "; no cached or baked configuration for " + uncovered};
    engine::Log::Warning("[RemoteConfigs] Fetch failed (" + failure + "); " + self->ConfigurationInUse(*captured) +
                         " stays in use");
    co_return PassOutcome{true, ElapsedMs(pass->startMs), failure};
  }

  // --- Storage downloads ---

  static engine::Task<> RunDownloads(std::shared_ptr<Core> self, std::vector<DownloadJob> jobs,
                                     std::shared_ptr<DownloadState> state) {
    if (jobs.empty()) co_return;
    auto gate = std::make_shared<engine::AsyncSemaphore>(MaxConcurrentStorageDownloads);
    std::vector<engine::Task<>> running;
    running.reserve(jobs.size());
    for (auto& job : jobs) running.push_back(DownloadOne(self, std::move(job), gate, state));
    co_await engine::WhenAll(std::move(running));
  }

  // Never throws: every failure marks the pass and leaves the older cache and payload files in place.
  static engine::Task<> DownloadOne(std::shared_ptr<Core> self, DownloadJob job,
                                    std::shared_ptr<engine::AsyncSemaphore> gate,
                                    std::shared_ptr<DownloadState> state) {
    co_await gate->WaitAsync();
    const std::string name = Name(job.config);
    try {
      if (!self->_storage) throw engine::InvalidOperation("no cloud file storage is bound");
      const sdk::cloud::StorageReference reference =
          sdk::cloud::Storage(self->_storage).GetReferenceFromUrl(job.url);
      const std::int64_t cap = self->_limits.MaxPayloadBytes;
      engine::Task<engine::Bytes> download = reference.GetBytesAsync(cap);
      // The time-out leaves the download running, its later outcome observed.
      engine::Task<engine::Bytes> limited =
          engine::Timeout(download, StorageDownloadTimeout(), engine::TimeKind::Realtime);
      std::optional<engine::Bytes> bytes;
      try {
        bytes = co_await limited;
      } catch (const engine::TimeoutError&) {
        if (download.IsCompleted()) throw;
      }
      if (!bytes) {
        StartupBlackBox::Record("config_storage_timeout", name);
        engine::Log::Error(fmt::format("[RemoteConfigs] Storage download for {0} timed out after {1}s: {2}",
                                       name, StorageDownloadTimeoutSeconds, job.url));
        state->Fail(
            fmt::format("the download of {0} timed out after {1}s", name, StorageDownloadTimeoutSeconds));
      } else if (static_cast<std::int64_t>(bytes->size()) > cap) {
        // The storage should have refused it already; the limit holds whatever it does.
        throw engine::InvalidData(
            fmt::format("the payload has {0} bytes, more than the {1} allowed", bytes->size(), cap));
      } else if (std::string text = engine::BytesToString(*bytes); !IsUsablePayload(text)) {
        engine::Log::Error(fmt::format(
            "[RemoteConfigs] Storage download for {0} is not valid payload (wrapper or empty): {1}", name,
            job.url));
        state->Fail("the download of " + name + " is empty or not a payload");
      } else if (!self->AcceptTableValue(job.config, text, job.url)) {
        state->Fail("the downloaded " + name + " is not a readable table");
      } else {
        // The payload first: a cache file never names a payload file that is not there.
        FileTexts files{{job.payloadPath, std::move(text)}, {job.cachePath, job.wrapperJson}};
        co_await WriteFilesOnWorker(self->encryption, std::move(files));
        engine::Log::Info(job.payloadPath + " downloaded");
        const int completed = state->completed.fetch_add(1) + 1;
        self->RaiseProgress(job.config, completed, state->total);
      }
    } catch (const std::exception& e) {
      state->Fail("the download of " + name + " failed: " + e.what());
      engine::Log::Error(fmt::format("Error. Download storage file: {0} failed. {1}", job.url,
                                     engine::ExceptionFullText(e)));
    }
    gate->Release();
  }

  // --- Worker jobs (plain functions: GCC 12 mishandles capturing lambdas made inside co_await) ---

  static engine::Task<> WriteFilesOnWorker(std::shared_ptr<IEncryption> encryption, FileTexts files) {
    return engine::RunOnWorker([encryption = std::move(encryption), files = std::move(files)] {
      for (const auto& [path, text] : files)
        engine::fs::ReplaceAtomically(path, encryption->Encrypt(text), engine::fs::TemporaryName::Unique);
    });
  }

  static engine::Task<sdk::cloud::RemoteValues> BuildDefaultsOnWorker(
      std::shared_ptr<Core> self, std::shared_ptr<const Captured> captured) {
    return engine::RunOnWorker([self = std::move(self), captured = std::move(captured)] {
      sdk::cloud::RemoteValues defaults;
      for (const ERemoteConfigs config : captured->AllConfigs())
        defaults[captured->Key(config)] = self->GetLocalConfig(*captured, config, false);
      return defaults;
    });
  }

  // The name of the first config without a local or baked payload; empty when every config has one.
  static engine::Task<std::string> ConfigWithoutPayloadOnWorker(std::shared_ptr<Core> self,
                                                                std::shared_ptr<const Captured> captured) {
    return engine::RunOnWorker([self = std::move(self), captured = std::move(captured)] {
      for (const ERemoteConfigs config : captured->AllConfigs()) {
        const auto payload = self->TryResolveConfigPayload(*captured, config, false);
        if (!payload || payload->empty()) return Name(config);
      }
      return std::string();
    });
  }

  static engine::Task<bool> AllConfigsHaveReadablePayloadOnWorker(std::shared_ptr<Core> self,
                                                                  std::shared_ptr<const Captured> captured) {
    return engine::RunOnWorker([self = std::move(self), captured = std::move(captured)] {
      for (const ERemoteConfigs config : captured->AllConfigs()) {
        const auto payload = self->TryResolveConfigPayload(*captured, config, false);
        if (!payload || payload->empty()) return false;
      }
      return true;
    });
  }

  // --- Reports and notices ---

  void RaiseFetchStarted() {
    try {
      OnFetchStarted.RaiseAll();
    } catch (const std::exception& e) {
      engine::Log::Error("[RemoteConfigs] An OnFetchStarted handler failed: " + engine::ExceptionFullText(e));
    }
  }

  void RaiseProgress(ERemoteConfigs config, int completed, int total) {
    try {
      OnStorageConfigFilesProgress.RaiseAll(config, completed, total);
    } catch (const std::exception& e) {
      engine::Log::Error("[RemoteConfigs] An OnStorageConfigFilesProgress handler failed: " +
                         engine::ExceptionFullText(e));
    }
  }

  void InvokeOnFetchDone(bool success, std::int32_t durationMs) {
    if (success) {
      _payloadsPinned.store(true);
      StartupBlackBox::Record("config_done_ok");
    } else {
      StartupBlackBox::Record("config_done_failed");
    }
    engine::Log::Info("Fetch configs done");
    // Every handler hears of it, even when an earlier one throws: the boot waits on one of them.
    try {
      OnFetchDone.RaiseAll(success, durationMs);
    } catch (const std::exception& e) {
      engine::Log::Error("[RemoteConfigs] An OnFetchDone handler failed: " + engine::ExceptionFullText(e));
    }
    if (_startupCachesReleased.load()) ClearStartupCaches();
  }

  void NotifyBakedFallbackUsed() {
    if (engine::MainThread::IsMainThread()) {
      RaiseBakedFallbackUsed();
      return;
    }
    engine::MainThread::Post([weak = weak_from_this()] {
      if (const auto self = weak.lock()) self->RaiseBakedFallbackUsed();
    });
  }

  void RaiseBakedFallbackUsed() {
    try {
      OnBakedFallbackUsed.RaiseAll();
    } catch (const std::exception& e) {
      engine::Log::Error("[RemoteConfigs] An OnBakedFallbackUsed handler failed: " +
                         engine::ExceptionFullText(e));
    }
  }

  // --- Checks of fetched values ---

  // Whether a fetched payload may be cached: it must read as JSON, and as its table when the table's row
  // type has been asked for. A value that would fail every later start is never written; the older cache
  // or the baked table stays in use. Any thread.
  bool AcceptTableValue(ERemoteConfigs config, std::string_view value, std::string_view source) {
    std::string problem;  // the reader's message, or the serializer's
    if (engine::json::TryParse(value, &problem)) {
      const ConfigDataType* type = KnownTableType(config);
      if (!type) return true;
      try {
        (void)type->Parse(value);
        return true;
      } catch (const std::exception& e) {
        problem = e.what();
      }
    }
    StartupBlackBox::Record("config_value_rejected", Name(config));
    engine::Log::Warning(fmt::format(
        "[RemoteConfigs] The fetched value of {0} ({1}) is not a readable table and is not cached; the "
        "previous cache or the baked table stays in use: {2}",
        Name(config), source, problem));
    return false;
  }

  const ConfigDataType* KnownTableType(ERemoteConfigs config) {
    std::lock_guard lock(_tableTypesLock);
    const auto found = _tableTypes.find(config);
    return found == _tableTypes.end() ? nullptr : found->second;
  }

  void NoteTableType(ERemoteConfigs config, const ConfigDataType& type) {
    std::lock_guard lock(_tableTypesLock);
    _tableTypes.try_emplace(config, &type);
  }

  // --- Caches ---

  void ClearCaches() {
    {
      std::lock_guard lock(_payloadCacheLock);
      _payloadCache.clear();
    }
    std::lock_guard lock(_dataCacheLock);
    _dataCache.clear();
  }

  void ClearStartupCaches() {
    ClearCaches();
    std::lock_guard lock(_capturedLock);
    if (!_captured || (_captured->bakedPayloadSources.empty() && _captured->bakedSnapshotSources.empty())) return;
    auto stripped = std::make_shared<Captured>(*_captured);
    stripped->bakedPayloadSources.clear();
    stripped->bakedSnapshotSources.clear();
    _captured = std::move(stripped);
  }

  void ReleaseStartupCaches() {
    _startupCachesReleased.store(true);
    ClearStartupCaches();
  }

  // --- Payload resolution (any thread) ---

  std::string GetLocalConfig(const Captured& captured, ERemoteConfigs config, bool logErrors) {
    if (!captured.settings || !captured.settings->Contains(config)) {
      engine::Log::Error("Error. Config: " + Name(config) + " not setted in RemoteConfigSettings.asset");
      return {};
    }
    return TryResolveConfigPayload(captured, config, logErrors).value_or(std::string());
  }

  std::optional<std::string> TryResolveConfigPayload(const Captured& captured, ERemoteConfigs config,
                                                     bool logErrors) {
    {
      std::lock_guard lock(_payloadCacheLock);
      if (const auto found = _payloadCache.find(config); found != _payloadCache.end()) return found->second;
    }
    auto payload = ResolveUncached(captured, config, logErrors);
    if (payload) {
      std::lock_guard lock(_payloadCacheLock);
      _payloadCache[config] = *payload;
    }
    return payload;
  }

  std::optional<std::string> ResolveUncached(const Captured& captured, ERemoteConfigs config,
                                             bool logErrors) {
    const std::string cachePath = captured.PathOf(captured.Key(config));
    if (!engine::fs::FileExists(cachePath)) {
      if (auto baked = UsableBakedPayload(captured, config)) return baked;
      if (logErrors) engine::Log::Error("Error. Config file for: " + Name(config) + " not found.");
      return std::nullopt;
    }
    const auto cached = LocalConfigFiles::ReadCache(cachePath, config, *encryption, logErrors);
    if (!cached) return UsableBakedPayload(captured, config);
    if (!captured.settings || !captured.settings->UseStorage(config)) return cached;

    std::string payload;
    if (LocalConfigFiles::TryReadStoragePayloadFile(captured.root, captured.badge, config, *cached,
                                                    *encryption, &IsUsablePayload, payload))
      return payload;
    if (auto baked = UsableBakedPayload(captured, config)) return baked;
    if (logErrors)
      engine::Log::Warning("[RemoteConfigs] Storage payload missing for " + Name(config) +
                           " (hash file absent or baked fallback is a wrapper, not payload).");
    return std::nullopt;
  }

  std::optional<std::string> UsableBakedPayload(const Captured& captured, ERemoteConfigs config) {
    const auto found = captured.bakedPayloadSources.find(config);
    if (found == captured.bakedPayloadSources.end()) return std::nullopt;
    std::string baked =
        BakedPayloadSource::ResolvePayload(found->second->Bytes(), *encryption, _limits.MaxPayloadBytes, config);
    if (!IsUsablePayload(baked)) return std::nullopt;
    NotifyBakedFallbackUsed();
    return baked;
  }

  // --- Parsed tables (any thread) ---

  std::shared_ptr<const void> GetData(ERemoteConfigs config, const ConfigDataType& type) {
    NoteTableType(config, type);
    const auto captured = Snapshot();
    if (const auto found = captured->overridePayloads.find(config);
        found != captured->overridePayloads.end()) {
      engine::Log::Info("Use override config for: " + Name(config));
      return type.Parse(found->second);
    }
    const auto key = std::make_pair(config, type.Type);
    std::shared_ptr<ParseEntry> entry;
    {
      std::lock_guard lock(_dataCacheLock);
      auto& slot = _dataCache[key];
      if (!slot) slot = std::make_shared<ParseEntry>();
      entry = slot;
    }
    auto value = entry->Get([&] { return DeserializeConfig(*captured, config, type); });
    if (value) return value;
    std::lock_guard lock(_dataCacheLock);
    if (const auto found = _dataCache.find(key); found != _dataCache.end() && found->second == entry)
      _dataCache.erase(found);
    return nullptr;
  }

  std::shared_ptr<const void> DeserializeConfig(const Captured& captured, ERemoteConfigs config,
                                                const ConfigDataType& type) {
    const std::string payload = GetLocalConfig(captured, config, true);
    if (payload.empty()) {
      engine::Log::Error("Error. Not found config for: " + Name(config));
      return nullptr;
    }
    const auto codec = _snapshots ? _snapshots->TryGetCodec(type.Type) : nullptr;
    if (!codec) return type.Parse(payload);

    const std::string& typeTag = type.TypeTag;
    const std::string fileName = BinaryConfigSnapshotStore::BuildFileName(captured.Key(config), type);
    const std::string path = captured.PathOf(fileName);
    const std::int64_t hash = BinaryConfigSnapshotStore::ComputeHash(payload);
    if (auto rows = _snapshots->TryRead(path, *codec, hash)) return rows;
    if (const auto baked = captured.bakedSnapshotSources.find({config, typeTag});
        baked != captured.bakedSnapshotSources.end()) {
      if (auto rows = _snapshots->TryDecode(baked->second->Bytes(), *codec, hash)) return rows;
    }
    auto parsed = type.Parse(payload);
    if (!parsed) return nullptr;
    WriteSnapshot(codec, path, hash, parsed, captured.root, RemoteConfigKey::ConfigTag(config), typeTag,
                  fileName);
    return parsed;
  }

  // In the background: the next start reads the rows from the snapshot instead of the JSON.
  void WriteSnapshot(std::shared_ptr<IBinaryConfigCodec> codec, std::string path, std::int64_t hash,
                     std::shared_ptr<const void> rows, std::string root, std::string configTag,
                     std::string typeTag, std::string fileName) {
    auto write = [snapshots = _snapshots, codec = std::move(codec), path = std::move(path), hash,
                  rows = std::move(rows), root = std::move(root), configTag = std::move(configTag),
                  typeTag = std::move(typeTag), fileName = std::move(fileName)] {
      snapshots->Write(path, *codec, hash, rows.get());
      snapshots->DeleteStale(root, configTag, typeTag, fileName);
    };
    if (engine::MainThread::IsMainThread())
      engine::RunOnWorker(std::move(write)).Forget();
    else
      write();  // already off the main thread
  }

  std::shared_ptr<IEncryption> encryption;

 private:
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

CloudRemoteConfigs::CloudRemoteConfigs(std::shared_ptr<IEncryption> encryption,
                                       std::shared_ptr<ICloudSdkInitializer> sdkInitializer,
                                       std::shared_ptr<BinaryConfigSnapshotStore> snapshots,
                                       std::shared_ptr<sdk::cloud::IRemoteConfig> remoteConfig,
                                       std::shared_ptr<sdk::cloud::IStorage> storage,
                                       RemoteConfigLimits limits)
    : _core(std::make_shared<Core>(std::move(encryption), std::move(sdkInitializer), std::move(snapshots),
                                   std::move(remoteConfig), std::move(storage), limits)) {}

CloudRemoteConfigs::~CloudRemoteConfigs() {
  Dispose();
}

engine::Event<>& CloudRemoteConfigs::OnFetchStarted() {
  return _core->OnFetchStarted;
}

engine::Event<bool, std::int32_t>& CloudRemoteConfigs::OnFetchDone() {
  return _core->OnFetchDone;
}

engine::Event<>& CloudRemoteConfigs::OnBakedFallbackUsed() {
  return _core->OnBakedFallbackUsed;
}

engine::Event<ERemoteConfigs, std::int32_t, std::int32_t>&
CloudRemoteConfigs::OnStorageConfigFilesProgress() {
  return _core->OnStorageConfigFilesProgress;
}

void CloudRemoteConfigs::FetchRemoteConfigs(std::shared_ptr<RemoteConfigsSettings> settings,
                                            std::string badge) {
  _core->CaptureMainThreadState(std::move(settings), std::move(badge));
  Core::RunFetchPass(_core).Forget();
}

engine::Task<bool> CloudRemoteConfigs::TryActivateFromLocal(std::shared_ptr<RemoteConfigsSettings> settings,
                                                            std::string badge) {
  _core->CaptureMainThreadState(std::move(settings), std::move(badge));
  return Core::ActivateFromLocal(_core);
}

std::shared_ptr<const void> CloudRemoteConfigs::GetData(ERemoteConfigs config, const ConfigDataType& type) {
  return _core->GetData(config, type);
}

std::string CloudRemoteConfigs::GetRawConfig(ERemoteConfigs config) {
  return _core->GetLocalConfig(*_core->Snapshot(), config, true);
}

bool CloudRemoteConfigs::CanReachSource() const {
  return _core->CanReachSource();
}

std::string CloudRemoteConfigs::LastFetchFailure() const {
  return _core->_lastFetchFailure;
}

void CloudRemoteConfigs::ReleaseStartupCaches() {
  _core->ReleaseStartupCaches();
}

void CloudRemoteConfigs::Dispose() {
  _core->OnFetchStarted.Clear();
  _core->OnFetchDone.Clear();
  _core->OnBakedFallbackUsed.Clear();
  _core->OnStorageConfigFilesProgress.Clear();
}
