#include "startup/StartupInstaller.h"

#include "engine/di/Container.h"
#include "platform/IGeneralFlagsStorage.h"
#include "core/IPlayerStatsStorage.h"
#include "startup/DistrictContentContext.h"
#include "startup/GameReadiness.h"
#include "startup/PlatformController.h"
#include "startup/QaTraceCheats.h"
#include "hud/dev/DevScreenCommands.h"
#include "hud/dev/DevScreenController.h"
#include "startup/QuestResourceValidationBoard.h"
#include "fight/IBossController.h"
#include "goals/quests/IQuestDataProvider.h"
#include "goals/quests/IQuestTriggerLocalizationController.h"
#include "goals/quests/QuestResourceValidation.h"
#include "playerdata/IPlayerDataStorageController.h"
#include "startup/foundation/GameConfigSO.h"
#include "startup/StartupAnalyticsReporter.h"
#include "startup/StartupCrashlyticsReporter.h"
#include "startup/StartupFlow.h"
#include "startup/foundation/StartupProcesses.h"
#include "startup/StartupStageGuard.h"
#include "startup/foundation/StartupWatchdog.h"

void StartupInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<StartupStageGuard>().AsSingle();
  container.Bind<IStartupWatchdog, StartupWatchdog>().To<StartupWatchdog>().AsSingle();
  // Created with the container, so that no stage or report of the boot goes unrecorded.
  container.BindInterfacesAndSelfTo<StartupCrashlyticsReporter>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<StartupAnalyticsReporter>().AsSingle().NonLazy();
  container.Bind<StartupProcesses>().AsSingle();
  container.Bind<StartupFlow, IStartupFlow>().To<StartupFlow>().AsSingle();
  container.Bind<IPlatformController>().To<PlatformController>().AsSingle();
  // What the play-time tracking waits for before its periodic saves.
  container.BindInterfacesTo<GameReadiness>().AsSingle();
  // What the district content services read of the game.
  container.BindInterfacesTo<DistrictContentContext>().AsSingle();
  // The QA trace's console commands.
  container.Bind<QaTraceCheats>().AsSingle().NonLazy();
  // The developer screen's commands (only a Dev or Stage build registers them).
  container.Bind<DevScreenCommands>().AsSingle().NonLazy();
  // The developer and district statistics screens (they open only in a Dev or Stage build).
  DevScreenController::Install(container);
  // The quest validation run of "q_check_all", over the running game.
  container.BindInterfacesTo<QuestResourceValidationBoard>().AsSingle();
  container.Bind<QuestResourceValidation>().AsSingle().NonLazy();
}
