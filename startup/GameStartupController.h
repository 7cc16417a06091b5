#pragma once

#include <memory>

#include "content/IRemoteAssetsManager.h"
#include "engine/di/Deps.h"
#include "engine/scene/Scene.h"
#include "engine/task/Task.h"
#include "startup/IGameStartupController.h"
#include "startup/foundation/IScenesController.h"
#include "startup/SceneContentReferences.h"

namespace engine {
class SceneContainerHolder;
}  // namespace engine

// Loads the game scene, removes a game root saved into the scene itself, and has the scene's container
// create `Game` from its content template, then starts it. Keeps no state between calls.
class GameStartupController final : public IGameStartupController {
 public:
  static constexpr const char* GameSceneName = "Scn_Game";

  using Inject = engine::di::Deps<IScenesController, SceneContentReferences, IRemoteAssetsManager>;
  GameStartupController(std::shared_ptr<IScenesController> scenesController,
                        std::shared_ptr<SceneContentReferences> sceneReferences,
                        std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager);

  engine::Task<bool> StartGame() override;

  // Destroys the first root object named exactly "Game" that carries a `Game`, and completes once it is
  // gone; completes at once when there is none.
  static engine::Task<> DestroySceneEmbeddedGameRootIfPresentAsync(engine::Scene scene);
  // The scene's container holder: the first under its root objects (inactive ones included), else any
  // loaded holder whose object belongs to the scene; null when there is none.
  static engine::SceneContainerHolder* FindSceneContainerHolder(engine::Scene scene);

 private:
  std::shared_ptr<IScenesController> _scenesController;
  std::shared_ptr<SceneContentReferences> _sceneReferences;
  std::shared_ptr<IRemoteAssetsManager> _remoteAssetsManager;
};
