#include "features/offers/StarterPackInstaller.h"

#include "engine/di/Container.h"
#include "features/offers/SpecialOffersCheats.h"
#include "features/offers/StarterPackAutoShowController.h"
#include "features/offers/StarterPackController.h"

void StarterPackInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<StarterPackController>().AsSingle().NonLazy();
  container.BindInterfacesTo<StarterPackAutoShowController>().AsSingle();
  // The commands register only where the build has a console.
  container.Bind<SpecialOffersCheats>().To<SpecialOffersCheats>().AsSingle().NonLazy();
}
