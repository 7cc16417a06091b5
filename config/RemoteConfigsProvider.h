#pragma once

#include <memory>

#include "config/BinaryConfigSnapshotStore.h"
#include "config/IBinaryConfigCodec.h"
#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "playerdata/IEncryption.h"
#include "startup/GameConfigSO.h"

// What the game gets for IRemoteConfigs: picks, once, the source the build selects and forwards to it.
class RemoteConfigsProvider : public IRemoteConfigs {
 public:
  using Inject =
      engine::di::Deps<IEncryption, engine::di::List<IBinaryConfigCodec>, engine::di::Optional<GameConfigSO>>;
  using Interfaces = engine::di::Implements<IRemoteConfigs>;

  // No build configuration counts as fetching on.
  RemoteConfigsProvider(std::shared_ptr<IEncryption> encryption,
                        std::vector<std::shared_ptr<IBinaryConfigCodec>> codecs,
                        std::shared_ptr<GameConfigSO> gameConfig);
  ~RemoteConfigsProvider() override;
  RemoteConfigsProvider(const RemoteConfigsProvider&) = delete;
  RemoteConfigsProvider& operator=(const RemoteConfigsProvider&) = delete;

  // The provider constructed last; null, with an error, before any.
  static RemoteConfigsProvider* Instance();

  engine::Event<>& OnFetchStarted() override { return _remoteConfigs->OnFetchStarted(); }
  engine::Event<bool, std::int32_t>& OnFetchDone() override { return _remoteConfigs->OnFetchDone(); }
  // Held here: the source's notices are re-raised to these subscribers.
  engine::Event<>& OnBakedFallbackUsed() override { return _onBakedFallbackUsed; }
  engine::Event<ERemoteConfigs, std::int32_t, std::int32_t>& OnStorageConfigFilesProgress() override {
    return _remoteConfigs->OnStorageConfigFilesProgress();
  }

  void FetchRemoteConfigs(std::shared_ptr<RemoteConfigsSettings> settings, std::string badge) override;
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
