#pragma once

#include "backend/ServerTimeSettings.h"
#include "engine/di/Installer.h"
#include "startup/foundation/GameConfigSO.h"

// Binds server time app-wide: the settings, the monotonic clock, the network check, the session view, the
// time endpoint and transport, the offset store, the analytics and the eager clock service; and points
// the auth endpoints at the environment's auth server.
class ServerClockInstaller final : public engine::di::Installer {
 public:
  ServerClockInstaller(ServerTimeSettings settings, EBuildEnvironment environment)
      : _settings(std::move(settings)), _environment(environment) {}
  // The shipped settings, with the base URL of `environment`.
  static ServerClockInstaller FromSettings(EBuildEnvironment environment) {
    return ServerClockInstaller(ServerTimeSettings::Load(environment), environment);
  }
  void InstallBindings(engine::di::Container& container) override;

 private:
  ServerTimeSettings _settings;
  EBuildEnvironment _environment;
};
