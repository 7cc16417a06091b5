#include "fight/BossInstaller.h"

#include "engine/di/Container.h"
#include "fight/BossController.h"
#include "fight/BossDataProvider.h"
#include "fight/BossfightScreenController.h"
#include "fight/FightBinaryCodecs.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"

void BossInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<BossDataProvider>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<BossBinaryCodec>().AsSingle();
  container.BindInterfacesTo<BossController>().AsSingle();
  container.BindInterfacesTo<BossfightScreenController>().AsSingle();
}
