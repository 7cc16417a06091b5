/*
 * Binds the weekly calendar in two installers: one for the table's data provider and row codec,
 * the other for the screen's view, the controllers and the console commands. The controllers are
 * bound by their interfaces, so the rest of the game reaches them without naming the classes.
 */
#include "features/passes/calendar/CalendarBonusInstaller.h"

#include "config/IBinaryConfigCodec.h"
#include "config/IUniversalConditionsController.h"
#include "content/IDemandLoader.h"
#include "content/IRemoteAssetsManager.h"
#include "core/ITimeProvider.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "economy/rewards/IRewardController.h"
#include "economy/rewards/IRewardDisplayLists.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/di/Container.h"
#include "features/passes/calendar/CalendarBonusAutoShowController.h"
#include "features/passes/calendar/CalendarBonusBinaryCodec.h"
#include "features/passes/calendar/CalendarBonusCheats.h"
#include "features/passes/calendar/CalendarBonusScreenController.h"
#include "features/passes/calendar/WeekCalendarBonusController.h"
#include "features/passes/calendar/WeekCalendarBonusDataProvider.h"
#include "features/passes/calendar/ui/CalendarBonusScreenView.h"
#include "features/passes/calendar/ui/CalendarBonusViews.h"
#include "features/shop/IProductsManager.h"
#include "startup/foundation/IPlatformController.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/ViewBinding.h"
#include "ui/widgetslots/IWidgetSlotsController.h"

void CalendarBonusDataProviderInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<WeekCalendarBonusDataProvider>().AsSingle();
  // Bound under the general codec interface, so it is found as one of the config codecs and not by
  // its own class.
  container.Bind<IBinaryConfigCodec>().To<CalendarBonusBinaryCodec>().AsSingle();
}

void CalendarBonusInstaller::InstallBindings(engine::di::Container& container) {
  CalendarBonusViews::Register();
  container.BindInstance(ViewBinding::Of<CalendarBonusScreenView>(_calendarBonusScreenView.RuntimeKey));
  container.BindInterfacesTo<WeekCalendarBonusController>().AsSingle();
  container.BindInterfacesTo<CalendarBonusScreenController>().AsSingle();
  container.BindInterfacesTo<CalendarBonusAutoShowController>().AsSingle();
  // The constructor is what registers the commands, and nothing here asks for the object. NonLazy
  // has it built anyway; a binding that waited for a first request would leave the console without
  // them.
  container.Bind<CalendarBonusCheats>().To<CalendarBonusCheats>().AsSingle().NonLazy();
}
