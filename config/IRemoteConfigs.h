#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/ConfigDataType.h"
#include "config/ERemoteConfigs.h"
#include "engine/Event.h"
#include "engine/task/TaskFwd.h"

class RemoteConfigsSettings;

// The game's tables, by config id. Features ask for their typed rows and never see where a table came
// from (cache files, downloads, baked fallbacks).
//
// FetchRemoteConfigs or TryActivateFromLocal must run before anything else is asked: they hand over the
// settings and the badge for every later call.
class IRemoteConfigs {
 public:
  virtual ~IRemoteConfigs() = default;

  // A fetch or a local activation has begun.
  virtual engine::Event<>& OnFetchStarted() = 0;
  // The configuration is ready (true) or unusable (false), with the duration in milliseconds; once per
  // fetch or successful local activation.
  virtual engine::Event<bool, std::int32_t>& OnFetchDone() = 0;
  // Why the last fetch that reported false failed, for its report ("fetch: Request timeout; no cached or
  // baked configuration for Misc"); empty when the source does not tell.
  virtual std::string LastFetchFailure() const { return {}; }
  // A config was answered from its baked fallback.
  virtual engine::Event<>& OnBakedFallbackUsed() = 0;
  // Storage payload downloads of a fetch: config, completed, total.
  virtual engine::Event<ERemoteConfigs, std::int32_t, std::int32_t>& OnStorageConfigFilesProgress() = 0;

  // Starts making every listed config ready; the outcome arrives through OnFetchDone.
  virtual void FetchRemoteConfigs(std::shared_ptr<RemoteConfigsSettings> settings, std::string badge) = 0;
  // Whether a fetch now can reach the source of fresh configs; false when the build has none or it is out
  // of reach (no source configured, the network off), where a fetch fails as the last one did.
  virtual bool CanReachSource() const { return true; }
  // Makes the configs ready from local data only; true when the caller need not fetch.
  virtual engine::Task<bool> TryActivateFromLocal(std::shared_ptr<RemoteConfigsSettings> settings,
                                                  std::string badge) = 0;

  // The config's payload parsed into T (a list of row records); null when the config is not set, has no
  // payload or parses to nothing. The same object comes back while the parse cache holds it. A payload
  // that is not valid JSON for T throws the parser's error.
  template <class T>
  std::shared_ptr<const T> GetData(ERemoteConfigs config) {
    return std::static_pointer_cast<const T>(GetData(config, ConfigDataTypeOf<T>()));
  }
  // The untyped form of GetData<T>: the result points at a `type.Type`.
  virtual std::shared_ptr<const void> GetData(ERemoteConfigs config, const ConfigDataType& type) = 0;

  // The payload text; empty when missing.
  virtual std::string GetRawConfig(ERemoteConfigs config) = 0;
  // Drops what is held only to speed up the boot; later calls still answer, more slowly.
  virtual void ReleaseStartupCaches() = 0;
};
