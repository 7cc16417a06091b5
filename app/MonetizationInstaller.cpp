#include "app/MonetizationInstaller.h"

#include "engine/di/Container.h"
#include "features/premium/PremiumActivityTicker.h"
#include "features/premium/PremiumService.h"
#include "features/shop/MonetizationLocalizationProvider.h"
#include "features/shop/PurchasesMigrations.h"
#include "features/shop/PurchasesStorage.h"

namespace app {

void MonetizationInstaller::InstallBindings(engine::di::Container& container) {
  // The ads controller (AdManagerAdsController) is bound here, ahead of premium: ad-priced purchases and
  // rewarded actions ask both.
  container.BindInterfacesTo<PremiumService>().AsSingle().NonLazy();
  container.BindInterfacesTo<PremiumActivityTicker>().AsSingle();
  container.BindInterfacesTo<PurchasesStorage>().AsSingle();
  container.BindInterfacesTo<PurchasesMigration_1_36_0>().AsSingle();
  container.BindInterfacesTo<PurchasesMigration_1_37_0>().AsSingle();
  container.BindInterfacesTo<MonetizationLocalizationProvider>().AsSingle();
}

}  // namespace app
