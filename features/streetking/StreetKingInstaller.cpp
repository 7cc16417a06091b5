/*
 * Registers the league's parts with the container, each as a single instance. Sharing matters most
 * for the storage and the settings, which hold the state the controller works on.
 */
#include "features/streetking/StreetKingInstaller.h"

#include "config/IBinaryConfigCodec.h"
#include "engine/di/Container.h"
#include "features/streetking/StreetKingBinaryCodec.h"
#include "features/streetking/StreetKingEventController.h"
#include "features/streetking/StreetKingEventParamsProvider.h"
#include "features/streetking/StreetKingEventStorage.h"
#include "features/streetking/StreetKingPointsFlightPresenter.h"

void StreetKingInstaller::InstallBindings(engine::di::Container& container) {
  // Bound under the general codec interface only, not under its own type like the parts below.
  container.Bind<IBinaryConfigCodec>().To<StreetKingEventParamsBinaryCodec>().AsSingle();
  container.BindInterfacesAndSelfTo<StreetKingEventParamsProvider>().AsSingle();
  container.BindInterfacesAndSelfTo<StreetKingEventStorage>().AsSingle();
  container.BindInterfacesAndSelfTo<StreetKingEventController>().AsSingle();
  container.BindInterfacesAndSelfTo<StreetKingPointsFlightPresenter>().AsSingle();
}
