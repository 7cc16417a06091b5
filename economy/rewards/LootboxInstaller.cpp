#include "economy/rewards/LootboxInstaller.h"

#include "economy/presentation/RewardContainerRenderer.h"
#include "economy/rewards/ItemBehaviourFactory.h"
#include "economy/rewards/LootboxBinaryCodec.h"
#include "economy/rewards/LootboxController.h"
#include "economy/rewards/LootboxDataProvider.h"
#include "economy/rewards/RandomDromakRewardController.h"
#include "economy/rewards/RewardController.h"
#include "engine/di/Container.h"

void LootboxInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<LootboxDataProvider>().AsSingle();
  container.BindInterfacesTo<LootboxController>().AsSingle();
  // Made when the container is built.
  container.BindInterfacesTo<ItemBehaviourFactory>().AsSingle().NonLazy();
  container.BindInterfacesTo<RewardController>().AsSingle().NonLazy();
  container.BindInterfacesTo<RandomDromakRewardController>().AsSingle().NonLazy();
  container.BindInterfacesTo<RandomDromakShardsRewardController>().AsSingle().NonLazy();
  container.Bind<IBinaryConfigCodec>().To<LootboxBinaryCodec>().AsSingle();
  // Made on first use.
  container.Bind<IRewardContainerRenderer>().To<RewardContainerRenderer>().AsSingle();
}
