#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "startup/IGameStartupController.h"

#include "content/ILoadscreenController.h"
#include "startup/IScenesController.h"

// Least form until the game start lands: loads "Scn_Game" and makes it the active scene, then hides the
// loading screen; there is no game root to create yet.
class SceneGameStartupController final : public IGameStartupController {
 public:
  using Inject = engine::di::Deps<IScenesController, engine::di::Optional<ILoadscreenController>>;
  using Interfaces = engine::di::Implements<IGameStartupController>;

  SceneGameStartupController(std::shared_ptr<IScenesController> scenes,
                             std::shared_ptr<ILoadscreenController> loadscreen)
      : _scenes(std::move(scenes)), _loadscreen(std::move(loadscreen)) {}

  engine::Task<bool> StartGame() override;

 private:
  std::shared_ptr<IScenesController> _scenes;
  std::shared_ptr<ILoadscreenController> _loadscreen;
};
