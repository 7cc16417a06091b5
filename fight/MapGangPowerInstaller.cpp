/*
 * Binds the limits provider as one shared instance behind its interfaces, next to the codec and
 * the cheats.
 */
#include "fight/MapGangPowerInstaller.h"

#include "engine/di/Container.h"
#include "fight/FightBinaryCodecs.h"
#include "fight/MapGangPowerCheats.h"
#include "fight/MapGangPowerDataProvider.h"

void MapGangPowerInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<MapGangPowerDataProvider>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<MapGangPowerBinaryCodec>().AsSingle();
  // Built eagerly because the constructor is what registers the console commands.
  container.Bind<MapGangPowerCheats>().AsSingle().NonLazy();
}
