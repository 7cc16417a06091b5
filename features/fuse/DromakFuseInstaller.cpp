/*
 * Wires the fuse feature into the container: views, table provider and codec, one set of exchange
 * rules, the screen controller and the console command. The rules are chosen once, while the
 * bindings are installed.
 */
#include "features/fuse/DromakFuseInstaller.h"

#include "characters/IDromakShardsActiveMarker.h"
#include "config/IBinaryConfigCodec.h"
#include "engine/di/Container.h"
#include "features/fuse/DromakFuseBinaryCodec.h"
#include "features/fuse/DromakFuseCheats.h"
#include "features/fuse/DromakFuseController.h"
#include "features/fuse/DromakFuseController_Shards.h"
#include "features/fuse/DromakFuseDataProvider.h"
#include "features/fuse/DromakFuseScreenController.h"
#include "features/fuse/ui/DromakFuseConfirmationView.h"
#include "features/fuse/ui/DromakFuseTemplates.h"
#include "features/fuse/ui/DromakFuseView.h"
#include "ui/ViewBinding.h"

void DromakFuseInstaller::InstallBindings(engine::di::Container& container) {
  RegisterDromakFuseTemplates();
  container.BindInstance(ViewBinding::Of<DromakFuseView>(FuseViewKey));
  container.BindInstance(ViewBinding::Of<DromakFuseConfirmationView>(ConfirmationViewKey));
  container.Bind<IBinaryConfigCodec>().To<DromakFuseBinaryCodec>().AsSingle();
  container.BindInterfacesAndSelfTo<DromakFuseDataProvider>().AsSingle();
  // One of the two controllers is bound, so `IDromakFuseController` gets a single implementation
  // from here. A marker bound after this point no longer changes the choice.
  if (container.HasBinding<IDromakShardsActiveMarker>())
    container.BindInterfacesAndSelfTo<DromakFuseController_Shards>().AsSingle();
  else
    container.BindInterfacesAndSelfTo<DromakFuseController>().AsSingle();
  container.BindInterfacesAndSelfTo<DromakFuseScreenController>().AsSingle();
  // The constructor is what registers the command, and no class bound here depends on this one, so
  // it has to be created eagerly.
  container.Bind<DromakFuseCheats>().AsSingle().NonLazy();
}
