/*
 * Answers each fetch at once with a failure and has no local tables to activate.
 */
#include "config/UnavailableRemoteConfigs.h"

#include <exception>

#include "engine/Log.h"
#include "engine/task/Task.h"

void UnavailableRemoteConfigs::FetchRemoteConfigs(std::shared_ptr<RemoteConfigsSettings>, std::string) {
  engine::Log::Warning(
      "[UnavailableRemoteConfigs]: Remote configs are not configured for this build: it needs the cloud "
      "remote-configuration service or the web platform");
  _onFetchStarted.Raise();
  try {
    // Handlers run on the caller's stack, so a std::exception from one is logged here and does not
    // reach the code that asked for the fetch.
    _onFetchDone.RaiseAll(false, 0);
  } catch (const std::exception& e) {
    engine::Log::Error("[UnavailableRemoteConfigs]: An OnFetchDone handler failed: " + engine::ExceptionFullText(e));
  }
}

engine::Task<bool> UnavailableRemoteConfigs::TryActivateFromLocal(std::shared_ptr<RemoteConfigsSettings>,
                                                                  std::string) {
  co_return false;
}
