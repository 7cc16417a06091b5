#include "features/ads/AdRewardsInstaller.h"

#include "engine/di/Container.h"
#include "features/ads/AdBehaviourFactory.h"
#include "features/ads/AdCheats.h"
#include "features/ads/AdPermissionCheats.h"
#include "features/ads/AdPermissionController.h"
#include "features/ads/AdRewardController.h"
#include "features/ads/AdRewardSettingsBinaryCodec.h"
#include "features/ads/AdRewardsMigration_1_36_0.h"
#include "features/ads/AdRewardsStorage.h"
#include "features/ads/MediationDebugCheats.h"
#include "features/ads/RewardAdSettingsProvider.h"
#include "features/ads/RewardMultiplierController.h"
#include "features/ads/SimulatedAdPanel.h"
#include "sdk/ads/FirstMediationSdk.h"

void AdRewardsInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<RewardAdSettingsProvider>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<AdRewardSettingsBinaryCodec>().AsSingle();
  container.BindInterfacesTo<AdPermissionController>().AsSingle();
  // The fight restart's effect is made afresh for each watched ad.
  container.Bind<IAdBehaviourFactory>()
      .FromMethod([](engine::di::Container& c) {
        return std::make_shared<AdBehaviourFactory>([&c] { return c.TryResolve<ICustomAdRewardBehaviour>(); });
      })
      .AsSingle();
  container.BindInterfacesTo<RewardMultiplierController>().AsSingle();
  container.BindInterfacesTo<AdRewardController>().AsSingle();
  container.BindInterfacesTo<AdRewardsStorage>().AsSingle();
  container.BindInterfacesTo<AdRewardsMigration_1_36_0>().AsSingle();
  container.Bind<AdCheats>().AsSingle().NonLazy();
  // In a development build, the budgets' and the mediation debugger's console commands.
  container.Bind<AdPermissionCheats>().AsSingle().NonLazy();
  container.Bind<MediationDebugCheats>().AsSingle().NonLazy();
  // In a window, a simulated ad shows its panel while it runs.
  container.BindInterfacesAndSelfTo<SimulatedAdPanel>().AsSingle().NonLazy();
}
