#include "config/CloudRemoteConfigsCore.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "config/ICloudSdkInitializer.h"
#include "config/StorageRemoteConfig.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/task/AsyncSemaphore.h"
#include "engine/task/Task.h"
#include "engine/task/Timeout.h"
#include "engine/task/WhenAll.h"
#include "engine/task/Worker.h"
#include "playerdata/IEncryption.h"
#include "sdk/cloud/Storage.h"
#include "startup/foundation/StartupBlackBox.h"
#include "startup/foundation/StartupHeartbeat.h"

namespace {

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

// --- Capture and the entry points ---

engine::Task<> CloudRemoteConfigs::Core::RunFetchPass(std::shared_ptr<Core> self) {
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

engine::Task<bool> CloudRemoteConfigs::Core::ActivateFromLocal(std::shared_ptr<Core> self) {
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

engine::Task<cloud_remote_configs::PassOutcome> CloudRemoteConfigs::Core::FetchChain(
    std::shared_ptr<Core> self, std::shared_ptr<Pass> pass) {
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

template <class F>
auto CloudRemoteConfigs::Core::CallService(F&& call) -> decltype(call()) {
  using TaskType = decltype(call());
  try {
    return call();
  } catch (...) {
    return TaskType::FromException(std::current_exception());
  }
}

template <class T>
engine::Task<bool> CloudRemoteConfigs::Core::StepCompleted(engine::Task<T> step, std::string label,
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

cloud_remote_configs::PassOutcome CloudRemoteConfigs::Core::FailPass(const Captured& captured,
                                                                     const Pass& pass) {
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

std::string CloudRemoteConfigs::Core::ConfigurationInUse(const Captured& captured) {
  std::lock_guard lock(_inUseLock);
  if (_inUseGeneration != captured.generation || _inUseText.empty()) {
    _inUseText = DescribeConfigurationInUse(captured);
    _inUseGeneration = captured.generation;
  }
  return _inUseText;
}

void CloudRemoteConfigs::Core::ForgetConfigurationInUse() {
  std::lock_guard lock(_inUseLock);
  _inUseText.clear();
}

std::string CloudRemoteConfigs::Core::DescribeConfigurationInUse(const Captured& captured) {
  std::vector<std::string> baked;
  for (const ERemoteConfigs config : captured.AllConfigs())
    if (!engine::fs::FileExists(captured.PathOf(captured.Key(config)))) baked.push_back(Name(config));
  if (baked.empty()) return "the cached configuration";
  if (baked.size() == captured.AllConfigs().size()) return "the baked configuration";
  std::string names;
  for (const auto& name : baked) names += (names.empty() ? "" : ", ") + name;
  return "the cached configuration (baked for " + names + ")";
}

std::string CloudRemoteConfigs::Core::ExceptionMessage(const std::exception_ptr& error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
  }
  return "unknown error";
}

engine::Task<cloud_remote_configs::PassOutcome> CloudRemoteConfigs::Core::Complete(
    std::shared_ptr<Core> self, std::shared_ptr<const Captured> captured, std::shared_ptr<Pass> pass) {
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

engine::Task<> CloudRemoteConfigs::Core::RunDownloads(std::shared_ptr<Core> self,
                                                      std::vector<DownloadJob> jobs,
                                                      std::shared_ptr<DownloadState> state) {
  if (jobs.empty()) co_return;
  auto gate = std::make_shared<engine::AsyncSemaphore>(MaxConcurrentStorageDownloads);
  std::vector<engine::Task<>> running;
  running.reserve(jobs.size());
  for (auto& job : jobs) running.push_back(DownloadOne(self, std::move(job), gate, state));
  co_await engine::WhenAll(std::move(running));
}

engine::Task<> CloudRemoteConfigs::Core::DownloadOne(std::shared_ptr<Core> self, DownloadJob job,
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

engine::Task<> CloudRemoteConfigs::Core::WriteFilesOnWorker(std::shared_ptr<IEncryption> encryption,
                                                            FileTexts files) {
  return engine::RunOnWorker([encryption = std::move(encryption), files = std::move(files)] {
    for (const auto& [path, text] : files)
      engine::fs::ReplaceAtomically(path, encryption->Encrypt(text), engine::fs::TemporaryName::Unique);
  });
}

engine::Task<sdk::cloud::RemoteValues> CloudRemoteConfigs::Core::BuildDefaultsOnWorker(
    std::shared_ptr<Core> self, std::shared_ptr<const Captured> captured) {
  return engine::RunOnWorker([self = std::move(self), captured = std::move(captured)] {
    sdk::cloud::RemoteValues defaults;
    for (const ERemoteConfigs config : captured->AllConfigs())
      defaults[captured->Key(config)] = self->GetLocalConfig(*captured, config, false);
    return defaults;
  });
}

engine::Task<std::string> CloudRemoteConfigs::Core::ConfigWithoutPayloadOnWorker(
    std::shared_ptr<Core> self, std::shared_ptr<const Captured> captured) {
  return engine::RunOnWorker([self = std::move(self), captured = std::move(captured)] {
    for (const ERemoteConfigs config : captured->AllConfigs()) {
      const auto payload = self->TryResolveConfigPayload(*captured, config, false);
      if (!payload || payload->empty()) return Name(config);
    }
    return std::string();
  });
}

engine::Task<bool> CloudRemoteConfigs::Core::AllConfigsHaveReadablePayloadOnWorker(
    std::shared_ptr<Core> self, std::shared_ptr<const Captured> captured) {
  return engine::RunOnWorker([self = std::move(self), captured = std::move(captured)] {
    for (const ERemoteConfigs config : captured->AllConfigs()) {
      const auto payload = self->TryResolveConfigPayload(*captured, config, false);
      if (!payload || payload->empty()) return false;
    }
    return true;
  });
}

// --- Checks of fetched values ---

bool CloudRemoteConfigs::Core::AcceptTableValue(ERemoteConfigs config, std::string_view value,
                                                std::string_view source) {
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

const ConfigDataType* CloudRemoteConfigs::Core::KnownTableType(ERemoteConfigs config) {
  std::lock_guard lock(_tableTypesLock);
  const auto found = _tableTypes.find(config);
  return found == _tableTypes.end() ? nullptr : found->second;
}

void CloudRemoteConfigs::Core::NoteTableType(ERemoteConfigs config, const ConfigDataType& type) {
  std::lock_guard lock(_tableTypesLock);
  _tableTypes.try_emplace(config, &type);
}
