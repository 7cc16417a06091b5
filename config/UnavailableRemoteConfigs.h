#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/IRemoteConfigs.h"

// The configuration of a build with neither the cloud remote-configuration service nor the web platform:
// every fetch fails at once and no table exists.
class UnavailableRemoteConfigs : public IRemoteConfigs {
 public:
  engine::Event<>& OnFetchStarted() override { return _onFetchStarted; }
  engine::Event<bool, std::int32_t>& OnFetchDone() override { return _onFetchDone; }
  // Never raised: there is nothing to fall back from.
  engine::Event<>& OnBakedFallbackUsed() override { return _onBakedFallbackUsed; }
  engine::Event<ERemoteConfigs, std::int32_t, std::int32_t>& OnStorageConfigFilesProgress() override {
    return _onStorageConfigFilesProgress;
  }

  // Warns, then raises OnFetchStarted and OnFetchDone(false, 0) before it returns.
  void FetchRemoteConfigs(std::shared_ptr<RemoteConfigsSettings> settings, std::string badge) override;
  bool CanReachSource() const override { return false; }
  engine::Task<bool> TryActivateFromLocal(std::shared_ptr<RemoteConfigsSettings> settings,
                                          std::string badge) override;
  using IRemoteConfigs::GetData;
  std::shared_ptr<const void> GetData(ERemoteConfigs, const ConfigDataType&) override { return nullptr; }
  std::string GetRawConfig(ERemoteConfigs) override { return {}; }
  void ReleaseStartupCaches() override {}

 private:
  engine::Event<> _onFetchStarted;
  engine::Event<bool, std::int32_t> _onFetchDone;
  engine::Event<> _onBakedFallbackUsed;
  engine::Event<ERemoteConfigs, std::int32_t, std::int32_t> _onStorageConfigFilesProgress;
};
