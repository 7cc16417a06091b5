/*
 * Registers AccountIdProvider under its interfaces as one instance, built without waiting for a
 * first request.
 */
#include "platform/signin/PlatformInstaller.h"

#include "engine/di/Container.h"
#include "platform/signin/AccountIdProvider.h"
#include "platform/signin/IStoreAuthenticationController.h"

void PlatformInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<AccountIdProvider>().AsSingle().NonLazy();
}
