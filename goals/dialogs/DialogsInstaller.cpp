/*
 * Binds the rows' provider, the controller and the binary codec as single instances, the first two
 * under the interfaces their classes list.
 */
#include "goals/dialogs/DialogsInstaller.h"

#include "engine/di/Container.h"
#include "goals/dialogs/DialogsBinaryCodec.h"
#include "goals/dialogs/DialogsController.h"
#include "goals/dialogs/DialogsProvider.h"

void DialogsInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<DialogsProvider>().AsSingle();
  container.BindInterfacesTo<DialogsController>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<DialogsBinaryCodec>().AsSingle();
}
