#include "features/premium/PremiumPackInstaller.h"

#include "engine/di/Container.h"
#include "features/premium/PremiumBinaryCodec.h"
#include "features/premium/PremiumDataProvider.h"
#include "features/premium/PremiumLocalizationProvider.h"
#include "features/premium/PremiumPackAutoShowController.h"
#include "features/premium/PremiumPackController.h"
#include "features/premium/PremiumSkuCatalog.h"
#include "features/premium/PremiumSubscriptionSource.h"
#include "features/premium/ui/PremiumPackPopUpView.h"
#include "features/premium/ui/PremiumPackViews.h"
#include "sdk/store/PaymentChannel.h"
#include "ui/ViewBinding.h"

void PremiumPackInstaller::InstallBindings(engine::di::Container& container) {
  PremiumPackViews::Register();
  container.BindInstance(ViewBinding::Of<PremiumPackPopUpView>(premiumPackPopUpViewAssetReference.RuntimeKey));
  container.BindInterfacesTo<PremiumSkuCatalog>().AsSingle();
  container.BindInterfacesTo<PremiumDataProvider>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<PremiumBinaryCodec>().AsSingle();
  container.BindInterfacesTo<PremiumLocalizationProvider>().AsSingle();
  container.BindInterfacesTo<PremiumPackController>().AsSingle().NonLazy();
  container.BindInterfacesTo<PremiumPackAutoShowController>().AsSingle();
  // The subscription the analytics report for a premium player.
  container.BindInterfacesTo<PremiumSubscriptionSource>().AsSingle();
}
