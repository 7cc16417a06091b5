/*
 * Binds the district completion feature so that its services are created once and reached through
 * their interfaces.
 */
#include "worldmap/areas/DistrictAreaInstaller.h"

#include "core/ILocalization.h"
#include "engine/di/Container.h"
#include "ui/IViewProvider.h"
#include "ui/ViewBinding.h"
#include "worldmap/areas/AreaCompletionScreen.h"
#include "worldmap/areas/AreaCompletionScreenController.h"
#include "worldmap/areas/DistrictAreaLocalizationProvider.h"

void DistrictAreaInstaller::InstallBindings(engine::di::Container& container) {
  RegisterAreaCompletionScreenTemplate();
  container.BindInstance(ViewBinding::Of<AreaCompletionScreen>(_areaCompletionScreenAssetReference));
  container.BindInterfacesTo<DistrictAreaLocalizationProvider>().AsSingle();
  // One instance serves both interfaces, so the readiness others watch belongs to the very object
  // that loads the view.
  container.BindInterfacesTo<AreaCompletionScreenController>().AsSingle();
}
