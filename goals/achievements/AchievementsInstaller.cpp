#include "goals/achievements/AchievementsInstaller.h"

#include "config/IRemoteConfigs.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/di/Container.h"
#include "goals/achievements/AchievementBinaryCodec.h"
#include "goals/achievements/AchievementsDataProvider.h"
#include "goals/achievements/AchievementsMigration.h"
#include "goals/achievements/AchievementsStorage.h"

void AchievementsInstaller::InstallBindings(engine::di::Container& container) {
  container.Bind<IBinaryConfigCodec>().To<AchievementBinaryCodec>().AsSingle();
  container.BindInterfacesTo<AchievementsDataProvider>().AsSingle();
  container.BindInterfacesTo<AchievementsStorage>().AsSingle();
  container.BindInterfacesTo<AchievementsMigration::AchievementsMigration_1_36_0>().AsSingle();
}
