#include "platform/HardUpdateInstaller.h"

#include "engine/di/Container.h"
#include "platform/HardUpdateCheats.h"
#include "platform/HardUpdateChecker.h"
#include "platform/HardUpdateControllers.h"

void HardUpdateInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<HardUpdateChecker>().AsSingle();
  container.BindInterfacesTo<GooglePlayHardUpdateController>().AsSingle();
  // Registers the forced-update command with the console of a development build.
  container.Bind<HardUpdateCheats>().AsSingle().NonLazy();
}
