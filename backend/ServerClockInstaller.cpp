/*
 * Registers the objects that make up the server clock with the container, each as one shared
 * instance. The clock service alone is marked NonLazy, so it is created without anything asking
 * for it.
 */
#include "backend/ServerClockInstaller.h"

#include <memory>

#include "backend/EngineNetworkReachability.h"
#include "backend/PlayerPrefsServerTimeStore.h"
#include "backend/ServerClockService.h"
#include "backend/ServerTimeAnalytics.h"
#include "backend/ServerTimeEndpoint.h"
#include "backend/ServerTimeHttpTransport.h"
#include "backend/auth/ServerEndpoints.h"
#include "backend/auth/ServerSessionInfo.h"
#include "core/GameClock.h"
#include "engine/di/Container.h"
#include "sdk/core/SdkSettings.h"

void ServerClockInstaller::InstallBindings(engine::di::Container& container) {
  // The SDK settings are dereferenced here, so they have to exist before the bindings are
  // installed.
  ServerEndpoints::Configure(*sdk::SdkSettings::Current(), _environment);
  container.BindInstance(std::make_shared<ServerTimeSettings>(_settings));
  // The core combines the monotonic readings in an answer with its own, so both need the same time
  // base.
  container.Bind<IMonotonicClock>().To<StopwatchMonotonicClock>().AsSingle();
  container.BindInterfacesTo<EngineNetworkReachability>().AsSingle();
  container.BindInterfacesTo<ServerSessionInfo>().AsSingle();
  container.BindInterfacesTo<ServerTimeEndpoint>().AsSingle();
  container.BindInterfacesTo<ServerTimeHttpTransport>().AsSingle();
  container.BindInterfacesTo<PlayerPrefsServerTimeStore>().AsSingle();
  container.BindInterfacesTo<ServerTimeAnalytics>().AsSingle();
  container.BindInterfacesTo<ServerClockService>().AsSingle().NonLazy();
}
