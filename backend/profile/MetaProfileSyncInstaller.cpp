/*
 * Registers one shared state and one shared analytics object for the controller's constructor.
 */
#include "backend/profile/MetaProfileSyncInstaller.h"

#include "backend/profile/MetaProfileSyncController.h"
#include "engine/di/Container.h"

void MetaProfileSyncInstaller::InstallBindings(engine::di::Container& container) {
  container.Bind<MetaProfileLocalState>().AsSingle();
  container.Bind<MetaProfileAnalytics>().AsSingle();
  // NonLazy builds it without waiting for a consumer.
  container.BindInterfacesTo<MetaProfileSyncController>().AsSingle().NonLazy();
}
