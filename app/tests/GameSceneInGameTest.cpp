/*
 * Boots the game and inspects the loaded game scene without playing a turn. It starts from the
 * scene's root objects, follows the rig to its camera, and then compares these with what the
 * static accessors and the scene's container return. The comparisons are by address, so a second
 * camera or rig of the same type would fail them.
 */
#include <gtest/gtest.h>

#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapBehaviour.h"
#include "engine/camera/Camera.h"
#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneContainerHolder.h"
#include "engine/scene/Transform.h"
#include "startup/StartupScenes.h"
#include "ui/MButton.h"
#include "hud/GameUI.h"
#include "worldmap/camera/BoardCameraRig.h"
#include "worldmap/camera/GameCamera.h"
#include "worldmap/camera/IGameCamera.h"

namespace game_scene_in_game_test {

using GameSceneInGameTest = BootedGameRuns;

TEST_F(GameSceneInGameTest, TheGameSceneLooksDownOnTheBoardThroughItsOwnCameraWithNothingElseInTheRing) {
  auto h = Boot(start);
  const engine::Scene scene = engine::SceneManager::GetSceneByName(StartupScenes::GameScene);
  ASSERT_TRUE(scene.IsValid());

  // The board camera rig moves the main camera, and the scene's container hands out both.
  auto* rig = scene.FindRootComponent<GameCamera>(BoardCameraRig::RigName);
  ASSERT_NE(rig, nullptr);
  EXPECT_EQ(GameCamera::Inst.get(), rig);
  engine::Camera* camera = rig->CameraObject.get();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(engine::Camera::main(), camera);
  EXPECT_TRUE(camera->orthographic);
  auto* holder = engine::SceneContainerHolder::ForScene(scene);
  ASSERT_TRUE(holder && holder->Container());
  // The concrete camera type and its interface must resolve to the same rig object, otherwise
  // users of one would not see changes made through the other.
  EXPECT_EQ(holder->Container()->Resolve<engine::Camera>().get(), camera);
  EXPECT_EQ(holder->Container()->Resolve<GameCamera>().get(), rig);
  EXPECT_EQ(holder->Container()->Resolve<IGameCamera>().get(), rig);

  // The board, the hero and the roll button stand; no decoration is left in the middle of the ring.
  ASSERT_TRUE(Game::inst && Game::inst->map && Game::inst->hero);
  EXPECT_FALSE(Game::inst->map->tiles.empty());
  EXPECT_TRUE(Game::inst->hero->CurrentTile());
  ASSERT_TRUE(GameUI::inst());
  EXPECT_TRUE(GameUI::inst()->rollButton);
  // The search covers root objects by name, and the failure message gives the name of the prop
  // that was found.
  for (const char* prop : {"Grove", "Fountain", "Title"})
    EXPECT_EQ(scene.FindRootComponent<engine::Transform>(prop), nullptr) << prop;
  Quit(*h);
}

}  // namespace game_scene_in_game_test
