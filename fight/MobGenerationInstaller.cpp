/*
 * Registers enemy gang generation in the dependency container. The helpers and the service are
 * bound through the interfaces they implement, while the six strategies are bound as concrete
 * classes, because the service's constructor asks for those exact types. A strategy the service
 * takes therefore needs its own binding here.
 */
#include "fight/MobGenerationInstaller.h"

#include "engine/di/Container.h"
#include "fight/MobCardFactory.h"
#include "fight/MobDromakProvider.h"
#include "fight/MobGenerationFacade.h"
#include "fight/MobGenerationService.h"
#include "fight/MobPowerSplitter.h"

void MobGenerationInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<MobDromakProvider>().AsSingle();
  container.BindInterfacesTo<MobPowerSplitter>().AsSingle();
  container.BindInterfacesTo<MobCardFactory>().AsSingle();
  container.BindInterfacesTo<MobGenerationFacade>().AsSingle();
  container.Bind<AttackMobStrategy>().AsSingle();
  container.Bind<DefenceMobStrategy>().AsSingle();
  container.Bind<BossfightMobStrategy>().AsSingle();
  container.Bind<ClaimMobStrategy>().AsSingle();
  container.Bind<RaidMobStrategy>().AsSingle();
  container.Bind<PvpMobStrategy>().AsSingle();
  container.BindInterfacesTo<MobGenerationService>().AsSingle();
}
