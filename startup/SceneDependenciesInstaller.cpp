/*
 * Binds the scene's camera rig under its class and its interface, plus the engine camera when the
 * rig has one; without a rig nothing is bound.
 */
#include "startup/SceneDependenciesInstaller.h"

#include <memory>

#include "engine/camera/Camera.h"
#include "engine/di/Container.h"
#include "worldmap/camera/GameCamera.h"
#include "worldmap/camera/IGameCamera.h"

void SceneDependenciesInstaller::InstallBindings(engine::di::Container& container) {
  if (!gameCamera) return;
  // The scene owns the rig; the container only points at it.
  GameCamera* rig = gameCamera.get();
  // The empty owner makes a shared_ptr that points at the rig but never deletes it, so whoever
  // resolves it must not use it after the scene destroys the rig.
  container.Bind<GameCamera>().FromInstance(std::shared_ptr<GameCamera>(std::shared_ptr<void>(), rig));
  container.Bind<IGameCamera>().FromInstance(std::shared_ptr<IGameCamera>(std::shared_ptr<void>(), rig));
  if (engine::Camera* camera = rig->CameraObject.get())
    container.Bind<engine::Camera>().FromInstance(std::shared_ptr<engine::Camera>(std::shared_ptr<void>(), camera));
}
