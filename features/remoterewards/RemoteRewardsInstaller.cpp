#include "features/remoterewards/RemoteRewardsInstaller.h"

#include "engine/di/Container.h"
#include "features/remoterewards/BackendRewardsSyncController.h"
#include "features/remoterewards/RemoteRewardsController.h"

void RemoteRewardsInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<RemoteRewardsController>().AsSingle();
  container.BindInterfacesTo<BackendRewardsSyncController>().AsSingle();
}
