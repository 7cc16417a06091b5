/*
 * Binds the Superkick table's provider, its snapshot codec and the superpunch controller into the
 * container, one instance of each.
 */
#include "fight/superpunch/SuperkickInstaller.h"

#include "board/IHeroController.h"
#include "config/IUniversalConditionsController.h"
#include "economy/currency/IEnergyController.h"
#include "engine/di/Container.h"
#include "fight/superpunch/SuperkickBinaryCodec.h"
#include "fight/superpunch/SuperkickDataProvider.h"
#include "fight/superpunch/SuperpunchController.h"

void SuperkickInstaller::InstallBindings(engine::di::Container& container) {
  // Both of the provider's interfaces lead to one instance, so the index filled at start-up is the
  // one GetData reads.
  container.BindInterfacesTo<SuperkickDataProvider>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<SuperkickBinaryCodec>().AsSingle();
  container.BindInterfacesTo<SuperpunchController>().AsSingle().NonLazy();
}
