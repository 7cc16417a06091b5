/*
 * Registers the achievements' services with the container, each as a single instance. Most are
 * bound through the `Interfaces` list that their class declares, so one object answers for several
 * interfaces.
 */
#include "goals/achievements/AchievementsInstaller.h"

#include "config/IRemoteConfigs.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/di/Container.h"
#include "goals/achievements/AchievementBinaryCodec.h"
#include "goals/achievements/AchievementCheats.h"
#include "goals/achievements/AchievementManager.h"
#include "goals/achievements/AchievementScreenController.h"
#include "goals/achievements/AchievementsDataProvider.h"
#include "goals/achievements/AchievementsLocalizationProvider.h"
#include "goals/achievements/AchievementsMigration.h"
#include "goals/achievements/AchievementsStorage.h"
#include "goals/quests/AchievementScreenView.h"
#include "goals/quests/QuestViews.h"
#include "ui/ViewBinding.h"

void AchievementsInstaller::InstallBindings(engine::di::Container& container) {
  // The details screen: its view from the achievement feature's content, opened by its controller.
  container.BindInstance(ViewBinding::Of<AchievementScreenView>(QuestViews::AchievementScreenReference));
  // Must be single: the code that opens the screen and the listeners of `OnEvent` have to meet on
  // the same controller.
  container.BindInterfacesTo<AchievementScreenController>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<AchievementBinaryCodec>().AsSingle();
  // The instance initialized as `IConfigRequiredInitializer` is also the one that answers
  // look-ups, so the index it fills is the index they read.
  container.BindInterfacesTo<AchievementsDataProvider>().AsSingle();
  container.BindInterfacesTo<AchievementsLocalizationProvider>().AsSingle();
  // A second instance would hold its own model and look-up, apart from the saved one.
  container.BindInterfacesTo<AchievementsStorage>().AsSingle();
  container.BindInterfacesTo<AchievementsMigration::AchievementsMigration_1_36_0>().AsSingle();
  // The scene's running achievements, read from the manager in use.
  container.BindInterfacesTo<LiveAchievements>().AsSingle();
  container.Bind<AchievementCheats>().AsSingle().NonLazy();
}
