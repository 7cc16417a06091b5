#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "config/IRemoteConfigs.h"

namespace sdk::http {
class IHttpClient;
}

// The configuration of the web build: every table is one JSON file in cloud file storage, downloaded over
// HTTPS at each fetch, at most MaxConcurrentDownloads at once, and served from memory.
class WebGLRemoteConfigs : public IRemoteConfigs {
 public:
  static constexpr int MaxConcurrentDownloads = 6;
  // The settings key of the storage endpoint, "https://<host>/v0/b/<bucket>/o"; empty in shipped builds.
  static constexpr const char* StorageBaseUrlSetting = "web.storageBaseUrl";

  WebGLRemoteConfigs(std::shared_ptr<sdk::http::IHttpClient> http, std::string storageBaseUrl);
  ~WebGLRemoteConfigs() override;
  WebGLRemoteConfigs(const WebGLRemoteConfigs&) = delete;
  WebGLRemoteConfigs& operator=(const WebGLRemoteConfigs&) = delete;

  // The base, "/", the object path "configs/<badge>/<configName>.json" escaped as one URL component, and
  // "?alt=media".
  static std::string BuildConfigUrl(std::string_view storageBaseUrl, std::string_view badge,
                                    std::string_view configName);

  engine::Event<>& OnFetchStarted() override;
  engine::Event<bool, std::int32_t>& OnFetchDone() override;
  std::string LastFetchFailure() const override;
  // Never raised: the web build has no baked fallback or storage payloads.
  engine::Event<>& OnBakedFallbackUsed() override;
  engine::Event<ERemoteConfigs, std::int32_t, std::int32_t>& OnStorageConfigFilesProgress() override;

  // Records the start and raises OnFetchStarted before it returns; the tables download in the background
  // and OnFetchDone tells whether every one arrived. A new fetch starts again from no tables.
  void FetchRemoteConfigs(std::shared_ptr<RemoteConfigsSettings> settings, std::string badge) override;
  engine::Task<bool> TryActivateFromLocal(std::shared_ptr<RemoteConfigsSettings> settings,
                                          std::string badge) override;
  using IRemoteConfigs::GetData;
  // The table parsed once per row type; an override text wins over the download. A table that did not
  // arrive, or does not parse as the type, reads as absent with an error line.
  std::shared_ptr<const void> GetData(ERemoteConfigs config, const ConfigDataType& type) override;
  std::string GetRawConfig(ERemoteConfigs config) override;
  // Drops every table: later reads find none unless an override text exists.
  void ReleaseStartupCaches() override;
  // Drops the OnFetchDone handlers and every table.
  void Dispose();

  struct Core;

 private:
  std::shared_ptr<Core> _core;
};
