#include "goals/dailies/DailiesInstaller.h"

#include "config/IRemoteConfigs.h"
#include "content/IDemandLoader.h"
#include "core/ILocalization.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/di/Container.h"
#include "features/passes/dromakpass/IDromakPassDataProvider.h"
#include "features/passes/dromakpass/IDromakPassSeasonDataProvider.h"
#include "goals/DailyLocalizationProvider.h"
#include "goals/dailies/DailiesCheats.h"
#include "goals/dailies/DailiesScreenController.h"
#include "goals/dailies/DailiesScreenView.h"
#include "goals/dailies/DailiesScreenViews.h"
#include "goals/dailies/DailyHandlers.h"
#include "goals/dailies/DailyMigrations.h"
#include "goals/dailies/DailyStorage.h"
#include "goals/dailies/DailyTimestampSanitizer.h"
#include "goals/dailies/DailysDataProvider.h"
#include "ui/IViewProvider.h"
#include "ui/ViewBinding.h"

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
  // The dailies screen's templates, for the catalogue's reference to resolve to, and its controller.
  DailiesScreenViews::Register();
  container.BindInstance(ViewBinding::Of<DailiesScreenView>(DailiesScreenViews::ScreenReference));
  container.BindInterfacesTo<DailiesScreenController>().AsSingle();
  // Registers the daily task commands with the console of a development build.
  container.Bind<DailiesCheats>().AsSingle().NonLazy();
}
