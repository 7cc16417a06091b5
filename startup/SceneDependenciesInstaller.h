#pragma once

#include <memory>

#include "engine/camera/Camera.h"
#include "engine/di/Installer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// A scene's installer component: binds the board camera set on it into the scene's container. Least form
// until GameCamera exists. The board camera is the engine camera.
class SceneDependenciesInstaller : public engine::Component, public engine::di::Installer {
 public:
  engine::Ref<engine::Camera> gameCamera;

  void InstallBindings(engine::di::Container& container) override;
};
