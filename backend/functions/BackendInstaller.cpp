/*
 * Registers the callable-function controller under the interfaces it lists, so users can depend on
 * IBackendController.
 */
#include "backend/functions/BackendInstaller.h"

#include "backend/functions/FirebaseBackendController.h"
#include "engine/di/Container.h"
#include "sdk/cloud/Identity.h"

void BackendInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<FirebaseBackendController>().AsSingle();
}
