/*
 * Binds the settings object it was given and the player data services, one shared instance of
 * each, into the dependency container.
 */
#include "playerdata/PlayerStorageInstaller.h"

#include "engine/di/Container.h"
#include "playerdata/CloudStorageCheats.h"
#include "playerdata/DefaultSaveBehaviour.h"
#include "playerdata/LegacySaveDataProvider.h"
#include "playerdata/PlayerDataStorageController.h"
#include "playerdata/SaveCorruptionReport.h"

void PlayerStorageInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInstance(settings);
  // Bound under its own type as well, because Register is declared on the class and does not
  // override an interface method.
  container.BindInterfacesAndSelfTo<SaveCorruptionReport>().AsSingle();
  container.BindInterfacesTo<DefaultSaveBehaviour>().AsSingle();
  container.BindInterfacesTo<PlayerDataStorageController>().AsSingle().NonLazy();
  container.BindInterfacesTo<LegacySaveDataProvider>().AsSingle();
  // Registers the cloud copy commands with the console of a development build.
  container.Bind<CloudStorageCheats>().AsSingle().NonLazy();
}
