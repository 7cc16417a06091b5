/*
 * Binds the play-time controller, the lifecycle controller, the storage and both play-time
 * migrations as single instances behind their interfaces. The controller also needs
 * IPlayerStatsStorage and IGameReadiness, which must be bound separately.
 */
#include "player/PlayerTimeTrackingInstaller.h"

#include "engine/di/Container.h"
#include "player/AppTimeTrackingLifecycleController.h"
#include "player/PlayerStatsMigrations.h"
#include "player/PlayerTimeTrackingController.h"
#include "player/PlayerTimeTrackingStorage.h"

void PlayerTimeTrackingInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<PlayerTimeTrackingController>().AsSingle();
  container.BindInterfacesTo<AppTimeTrackingLifecycleController>().AsSingle();
  container.BindInterfacesTo<PlayerTimeTrackingStorage>().AsSingle();
  container.BindInterfacesTo<PlayerTimeTrackingMigration_1_36_0>().AsSingle();
  container.BindInterfacesTo<PlayerTimeTrackingMigration_1_39_0>().AsSingle();
}
