/*
 * Chooses one configuration source in the constructor and forwards the calls of IRemoteConfigs to
 * it for the provider's whole life. The choice depends first on whether the build fetches and then
 * on its store. Baked fallback notices are the exception to plain forwarding: they pass through an
 * event of the provider's own. The provider last constructed is also reachable through a
 * process-wide pointer, which does not own it.
 */
#include "config/RemoteConfigsProvider.h"

#include <atomic>

#include "config/CloudRemoteConfigs.h"
#include "config/EmbeddedRemoteConfigs.h"
#include "config/RemoteConfigLimits.h"
#include "config/UnavailableRemoteConfigs.h"
#include "config/WebGLRemoteConfigs.h"
#include "engine/Log.h"
#include "sdk/core/SdkSettings.h"
#include "startup/foundation/GameConfigSO.h"

namespace {

std::atomic<RemoteConfigsProvider*> instance{nullptr};

}  // namespace

RemoteConfigsProvider::RemoteConfigsProvider(std::shared_ptr<IEncryption> encryption,
                                             std::shared_ptr<ICloudSdkInitializer> sdkInitializer,
                                             std::vector<std::shared_ptr<IBinaryConfigCodec>> codecs,
                                             std::shared_ptr<GameConfigSO> gameConfig,
                                             std::shared_ptr<sdk::cloud::IRemoteConfig> remoteConfig,
                                             std::shared_ptr<sdk::cloud::IStorage> storage,
                                             std::shared_ptr<sdk::http::IHttpClient> http) {
  const RemoteConfigLimits limits = RemoteConfigLimits::Load();
  // Without a game config the build counts as a fetching GooglePlay one, which leads to the cloud
  // source below.
  const bool fetching = !gameConfig || gameConfig->FetchRemoteConfigs;
  const EStore store = gameConfig ? gameConfig->Store() : EStore::GooglePlay;
  // The store matters only while fetching is on; with it off, each store ends in the embedded
  // source.
  if (fetching && store == EStore::YandexGames) {
    const auto settings = sdk::SdkSettings::Current();
    _remoteConfigs = std::make_unique<WebGLRemoteConfigs>(
        std::move(http), settings ? settings->GetString(WebGLRemoteConfigs::StorageBaseUrlSetting, "") : "");
  } else if (fetching && store == EStore::NotDefined) {
    _remoteConfigs = std::make_unique<UnavailableRemoteConfigs>();
  } else if (fetching) {
    // Names just the first absent service, in this order. The cloud source is still created, since
    // it also answers from local data.
    const char* missing = !sdkInitializer ? "ICloudSdkInitializer"
                          : !remoteConfig ? "sdk::cloud::IRemoteConfig"
                          : !storage      ? "sdk::cloud::IStorage"
                                          : nullptr;
    if (missing)
      engine::Log::Error(std::string("[RemoteConfigsProvider] FetchRemoteConfigs is on, but ") + missing +
                         " is not bound: fetches fail and the local configuration answers");
    // Only this branch creates the store, so Snapshots() stays null for the other sources. It is
    // shared: the source and Snapshots() refer to the same object.
    _snapshots = std::make_shared<BinaryConfigSnapshotStore>(codecs);
    _remoteConfigs =
        std::make_unique<CloudRemoteConfigs>(std::move(encryption), std::move(sdkInitializer), _snapshots,
                                             std::move(remoteConfig), std::move(storage), limits);
  } else {
    _remoteConfigs = std::make_unique<EmbeddedRemoteConfigs>(std::move(encryption), limits);
  }
  // The lambda holds this, so the provider must stay at its address; that is one reason why
  // copying is deleted.
  _remoteConfigs->OnBakedFallbackUsed().Subscribe([this] {
    if (_onBakedFallbackUsed.HasSubscribers()) _onBakedFallbackUsed.Raise();
  });
  // Published last, when the source is in place, so that a constructor that throws leaves the
  // earlier pointer unchanged.
  instance.store(this);
}

RemoteConfigsProvider::~RemoteConfigsProvider() {
  RemoteConfigsProvider* self = this;
  // Clears the pointer only if it still names this object. With A built before B, destroying A
  // leaves B published, while destroying B gives null and does not bring A back.
  instance.compare_exchange_strong(self, nullptr);
}

RemoteConfigsProvider* RemoteConfigsProvider::Instance() {
  RemoteConfigsProvider* current = instance.load();
  if (!current)
    engine::Log::Error(
        "RemoteConfigsProvider instance is not created. Use the constructor to create an instance.");
  return current;
}

RemoteConfigsProvider* RemoteConfigsProvider::Current() {
  return instance.load();
}

void RemoteConfigsProvider::FetchRemoteConfigs(std::shared_ptr<RemoteConfigsSettings> settings,
                                               std::string badge) {
  _remoteConfigs->FetchRemoteConfigs(std::move(settings), std::move(badge));
}

engine::Task<bool> RemoteConfigsProvider::TryActivateFromLocal(
    std::shared_ptr<RemoteConfigsSettings> settings, std::string badge) {
  return _remoteConfigs->TryActivateFromLocal(std::move(settings), std::move(badge));
}

// The typed GetData<T> of the interface also arrives here, since it calls this virtual form and
// casts the result.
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
