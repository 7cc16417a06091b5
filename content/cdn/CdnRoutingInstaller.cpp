/*
 * Wires the content route into the container, with one settings object behind all of it. Apart
 * from the settings instances, everything is bound by interface as a single instance, so
 * GeoCdnRouteResolver and its collaborators can be swapped here alone.
 */
#include "content/cdn/CdnRoutingInstaller.h"

#include "content/cdn/CdnReachabilityProbe.h"
#include "content/cdn/CdnUrlRouter.h"
#include "content/cdn/DeviceRegionProvider.h"
#include "content/cdn/EngineCloudCdnProvider.h"
#include "content/cdn/GeoCdnRouteResolver.h"
#include "content/cdn/GeoCountryProvider.h"
#include "content/cdn/PlayerPrefsCdnRouteCache.h"
#include "content/cdn/YandexCdnProvider.h"
#include "engine/di/Container.h"
#include "sdk/http/Http.h"

void CdnRoutingInstaller::InstallBindings(engine::di::Container& container) {
  // With no settings given, default ones are built here without reading the settings file.
  auto settings = _cdnRoutingSettings ? _cdnRoutingSettings : std::make_shared<CdnRoutingSettings>();
  container.BindInstance(settings);
  // Both network parts are taken from the local object, since the member may be null.
  container.BindInstance(settings->Yandex());
  container.BindInstance(settings->EngineCloud());
  // Two bindings of one interface: CdnReachabilityProbe receives them together as a list.
  container.Bind<ICdnProvider>().To<YandexCdnProvider>().AsSingle();
  container.Bind<ICdnProvider>().To<EngineCloudCdnProvider>().AsSingle();
  container.Bind<ICdnUrlRouter>().To<CdnUrlRouter>().AsSingle();
  container.Bind<IGeoCountryProvider>().To<GeoCountryProvider>().AsSingle();
  container.Bind<ICdnRouteCache>().To<PlayerPrefsCdnRouteCache>().AsSingle();
  container.Bind<IDeviceRegionProvider>().To<DeviceRegionProvider>().AsSingle();
  container.Bind<ICdnReachabilityProbe>().To<CdnReachabilityProbe>().AsSingle();
  container.Bind<ICdnRouteResolver>().To<GeoCdnRouteResolver>().AsSingle();
}
