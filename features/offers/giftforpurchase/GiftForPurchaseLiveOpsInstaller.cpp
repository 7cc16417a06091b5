/*
 * Registers everything the first-purchase gift needs: view templates, view bindings, the row
 * codec, the configured data, the save and the controller. The controller obtains its widget and
 * window by view type through the view provider, and reads the data and the save through their
 * interfaces.
 */
#include "features/offers/giftforpurchase/GiftForPurchaseLiveOpsInstaller.h"

#include "config/IBinaryConfigCodec.h"
#include "config/IRemoteConfigs.h"
#include "config/IUniversalConditionsController.h"
#include "content/IDemandLoader.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "economy/rewards/IRewardController.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "features/offers/IGiftForPurchaseEventDataProvider.h"
#include "features/offers/IGiftForPurchaseEventStorage.h"
#include "core/IOfferFinanceConditionsStorage.h"
#include "features/shop/IShopUiController.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/widgetslots/IWidgetSlotsController.h"
#include "engine/di/Container.h"
#include "engine/scene/Template.h"
#include "features/offers/giftforpurchase/GiftForPurchaseEventBinaryCodec.h"
#include "features/offers/giftforpurchase/GiftForPurchaseEventDataProvider.h"
#include "features/offers/giftforpurchase/GiftForPurchaseEventStorage.h"
#include "features/offers/giftforpurchase/GiftForPurchaseEventWindowView.h"
#include "features/offers/giftforpurchase/GiftForPurchaseLiveOpsWidgetController.h"
#include "features/offers/giftforpurchase/GiftForPurchaseLiveOpsWidgetView.h"
#include "ui/ViewBinding.h"

void GiftForPurchaseLiveOpsInstaller::InstallBindings(engine::di::Container& container) {
  // Each view is registered twice over: its template under TemplateName here, and its type under
  // ContentKey in the bindings below.
  engine::Templates::Register(GiftForPurchaseLiveOpsWidgetView::TemplateName,
                              GiftForPurchaseLiveOpsWidgetView::MakeTemplate());
  engine::Templates::Register(GiftForPurchaseEventWindowView::TemplateName,
                              GiftForPurchaseEventWindowView::MakeTemplate());
  container.BindInstance(ViewBinding::Of<GiftForPurchaseLiveOpsWidgetView>(GiftForPurchaseLiveOpsWidgetView::ContentKey));
  container.BindInstance(ViewBinding::Of<GiftForPurchaseEventWindowView>(GiftForPurchaseEventWindowView::ContentKey));
  container.Bind<IBinaryConfigCodec>().To<GiftForPurchaseEventBinaryCodec>().AsSingle();
  // One instance must serve both interfaces: the one whose InitializeConfig stores the row is the
  // one the controller asks for Data.
  container.BindInterfacesTo<GiftForPurchaseEventDataProvider>().AsSingle();
  // Shared for the same reason: the flag the controller sets has to sit in the storage that is
  // loaded and saved as player data.
  container.BindInterfacesTo<GiftForPurchaseEventStorage>().AsSingle();
  // Unlike the bindings above, this one can also be resolved by its own class.
  container.BindInterfacesAndSelfTo<GiftForPurchaseLiveOpsWidgetController>().AsSingle();
}
