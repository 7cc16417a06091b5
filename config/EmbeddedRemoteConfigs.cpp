/*
 * Replaces a fetch with a local check: FetchRemoteConfigs configures the resolver, raises the
 * start event, tests that the configs have payloads and raises the done event with the outcome.
 * Reads pass straight to the resolver, so they need that call first.
 */
#include "config/EmbeddedRemoteConfigs.h"

#include "engine/Log.h"
#include "engine/task/Task.h"

EmbeddedRemoteConfigs::EmbeddedRemoteConfigs(std::shared_ptr<IEncryption> encryption,
                                             RemoteConfigLimits limits)
    : _resolver(std::move(encryption), limits) {
  // The resolver is the last member and so is destroyed first, before the event this handler
  // raises.
  _resolver.OnBakedFallbackUsed.Subscribe([this] { _onBakedFallbackUsed.Raise(); });
}

void EmbeddedRemoteConfigs::FetchRemoteConfigs(std::shared_ptr<RemoteConfigsSettings> settings,
                                               std::string badge) {
  // Configured before the start event, so a listener that reads a config already gets the new
  // settings.
  _resolver.Configure(std::move(settings), std::move(badge));
  _onFetchStarted.Raise();
  const bool complete = _resolver.AllConfigsHaveReadablePayload();
  // Set before the done event, so its listeners can read the reason.
  _lastFetchFailure = complete ? "" : "the build does not fetch and a table has no baked configuration";
  if (!complete) {
    engine::Log::Error(
        "[EmbeddedRemoteConfigs]: one or more configs have no embedded/baked payload. This build was "
        "produced with "
        "FetchRemoteConfigs=OFF but incomplete baked configs.");
  }
  _onFetchDone.Raise(complete, 0);
}

engine::Task<bool> EmbeddedRemoteConfigs::TryActivateFromLocal(
    std::shared_ptr<RemoteConfigsSettings> settings, std::string badge) {
  FetchRemoteConfigs(std::move(settings), std::move(badge));
  return engine::Task<bool>::FromResult(true);
}

std::shared_ptr<const void> EmbeddedRemoteConfigs::GetData(ERemoteConfigs config,
                                                           const ConfigDataType& type) {
  return _resolver.GetData(config, type);
}

std::string EmbeddedRemoteConfigs::GetRawConfig(ERemoteConfigs config) {
  return _resolver.GetRawConfig(config);
}

void EmbeddedRemoteConfigs::ReleaseStartupCaches() {
  _resolver.ReleaseCaches();
}
