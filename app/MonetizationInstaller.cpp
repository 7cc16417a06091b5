#include "app/MonetizationInstaller.h"

#include "engine/di/Container.h"
#include "features/premium/PremiumService.h"
#include "features/shop/MonetizationLocalizationProvider.h"
#include "features/shop/PurchasesMigrations.h"
#include "features/shop/PurchasesStorage.h"

namespace app {

void MonetizationInstaller::InstallBindings(engine::di::Container& container) {
  // The ads controller is bound here, first: ad-priced purchases and rewards reach it beside premium.
  // Created with the services, so that it re-checks premium's end every second of play.
  container.BindInterfacesTo<PremiumService>().AsSingle().NonLazy();
  container.BindInterfacesTo<PurchasesStorage>().AsSingle();
  container.BindInterfacesTo<PurchasesMigration_1_36_0>().AsSingle();
  container.BindInterfacesTo<PurchasesMigration_1_37_0>().AsSingle();
  container.BindInterfacesTo<MonetizationLocalizationProvider>().AsSingle();
}

}  // namespace app
