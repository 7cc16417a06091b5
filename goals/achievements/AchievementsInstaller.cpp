#include "goals/achievements/AchievementsInstaller.h"

#include "config/IRemoteConfigs.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/di/Container.h"
#include "goals/achievements/AchievementBinaryCodec.h"
#include "goals/achievements/AchievementCheats.h"
#include "goals/achievements/AchievementManager.h"
#include "goals/achievements/AchievementsDataProvider.h"
#include "goals/achievements/AchievementsMigration.h"
#include "goals/achievements/AchievementsStorage.h"

void AchievementsInstaller::InstallBindings(engine::di::Container& container) {
  container.Bind<IBinaryConfigCodec>().To<AchievementBinaryCodec>().AsSingle();
  container.BindInterfacesTo<AchievementsDataProvider>().AsSingle();
  container.BindInterfacesTo<AchievementsStorage>().AsSingle();
  container.BindInterfacesTo<AchievementsMigration::AchievementsMigration_1_36_0>().AsSingle();
  // The scene's running achievements, read from the manager in use.
  container.BindInterfacesTo<LiveAchievements>().AsSingle();
  container.Bind<AchievementCheats>().AsSingle().NonLazy();
}
