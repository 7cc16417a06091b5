/*
 * Registers the premium pack's popup view and the classes behind it in the dependency container,
 * so that other code reaches them through interfaces. The bindings are single, so whoever asks for
 * a class shares one object and its state. Two of them are also marked non-lazy, which has them
 * created without waiting for a first request.
 */
#include "features/premium/PremiumPackInstaller.h"

#include "config/IMiscInfoDataProvider.h"
#include "content/IDemandLoader.h"
#include "core/IGameTime.h"
#include "engine/di/Container.h"
#include "features/offers/IOffersStateStorage.h"
#include "features/offers/ISpecialOfferDataProvider.h"
#include "features/offers/ISpecialOffersStorage.h"
#include "features/premium/IPremiumSkuCatalog.h"
#include "features/premium/PremiumAdminGrant.h"
#include "features/premium/PremiumCheats.h"
#include "features/premium/PremiumBinaryCodec.h"
#include "features/premium/PremiumDataProvider.h"
#include "features/premium/PremiumLocalizationProvider.h"
#include "features/premium/PremiumPackAutoShowController.h"
#include "features/premium/PremiumPackController.h"
#include "features/premium/PremiumSkuCatalog.h"
#include "features/premium/PremiumSubscriptionSource.h"
#include "features/premium/ui/PremiumPackPopUpView.h"
#include "features/premium/ui/PremiumPackViews.h"
#include "features/shop/IPremiumDataProvider.h"
#include "features/shop/IPremiumService.h"
#include "features/shop/IProductsManager.h"
#include "features/shop/IShopAdditionalOffersController.h"
#include "sdk/store/PaymentChannel.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/ViewBinding.h"
#include "ui/screens/IProfileScreenController.h"
#include "ui/widgetslots/IWidgetSlotsController.h"

void PremiumPackInstaller::InstallBindings(engine::di::Container& container) {
  PremiumPackViews::Register();
  // Ties the view type to the content key held in the installer's asset reference, so changing
  // that reference changes the template without touching this method.
  container.BindInstance(ViewBinding::Of<PremiumPackPopUpView>(premiumPackPopUpViewAssetReference.RuntimeKey));
  container.BindInterfacesTo<PremiumSkuCatalog>().AsSingle();
  container.BindInterfacesTo<PremiumDataProvider>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<PremiumBinaryCodec>().AsSingle();
  container.BindInterfacesTo<PremiumLocalizationProvider>().AsSingle();
  // One object stands behind the pack's interfaces: a purchase arriving through
  // IPurchaseResultHandler meets the same offer state that IPremiumPackController reports.
  container.BindInterfacesTo<PremiumPackController>().AsSingle().NonLazy();
  container.BindInterfacesTo<PremiumPackAutoShowController>().AsSingle();
  // Premium the backend gives as a gift.
  container.BindInterfacesTo<PremiumAdminGrant>().AsSingle();
  // Bound under its own type, so it is requested as PremiumCheats and not through an interface.
  container.Bind<PremiumCheats>().To<PremiumCheats>().AsSingle().NonLazy();
  // The subscription the analytics report for a premium player.
  container.BindInterfacesTo<PremiumSubscriptionSource>().AsSingle();
}
