/*
 * Registers the tile choice popup's view and binds the taxi's services as single instances, so
 * that whatever the container builds from them shares one table, one save and one ride controller.
 */
#include "features/taxi/TaxiInstaller.h"

#include "config/IBinaryConfigCodec.h"
#include "engine/di/Container.h"
#include "features/taxi/TaxiAvailabilityProvider.h"
#include "features/taxi/TaxiBinaryCodec.h"
#include "features/taxi/TaxiCameraController.h"
#include "features/taxi/TaxiDataProvider.h"
#include "features/taxi/TaxiStorage.h"
#include "features/taxi/TaxiUiController.h"
#include "features/taxi/ui/TaxiUiChooseMapTilePopupView.h"
#include "ui/ViewBinding.h"

void TaxiInstaller::InstallBindings(engine::di::Container& container) {
  TaxiUiChooseMapTilePopupView::Register();
  container.BindInstance(ViewBinding::Of<TaxiUiChooseMapTilePopupView>("taxi_choose_tile_popup"));
  container.Bind<IBinaryConfigCodec>().To<TaxiBinaryCodec>().AsSingle();
  // Bound by its own type and by its interfaces; TaxiCameraController below has its own type
  // alone, and the ride controller asks for it by that.
  container.BindInterfacesAndSelfTo<TaxiDataProvider>().AsSingle();
  container.BindInterfacesAndSelfTo<TaxiStorage>().AsSingle();
  container.BindInterfacesAndSelfTo<TaxiAvailabilityProvider>().AsSingle();
  container.Bind<TaxiCameraController>().AsSingle();
  container.BindInterfacesAndSelfTo<TaxiUiController>().AsSingle();
}
