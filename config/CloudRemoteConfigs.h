#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/IRemoteConfigs.h"
#include "config/RemoteConfigLimits.h"
#include "engine/DateTime.h"

class BinaryConfigSnapshotStore;
class ICloudSdkInitializer;
class IEncryption;

namespace sdk::cloud {
class IRemoteConfig;
class IStorage;
}  // namespace sdk::cloud

// The configuration of a build that fetches: each config's value comes from the cloud remote-config
// service under its config key, storage configs download their payloads from cloud file storage, and
// the last values are kept as encrypted cache files in the persistent data folder. Anything missing or
// unreadable falls back to the baked tables; tables with a binary codec are read through snapshots.
//
// Main thread, except where noted: file writes, the completeness checks and snapshot writes run on
// worker threads, which is why the payload and parse caches each have a lock (never held together, and
// never held during a resolution, a parse or a file access). Every fetch pass ends with exactly one
// OnFetchDone.
class CloudRemoteConfigs : public IRemoteConfigs {
 public:
  static constexpr int MaxConcurrentStorageDownloads = 16;
  static constexpr std::int64_t StorageDownloadTimeoutSeconds = 90;
  static constexpr engine::TimeSpan StorageDownloadTimeout() {
    return engine::TimeSpan::FromTicks(StorageDownloadTimeoutSeconds * engine::TicksPerSecond);
  }
  // The heartbeat phase of the storage downloads.
  static constexpr const char* StorageHeartbeatPhase = "config_storage";

  // A missing SDK initializer or remote-config service makes every fetch fail at its dependency step; a
  // missing file storage fails each download. Local activation needs neither.
  CloudRemoteConfigs(std::shared_ptr<IEncryption> encryption,
                     std::shared_ptr<ICloudSdkInitializer> sdkInitializer,
                     std::shared_ptr<BinaryConfigSnapshotStore> snapshots,
                     std::shared_ptr<sdk::cloud::IRemoteConfig> remoteConfig,
                     std::shared_ptr<sdk::cloud::IStorage> storage, RemoteConfigLimits limits = {});
  // Disposes: a pass still running goes on, but nobody hears of it.
  ~CloudRemoteConfigs() override;
  CloudRemoteConfigs(const CloudRemoteConfigs&) = delete;
  CloudRemoteConfigs& operator=(const CloudRemoteConfigs&) = delete;

  engine::Event<>& OnFetchStarted() override;
  engine::Event<bool, std::int32_t>& OnFetchDone() override;
  // The failed step or table and its error, and the config left without a local table.
  std::string LastFetchFailure() const override;
  // Always raised on the main thread.
  engine::Event<>& OnBakedFallbackUsed() override;
  engine::Event<ERemoteConfigs, std::int32_t, std::int32_t>& OnStorageConfigFilesProgress() override;

  // Runs dependencies → defaults → fetch → activate → complete in the background and returns at once.
  // A pass that fails before its end still reports success while every config has a local or baked
  // payload (before ReleaseStartupCaches; after it a failing pass reports failure).
  void FetchRemoteConfigs(std::shared_ptr<RemoteConfigsSettings> settings, std::string badge) override;
  bool CanReachSource() const override;
  // True, with OnFetchStarted and OnFetchDone(true, 0), when every config has a payload locally (cache
  // files or baked tables); false otherwise. Asks nothing of the cloud services.
  engine::Task<bool> TryActivateFromLocal(std::shared_ptr<RemoteConfigsSettings> settings,
                                          std::string badge) override;
  using IRemoteConfigs::GetData;
  // Safe from any thread; an override is parsed anew at every call.
  std::shared_ptr<const void> GetData(ERemoteConfigs config, const ConfigDataType& type) override;
  // Overrides do not apply here.
  std::string GetRawConfig(ERemoteConfigs config) override;
  // From now on baked tables and snapshots are gone and every report drops the caches again.
  void ReleaseStartupCaches() override;

  // Drops every subscriber of the four events.
  void Dispose();

  class Core;

 private:
  std::shared_ptr<Core> _core;
};
