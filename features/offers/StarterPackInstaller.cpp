/*
 * Binds one shared instance each of the starter pack controller, the controller that announces it
 * and the debug commands. Nothing runs here beyond the registrations; the objects reach each other
 * through the interfaces they are bound under.
 */
#include "features/offers/StarterPackInstaller.h"

#include "config/IMiscInfoDataProvider.h"
#include "config/IUniversalConditionsController.h"
#include "content/IDemandLoader.h"
#include "core/ITimeProvider.h"
#include "engine/di/Container.h"
#include "features/offers/IOfferLootboxUIController.h"
#include "features/offers/IOffersDataProvider.h"
#include "features/offers/IOffersStateStorage.h"
#include "features/offers/ISpecialOfferDataProvider.h"
#include "features/offers/ISpecialOffersStorage.h"
#include "features/offers/SpecialOffersCheats.h"
#include "features/offers/StarterPackAutoShowController.h"
#include "features/offers/StarterPackController.h"
#include "startup/foundation/GameConfigSO.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/widgetslots/IWidgetSlotsController.h"

void StarterPackInstaller::InstallBindings(engine::di::Container& container) {
  // A single instance stands behind all its interfaces, so start-up, purchase handling and
  // disposal act on the same offer state. NonLazy asks for it without waiting for a consumer.
  container.BindInterfacesTo<StarterPackController>().AsSingle().NonLazy();
  container.BindInterfacesTo<StarterPackAutoShowController>().AsSingle();
  // The commands register only in a Dev or Stage build with a console.
  container.Bind<SpecialOffersCheats>().To<SpecialOffersCheats>().AsSingle().NonLazy();
}
