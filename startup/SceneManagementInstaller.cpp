/*
 * Checks the settings, then binds what the boot needs. All three checks come before the first
 * binding, so the container gets either the full set or nothing.
 */
#include "startup/SceneManagementInstaller.h"

#include "engine/Log.h"
#include "engine/di/Container.h"
#include "startup/App.h"
#include "startup/BootstrapController.h"
#include "startup/GameStartupController.h"
#include "startup/ScenesController.h"

void SceneManagementInstaller::InstallBindings(engine::di::Container& container) {
  if (!sceneReferences_) {
    engine::Log::Error("[SceneManagementInstaller] The scene references are not assigned.");
    return;
  }
  // Validate gives a message on failure, so a filled optional means an error here.
  if (auto failure = sceneReferences_->Validate()) {
    engine::Log::Error("[SceneManagementInstaller] The validation of the scene references failed: " +
                       *failure);
    return;
  }
  if (!appTemplate_.IsValid()) {
    engine::Log::Error("[SceneManagementInstaller] The app template is not assigned.");
    return;
  }
  // One App instance answers for both bound types, and NonLazy creates it without anyone asking
  // for it.
  container.Bind<App, IAppLifecycleEvents>().FromNewTemplate<App>(appTemplate_).AsSingle().NonLazy();
  // ScenesController takes these references as an optional dependency.
  container.BindInstance(sceneReferences_);
  container.BindInterfacesTo<ScenesController>().AsSingle();
  container.Bind<IGameStartupController>().To<GameStartupController>().AsSingle();
  container.Bind<BootstrapController>().AsSingle().NonLazy();
}
