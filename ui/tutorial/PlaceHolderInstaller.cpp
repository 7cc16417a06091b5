#include "ui/tutorial/PlaceHolderInstaller.h"

#include "engine/di/Container.h"
#include "ui/tutorial/PlaceHolderDataFacade.h"

void PlaceHolderInstaller::InstallBindings(engine::di::Container& container) {
  if (PlaceHolderDataFacade::Instance()) return;
  // The providers are bound under IDynamicPlaceHolderDataProvider (and the focus contract) by their
  // features' installers; the facade, last, takes every one of them.
  container.Bind<PlaceHolderDataFacade>().AsSingle().NonLazy();
}
