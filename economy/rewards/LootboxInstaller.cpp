#include "economy/rewards/LootboxInstaller.h"

#include "economy/rewards/LootboxBinaryCodec.h"
#include "economy/rewards/LootboxDataProvider.h"
#include "engine/di/Container.h"

void LootboxInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<LootboxDataProvider>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<LootboxBinaryCodec>().AsSingle();
}
