#pragma once

#include "engine/di/Installer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "worldmap/camera/GameCamera.h"

// A scene's installer component: binds the board camera set on it into the scene's container, as the
// board camera and as the engine camera it moves.
class SceneDependenciesInstaller : public engine::Component, public engine::di::Installer {
 public:
  engine::Ref<GameCamera> gameCamera;

  void InstallBindings(engine::di::Container& container) override;
};
