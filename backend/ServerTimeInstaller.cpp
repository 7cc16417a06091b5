/*
 * Binds the server time services into the dependency container. The types bound here are single
 * instances, so their users share one clock, one session and one set of settings. Those marked
 * NonLazy are made without waiting for another object to ask for them.
 */
#include "backend/ServerTimeInstaller.h"

#include <memory>

#include "backend/EngineNetworkReachability.h"
#include "backend/PlayerPrefsServerTimeStore.h"
#include "backend/PlayerStatsTimestampSanitizer.h"
#include "backend/ServerClockService.h"
#include "backend/ServerGameTime.h"
#include "backend/ServerTimeAnalytics.h"
#include "backend/ServerTimeCheats.h"
#include "backend/ServerTimeEndpoint.h"
#include "backend/ServerTimeHttpTransport.h"
#include "backend/ServerTimeSanitizationController.h"
#include "backend/TimeProviderTimestampSanitizer.h"
#include "backend/auth/ServerEndpoints.h"
#include "backend/auth/ServerSessionInfo.h"
#include "core/GameClock.h"
#include "engine/di/Container.h"
#include "sdk/core/SdkSettings.h"

void ServerTimeInstaller::InstallBindings(engine::di::Container& container) {
  // Comes before the bindings, so services made later find the endpoints configured. Current() is
  // dereferenced, so the SDK settings must exist by now.
  ServerEndpoints::Configure(*sdk::SdkSettings::Current(), _environment);
  container.BindInstance(std::make_shared<ServerTimeSettings>(_settings));
  // Must be single: readings from two stopwatches started at different moments could not be
  // compared.
  container.Bind<IMonotonicClock>().To<StopwatchMonotonicClock>().AsSingle();
  container.BindInterfacesTo<ServerGameTime>().AsSingle();
  container.BindInterfacesTo<EngineNetworkReachability>().AsSingle();
  container.BindInterfacesTo<ServerSessionInfo>().AsSingle();
  container.BindInterfacesTo<ServerTimeEndpoint>().AsSingle();
  container.BindInterfacesTo<ServerTimeHttpTransport>().AsSingle();
  container.BindInterfacesTo<PlayerPrefsServerTimeStore>().AsSingle();
  container.BindInterfacesTo<ServerTimeAnalytics>().AsSingle();
  container.BindInterfacesTo<ServerClockService>().AsSingle().NonLazy();
  // The order the stores are sanitized in; the daily tasks' reset times follow, bound by their own installer.
  container.Bind<IFutureTimestampSanitizer>().To<TimeProviderTimestampSanitizer>().AsSingle();
  container.Bind<IFutureTimestampSanitizer>().To<PlayerStatsTimestampSanitizer>().AsSingle();
  container.BindInterfacesTo<ServerTimeSanitizationController>().AsSingle().NonLazy();
  // The constructor registers the commands, so the object has to be made even if nothing asks for
  // it.
  container.Bind<ServerTimeCheats>().AsSingle().NonLazy();
}
