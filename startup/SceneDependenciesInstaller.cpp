#include "startup/SceneDependenciesInstaller.h"

#include "engine/di/Container.h"

void SceneDependenciesInstaller::InstallBindings(engine::di::Container& container) {
  if (!gameCamera) return;
  // The scene owns the camera; the container only points at it.
  container.Bind<engine::Camera>().FromInstance(std::shared_ptr<engine::Camera>(std::shared_ptr<void>(), gameCamera.get()));
}
