#pragma once

#include <memory>

#include "config/BinaryConfigSnapshotStore.h"
#include "config/IBinaryConfigCodec.h"
#include "config/ICloudSdkInitializer.h"
#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "playerdata/IEncryption.h"
#include "sdk/cloud/RemoteConfig.h"
#include "sdk/cloud/Storage.h"
#include "sdk/http/Http.h"
#include "startup/foundation/GameConfigSO.h"

// What the game gets for IRemoteConfigs: picks, once, the source the build selects and forwards to it.
class RemoteConfigsProvider : public IRemoteConfigs {
 public:
  using Inject = engine::di::Deps<IEncryption, engine::di::Optional<ICloudSdkInitializer>,
                                  engine::di::List<IBinaryConfigCodec>, engine::di::Optional<GameConfigSO>,
                                  engine::di::Optional<sdk::cloud::IRemoteConfig>,
                                  engine::di::Optional<sdk::cloud::IStorage>,
                                  engine::di::Optional<sdk::http::IHttpClient>>;
  using Interfaces = engine::di::Implements<IRemoteConfigs>;

  // No build configuration counts as fetching on. A fetching build without the SDK initializer or the
  // cloud services says so once; its fetches then fail at their first step and the local data answers.
  // A fetching build for the web games store downloads its tables as web files over `http`; one whose
  // profile names no store has no source at all. The size limits come from the build settings.
  RemoteConfigsProvider(std::shared_ptr<IEncryption> encryption,
                        std::shared_ptr<ICloudSdkInitializer> sdkInitializer,
                        std::vector<std::shared_ptr<IBinaryConfigCodec>> codecs,
                        std::shared_ptr<GameConfigSO> gameConfig,
                        std::shared_ptr<sdk::cloud::IRemoteConfig> remoteConfig = nullptr,
                        std::shared_ptr<sdk::cloud::IStorage> storage = nullptr,
                        std::shared_ptr<sdk::http::IHttpClient> http = nullptr);
  // Without the cloud side: for a build that does not fetch.
  RemoteConfigsProvider(std::shared_ptr<IEncryption> encryption,
                        std::vector<std::shared_ptr<IBinaryConfigCodec>> codecs,
                        std::shared_ptr<GameConfigSO> gameConfig)
      : RemoteConfigsProvider(std::move(encryption), nullptr, std::move(codecs), std::move(gameConfig)) {}
  ~RemoteConfigsProvider() override;
  RemoteConfigsProvider(const RemoteConfigsProvider&) = delete;
  RemoteConfigsProvider& operator=(const RemoteConfigsProvider&) = delete;

  // The provider constructed last; null, with an error, before any.
  static RemoteConfigsProvider* Instance();
  // The same without the error: null before any.
  static RemoteConfigsProvider* Current();

  engine::Event<>& OnFetchStarted() override { return _remoteConfigs->OnFetchStarted(); }
  engine::Event<bool, std::int32_t>& OnFetchDone() override { return _remoteConfigs->OnFetchDone(); }
  std::string LastFetchFailure() const override { return _remoteConfigs->LastFetchFailure(); }
  // Held here: the source's notices are re-raised to these subscribers.
  engine::Event<>& OnBakedFallbackUsed() override { return _onBakedFallbackUsed; }
  engine::Event<ERemoteConfigs, std::int32_t, std::int32_t>& OnStorageConfigFilesProgress() override {
    return _remoteConfigs->OnStorageConfigFilesProgress();
  }

  void FetchRemoteConfigs(std::shared_ptr<RemoteConfigsSettings> settings, std::string badge) override;
  bool CanReachSource() const override { return _remoteConfigs->CanReachSource(); }
  engine::Task<bool> TryActivateFromLocal(std::shared_ptr<RemoteConfigsSettings> settings,
                                          std::string badge) override;
  using IRemoteConfigs::GetData;
  std::shared_ptr<const void> GetData(ERemoteConfigs config, const ConfigDataType& type) override;
  std::string GetRawConfig(ERemoteConfigs config) override;
  void ReleaseStartupCaches() override;

  // The source in use.
  IRemoteConfigs& Implementation() const { return *_remoteConfigs; }
  // The snapshot store of the fetching source; null when the build does not fetch.
  const std::shared_ptr<BinaryConfigSnapshotStore>& Snapshots() const { return _snapshots; }

 private:
  std::unique_ptr<IRemoteConfigs> _remoteConfigs;
  std::shared_ptr<BinaryConfigSnapshotStore> _snapshots;
  engine::Event<> _onBakedFallbackUsed;
};
