/*
 * Binds the statistics storage, the experience controller, the statistics migrations and the
 * session ticket counter as single instances.
 */
#include "player/PlayerStatsInstaller.h"

#include "engine/di/Container.h"
#include "player/PlayerExperienceController.h"
#include "player/PlayerStatsMigrations.h"
#include "player/PlayerStatsStorage.h"
#include "player/SessionTicketsCounter.h"

void PlayerStatsInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<PlayerStatsStorage>().AsSingle();
  container.BindInterfacesTo<PlayerExperienceController>().AsSingle();
  // The two steps build on each other: 1_36_0 fills Stats from the legacy save, 1_39_0 moves its
  // dates into DateStats.
  container.BindInterfacesTo<PlayerStatsMigration_1_36_0>().AsSingle();
  container.BindInterfacesTo<PlayerStatsMigration_1_39_0>().AsSingle();
  // The economy counts the session's tickets through it.
  container.BindInterfacesTo<SessionTicketsCounter>().AsSingle();
}
