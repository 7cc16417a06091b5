#include "goals/dailies/DailiesInstaller.h"

#include "config/IRemoteConfigs.h"
#include "core/ILocalization.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/di/Container.h"
#include "features/passes/dromakpass/IDromakPassDataProvider.h"
#include "features/passes/dromakpass/IDromakPassSeasonDataProvider.h"
#include "goals/DailyLocalizationProvider.h"
#include "goals/dailies/DailyHandlers.h"
#include "goals/dailies/DailyMigrations.h"
#include "goals/dailies/DailyStorage.h"
#include "goals/dailies/DailyTimestampSanitizer.h"
#include "goals/dailies/DailysDataProvider.h"

void DailiesInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<DailysDataProvider>().AsSingle();
  // The manager maps the handlers by period in this order: Common, Weekly, Seasonal.
  container.BindInterfacesTo<CommonDailyHandler>().AsSingle();
  container.BindInterfacesTo<WeeklyDailyHandler>().AsSingle();
  container.BindInterfacesTo<SeasonalDailyHandler>().AsSingle();
  container.BindInterfacesTo<DailyLocalizationProvider>().AsSingle().NonLazy();
  container.BindInterfacesTo<DailyStorage>().AsSingle();
  container.BindInterfacesTo<DailyMigration_1_36_0>().AsSingle();
  container.BindInterfacesTo<DailyMigration_1_38_0>().AsSingle();
  container.Bind<IFutureTimestampSanitizer>().To<DailyTimestampSanitizer>().AsSingle();
}
