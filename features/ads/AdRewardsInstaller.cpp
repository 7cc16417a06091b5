#include "features/ads/AdRewardsInstaller.h"

#include "engine/di/Container.h"
#include "features/ads/AdPermissionController.h"
#include "features/ads/AdRewardSettingsBinaryCodec.h"
#include "features/ads/AdRewardsMigration_1_36_0.h"
#include "features/ads/AdRewardsStorage.h"
#include "features/ads/RewardAdSettingsProvider.h"

void AdRewardsInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<RewardAdSettingsProvider>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<AdRewardSettingsBinaryCodec>().AsSingle();
  container.BindInterfacesTo<AdRewardsStorage>().AsSingle();
  container.BindInterfacesTo<AdRewardsMigration_1_36_0>().AsSingle();
  container.BindInterfacesTo<AdPermissionController>().AsSingle();
}
