/*
 * Registers the unlock provider, controller and row codec, each as a single instance.
 */
#include "characters/DromakUnlockConditionsInstaller.h"

#include "characters/DromakUnlockConditionBinaryCodec.h"
#include "characters/DromakUnlockConditionProvider.h"
#include "characters/DromakUnlockController.h"
#include "engine/di/Container.h"

void DromakUnlockConditionsInstaller::InstallBindings(engine::di::Container& container) {
  // Bound to all its interfaces at once, so the start-up fills the same object that the lookups
  // read.
  container.BindInterfacesTo<DromakUnlockConditionProvider>().AsSingle();
  container.Bind<IDromakUnlockController>().To<DromakUnlockController>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<DromakUnlockConditionBinaryCodec>().AsSingle();
}
