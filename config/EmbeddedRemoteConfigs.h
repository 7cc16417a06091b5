#pragma once

#include <memory>
#include <string>

#include "config/EmbeddedConfigResolver.h"
#include "config/IRemoteConfigs.h"

class IEncryption;

// The configuration of a build that does not fetch: local cache files left by earlier runs and the baked
// fallbacks, with no network. Everything completes before the call returns.
class EmbeddedRemoteConfigs : public IRemoteConfigs {
 public:
  explicit EmbeddedRemoteConfigs(std::shared_ptr<IEncryption> encryption, RemoteConfigLimits limits = {});

  engine::Event<>& OnFetchStarted() override { return _onFetchStarted; }
  engine::Event<bool, std::int32_t>& OnFetchDone() override { return _onFetchDone; }
  std::string LastFetchFailure() const override { return _lastFetchFailure; }
  engine::Event<>& OnBakedFallbackUsed() override { return _onBakedFallbackUsed; }
  // Never raised here: nothing is downloaded.
  engine::Event<ERemoteConfigs, std::int32_t, std::int32_t>& OnStorageConfigFilesProgress() override {
    return _onStorageConfigFilesProgress;
  }

  void FetchRemoteConfigs(std::shared_ptr<RemoteConfigsSettings> settings, std::string badge) override;
  // Does what FetchRemoteConfigs does and answers true whatever it found: the outcome reaches listeners
  // through OnFetchDone.
  engine::Task<bool> TryActivateFromLocal(std::shared_ptr<RemoteConfigsSettings> settings,
                                          std::string badge) override;
  using IRemoteConfigs::GetData;
  std::shared_ptr<const void> GetData(ERemoteConfigs config, const ConfigDataType& type) override;
  std::string GetRawConfig(ERemoteConfigs config) override;
  void ReleaseStartupCaches() override;

 private:
  engine::Event<> _onFetchStarted;
  engine::Event<bool, std::int32_t> _onFetchDone;
  std::string _lastFetchFailure;
  engine::Event<> _onBakedFallbackUsed;
  engine::Event<ERemoteConfigs, std::int32_t, std::int32_t> _onStorageConfigFilesProgress;
  EmbeddedConfigResolver _resolver;
};
