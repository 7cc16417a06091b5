/*
 * Registers the default haptics controller under its interface, bound as a single instance.
 */
#include "platform/services/HapticsInstaller.h"

#include "engine/di/Container.h"
#include "platform/services/DefaultHapticsController.h"

void HapticsInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<DefaultHapticsController>().AsSingle();
}
