#include "platform/HardUpdateInstaller.h"

#include "engine/di/Container.h"
#include "platform/HardUpdateChecker.h"
#include "platform/HardUpdateControllers.h"

void HardUpdateInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<HardUpdateChecker>().AsSingle();
  container.BindInterfacesTo<GooglePlayHardUpdateController>().AsSingle();
}
