/*
 * Binds the classes of the authority feature, each as a single shared instance.
 */
#include "player/AuthorityInstaller.h"

#include "engine/di/Container.h"
#include "player/AuthorityBinaryCodec.h"
#include "player/AuthorityController.h"
#include "player/AuthorityDataProvider.h"
#include "player/AuthorityMigration_1_36_0.h"
#include "player/AuthorityStorage.h"

void AuthorityInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<AuthorityDataProvider>().AsSingle();
  container.BindInterfacesTo<AuthorityController>().AsSingle();
  // One instance matters here: the controller's writes and the loaded save must meet in the same
  // model.
  container.BindInterfacesTo<AuthorityStorage>().AsSingle();
  container.BindInterfacesTo<AuthorityMigration_1_36_0>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<AuthorityBinaryCodec>().AsSingle();
}
