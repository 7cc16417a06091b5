#include "features/premium/PremiumPackInstaller.h"

#include "engine/di/Container.h"
#include "features/premium/PremiumBinaryCodec.h"
#include "features/premium/PremiumDataProvider.h"
#include "features/premium/PremiumLocalizationProvider.h"
#include "features/premium/PremiumSkuCatalog.h"
#include "features/premium/PremiumSubscriptionSource.h"
#include "sdk/store/PaymentChannel.h"

void PremiumPackInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<PremiumSkuCatalog>().AsSingle();
  container.BindInterfacesTo<PremiumDataProvider>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<PremiumBinaryCodec>().AsSingle();
  container.BindInterfacesTo<PremiumLocalizationProvider>().AsSingle();
  // The subscription the analytics report for a premium player.
  container.BindInterfacesTo<PremiumSubscriptionSource>().AsSingle();
}
