#include "features/shop/ShopNewInstaller.h"

#include "engine/di/Container.h"
#include "features/shop/NotEnoughPopupController.h"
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
#include "features/shop/ShopVisualSettingsProvider.h"
#include "sdk/store/PaymentChannel.h"

void ShopNewInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<ShopDataProvider>().AsSingle();
  container.BindInterfacesTo<RublesSectionModifier>().AsSingle();
  container.Decorate<IShopDataProvider>().With<ShopDataProviderSectionModificationDecorator>();
  container.Bind<IBinaryConfigCodec>().To<ShopBinaryCodec>().AsSingle();
  container.Bind<IShopVisualProvider>().To<ShopVisualSettingsProvider>().AsSingle();
  container.BindInterfacesTo<ShopLocalizationProvider>().AsSingle();
  container.BindInterfacesTo<NotEnoughPopupController>().AsSingle();
  container.BindInterfacesTo<ShopStorage>().AsSingle();
  container.BindInterfacesTo<ShopMigration_1_36_0>().AsSingle();
  container.BindInterfacesTo<ShopMigration_1_41_0>().AsSingle();
  container.BindInterfacesTo<ShopItemLimitsController>().AsSingle();
  container.BindInterfacesTo<ShopPurchaseController>().AsSingle();
  container.BindInterfacesTo<ProductsManager>().AsSingle();
  container.BindInterfacesTo<ShopPurchasesHandler>().AsSingle();
  // What the board's windows and the raids pay their game-currency prices through.
  container.BindInterfacesTo<PurchaseStrategy_GameCurrency>().AsSingle();
  container.Bind<PurshaseCheats>().AsSingle().NonLazy();
}
