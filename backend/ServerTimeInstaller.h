#pragma once

#include "backend/ServerTimeSettings.h"
#include "engine/di/Installer.h"
#include "startup/foundation/GameConfigSO.h"

// Binds server time app-wide: the settings, the monotonic clock, the game time, the network check, the
// session view, the time endpoint and transport, the offset store, the analytics, the eager clock service,
// the future timestamp sanitizers in the order they run and their eager controller; and points the auth
// endpoints at the environment's auth server.
class ServerTimeInstaller final : public engine::di::Installer {
 public:
  ServerTimeInstaller(ServerTimeSettings settings, EBuildEnvironment environment)
      : _settings(std::move(settings)), _environment(environment) {}
  // The shipped settings, with the base URL of `environment`, checked.
  static ServerTimeInstaller FromSettings(EBuildEnvironment environment) {
    return ServerTimeInstaller(ServerTimeSettings::Load(environment), environment);
  }
  void InstallBindings(engine::di::Container& container) override;

 private:
  ServerTimeSettings _settings;
  EBuildEnvironment _environment;
};
