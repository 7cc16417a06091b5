/*
 * Binds the dependency check as one instance, so its users share one State.
 */
#include "platform/CloudSdkInstaller.h"

#include "engine/di/Container.h"
#include "platform/CloudSdkInitializer.h"

void CloudSdkInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<CloudSdkInitializer>().AsSingle();
}
