#include "startup/StartupInstaller.h"

#include "engine/di/Container.h"
#include "platform/IGeneralFlagsStorage.h"
#include "startup/StartupFlow.h"
#include "startup/StartupProcesses.h"
#include "startup/StartupWatchdog.h"
#include "ui/IPlayerStatsStorage.h"

// The stage guard and the two start-up reporters join these bindings when they land.
void StartupInstaller::InstallBindings(engine::di::Container& container) {
  container.Bind<IStartupWatchdog, StartupWatchdog>().To<StartupWatchdog>().AsSingle();
  container.Bind<StartupProcesses>().AsSingle();
  container.Bind<StartupFlow>().AsSingle();
}
