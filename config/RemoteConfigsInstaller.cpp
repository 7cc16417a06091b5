/*
 * Registers the configuration settings and their provider with the container.
 */
#include "config/RemoteConfigsInstaller.h"

#include "config/RemoteConfigsProvider.h"
#include "config/RemoteConfigsSettings.h"
#include "engine/Log.h"
#include "engine/di/Container.h"

void RemoteConfigsInstaller::InstallBindings(engine::di::Container& container) {
  // Returning here leaves the provider unbound as well, so nothing resolves IRemoteConfigs through
  // this installer.
  if (!_remoteConfigsSettings) {
    engine::Log::Error("[RemoteConfigsInstaller]: _remoteConfigsSettings is not assigned");
    return;
  }
  container.Bind<RemoteConfigsSettings>().FromInstance(_remoteConfigsSettings).AsSingle();
  container.BindInterfacesTo<RemoteConfigsProvider>().AsSingle().NonLazy();
}
