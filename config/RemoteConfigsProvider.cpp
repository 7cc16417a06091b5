#include "config/RemoteConfigsProvider.h"

#include <atomic>

#include "config/EmbeddedRemoteConfigs.h"
#include "engine/Log.h"
#include "startup/GameConfigSO.h"

namespace {

std::atomic<RemoteConfigsProvider*> instance{nullptr};

}  // namespace

RemoteConfigsProvider::RemoteConfigsProvider(std::shared_ptr<IEncryption> encryption,
                                             std::vector<std::shared_ptr<IBinaryConfigCodec>> codecs,
                                             std::shared_ptr<GameConfigSO> gameConfig) {
  if (!gameConfig || gameConfig->FetchRemoteConfigs) {
    _snapshots = std::make_shared<BinaryConfigSnapshotStore>(codecs);
    // The fetching source is not part of this build yet; the embedded source answers from the cache files
    // and baked tables in its place, and nothing is fetched.
    engine::Log::Warning(
        "[RemoteConfigsProvider] FetchRemoteConfigs is on, but this build has no fetching source: using the "
        "embedded configuration (local cache and baked tables)");
    _remoteConfigs = std::make_unique<EmbeddedRemoteConfigs>(std::move(encryption));
  } else {
    _remoteConfigs = std::make_unique<EmbeddedRemoteConfigs>(std::move(encryption));
  }
  _remoteConfigs->OnBakedFallbackUsed().Subscribe([this] {
    if (_onBakedFallbackUsed.HasSubscribers()) _onBakedFallbackUsed.Raise();
  });
  instance.store(this);
}

RemoteConfigsProvider::~RemoteConfigsProvider() {
  RemoteConfigsProvider* self = this;
  instance.compare_exchange_strong(self, nullptr);
}

RemoteConfigsProvider* RemoteConfigsProvider::Instance() {
  RemoteConfigsProvider* current = instance.load();
  if (!current)
    engine::Log::Error(
        "RemoteConfigsProvider instance is not created. Use the constructor to create an instance.");
  return current;
}

void RemoteConfigsProvider::FetchRemoteConfigs(std::shared_ptr<RemoteConfigsSettings> settings,
                                               std::string badge) {
  _remoteConfigs->FetchRemoteConfigs(std::move(settings), std::move(badge));
}

engine::Task<bool> RemoteConfigsProvider::TryActivateFromLocal(
    std::shared_ptr<RemoteConfigsSettings> settings, std::string badge) {
  return _remoteConfigs->TryActivateFromLocal(std::move(settings), std::move(badge));
}

std::shared_ptr<const void> RemoteConfigsProvider::GetData(ERemoteConfigs config,
                                                           const ConfigDataType& type) {
  return _remoteConfigs->GetData(config, type);
}

std::string RemoteConfigsProvider::GetRawConfig(ERemoteConfigs config) {
  return _remoteConfigs->GetRawConfig(config);
}

void RemoteConfigsProvider::ReleaseStartupCaches() {
  _remoteConfigs->ReleaseStartupCaches();
}
