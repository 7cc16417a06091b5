/*
 * Registers the services behind ads, premium and purchase records in the container, each as a
 * single shared instance. The ad network settings are the exception: they are read from the SDK
 * settings while the bindings are made, so those must be available by then.
 */
#include "app/MonetizationInstaller.h"

#include "engine/di/Container.h"
#include "features/ads/AdManager.h"
#include "features/ads/AdManagerAdsController.h"
#include "features/ads/MaxAdsSettings.h"
#include "features/ads/PurchaseStrategy_Ads.h"
#include "features/premium/PremiumActivityTicker.h"
#include "features/premium/PremiumService.h"
#include "features/shop/MonetizationLocalizationProvider.h"
#include "features/shop/PurchasesMigrations.h"
#include "features/shop/PurchasesStorage.h"
#include "sdk/core/SdkSettings.h"

namespace app {

void MonetizationInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<MonetizationLocalizationProvider>().AsSingle();
  // NonLazy has the service built along with the container, even if nothing asks for it.
  container.BindInterfacesTo<PremiumService>().AsSingle().NonLazy();
  // The second ad network's settings let the ad manager choose its network.
  container.BindInstance(Monetization::Ads::SecondaryAdsRuntimeSettings::FromSettings(*sdk::SdkSettings::Current()));
  container.Bind<IAdManager>().To<Monetization::Ads::AdManager>().AsSingle();
  // An optional dependency on IAdsController, such as the one MediationInfoAdapter declares, is
  // filled by this binding.
  container.Bind<IAdsController>().To<Monetization::Ads::AdManagerAdsController>().AsSingle();
  // How the purchase routing sells ad-priced items.
  container.BindInterfacesTo<PurchaseStrategy_Ads>().AsSingle();
  container.BindInterfacesTo<PremiumActivityTicker>().AsSingle();
  container.BindInterfacesTo<PurchasesStorage>().AsSingle();
  // The two migrations are separate bindings, so one can be removed without touching the other.
  container.BindInterfacesTo<PurchasesMigration_1_36_0>().AsSingle();
  container.BindInterfacesTo<PurchasesMigration_1_37_0>().AsSingle();
}

}  // namespace app
