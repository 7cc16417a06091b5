/*
 * Registers the shop's views, services, save migrations and purchase handling with the dependency
 * container. Views are tied to content keys taken from the installer's fields, and most classes
 * are bound to the interfaces they declare as single shared instances. The catalogue is
 * additionally wrapped by a decorator. Bindings marked NonLazy are created at start instead of
 * waiting for a first request.
 */
#include "features/shop/ShopNewInstaller.h"

#include "board/IBoardHud.h"
#include "config/IUniversalConditionsController.h"
#include "content/IRemoteAssetsManager.h"
#include "core/ITimeProvider.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/di/Container.h"
#include "features/offers/IOfferInteractionsStorage.h"
#include "features/offers/IOffersStateStorage.h"
#include "features/shop/IPremiumPackController.h"
#include "features/shop/OfferCustomInfoProvider.h"
#include "features/shop/OfferDateManagementController.h"
#include "features/shop/ShopAdditionalOffersController.h"
#include "features/shop/ShopHudState.h"
#include "features/shop/ShopUiController.h"
#include "features/shop/ui/ShopScreenView.h"
#include "features/shop/ui/ShopViews.h"
#include "features/shop/NotEnoughPopupController.h"
#include "features/shop/ShopLootboxUIController.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "features/shop/ui/NotEnoughPopupView.h"
#include "features/shop/ui/ShopLootboxView.h"
#include "features/shop/ProductsManager.h"
#include "features/shop/PurchaseStrategy_GameCurrency.h"
#include "features/shop/PurshaseCheats.h"
#include "features/shop/RublesSectionModifier.h"
#include "features/shop/ShopBinaryCodec.h"
#include "features/shop/ShopDataProvider.h"
#include "features/shop/ShopDataProviderSectionModificationDecorator.h"
#include "features/shop/ShopLocalizationProvider.h"
#include "features/shop/ShopItemLimitsController.h"
#include "features/shop/ShopMigrations.h"
#include "features/shop/ShopPurchaseController.h"
#include "features/shop/ShopPurchasesHandler.h"
#include "features/shop/ShopStorage.h"
#include "features/shop/XsollaStorage.h"
#include "features/shop/ShopVisualSettingsProvider.h"
#include "player/IGameReadiness.h"
#include "sdk/store/PaymentChannel.h"
#include "ui/IViewProvider.h"
#include "features/shop/StorePurchaseConfirmation.h"
#include "ui/ViewBinding.h"

void ShopNewInstaller::InstallBindings(engine::di::Container& container) {
  ShopViews::Register();
  // Ties a view type to the key of its template, which is how ShopLootboxUIController can ask the
  // view provider for ShopLootboxView by type alone.
  container.BindInstance(ViewBinding::Of<ShopScreenView>(_shopScreenView.RuntimeKey));
  container.BindInstance(ViewBinding::Of<NotEnoughPopupView>(_notEnoughPopupView.RuntimeKey));
  container.BindInstance(ViewBinding::Of<ShopLootboxView>(_shopLootboxViewAssetReference.RuntimeKey));
  // One object serves all the interfaces a class lists. ShopLootboxUIController relies on this:
  // the view loaded through IInitializable must be the one a later show uses.
  container.BindInterfacesTo<ShopDataProvider>().AsSingle();
  container.BindInterfacesTo<RublesSectionModifier>().AsSingle();
  // Code that asks for IShopDataProvider, such as ShopItemLimitsController, gets the decorator
  // around ShopDataProvider. Without this line it would get the undecorated catalogue.
  container.Decorate<IShopDataProvider>().With<ShopDataProviderSectionModificationDecorator>();
  container.Bind<IBinaryConfigCodec>().To<ShopBinaryCodec>().AsSingle();
  // The settings reference is passed as an explicit argument, since it comes from this installer's
  // field and not from a binding.
  container.BindInterfacesTo<ShopVisualSettingsProvider>().AsSingle().WithArguments(_shopVisualSettings);
  container.BindInterfacesTo<OfferCustomInfoProvider>().AsSingle();
  container.BindInterfacesTo<ShopUiController>().AsSingle();
  container.BindInterfacesTo<ShopLocalizationProvider>().AsSingle();
  container.BindInterfacesTo<NotEnoughPopupController>().AsSingle();
  // Made at start, so that its view is loaded once the game is ready, before the first request.
  container.BindInterfacesTo<ShopLootboxUIController>().AsSingle().NonLazy();
  container.BindInterfacesTo<ShopPurchaseController>().AsSingle();
  container.BindInterfacesTo<ShopItemLimitsController>().AsSingle();
  container.BindInterfacesTo<OfferDateManagementController>().AsSingle();
  container.Bind<IShopAdditionalOffersController>().To<ShopAdditionalOffersController>().AsSingle();
  container.BindInterfacesTo<ShopStorage>().AsSingle();
  // The web-store save of older versions, read for the migration below.
  container.BindInterfacesTo<XsollaStorage>().AsSingle();
  // The two migrations are bound under different interfaces: 1.36.0 is a legacy import that
  // receives the old save, while 1.41.0 receives the storage provider so it can read the web-store
  // model. Each states its target version through ToVersion.
  container.BindInterfacesTo<ShopMigration_1_36_0>().AsSingle();
  container.BindInterfacesTo<ShopMigration_1_41_0>().AsSingle();
  // What the shop screen sets of the HUD and reads of the squad.
  container.BindInterfacesTo<ShopHudState>().AsSingle();
  container.BindInterfacesTo<ProductsManager>().AsSingle();
  // In a window, a developer build asks before the simulated store takes a payment.
  container.BindInterfacesAndSelfTo<StorePurchaseConfirmation>().AsSingle().NonLazy();
  container.BindInterfacesTo<ShopPurchasesHandler>().AsSingle();
  // What the board's windows and the raids pay their game-currency prices through.
  container.BindInterfacesTo<PurchaseStrategy_GameCurrency>().AsSingle();
  // Bound under its own type and made at start, so it exists even if no other class asks for it.
  container.Bind<PurshaseCheats>().AsSingle().NonLazy();
}
