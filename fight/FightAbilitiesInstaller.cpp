/*
 * Binds the ability data provider under its interfaces and the ability table's codec, each as a
 * single instance.
 */
#include "fight/FightAbilitiesInstaller.h"

#include "engine/di/Container.h"
#include "fight/DromakAbilitiesDataProvider.h"
#include "fight/FightBinaryCodecs.h"

void FightAbilitiesInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<DromakAbilitiesDataProvider>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<DromakAbilityBinaryCodec>().AsSingle();
}
