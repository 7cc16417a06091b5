#include "features/minigames/MinigameInstaller.h"

#include "engine/di/Container.h"
#include "features/minigames/MiniGamesBinaryCodec.h"
#include "features/minigames/MinigameDataProvider.h"

void MinigameInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<MinigameDataProvider>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<MiniGamesBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<MiniGamesMapSpawnBinaryCodec>().AsSingle();
}
