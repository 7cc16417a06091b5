/*
 * Checks the cameras that StartupScenes::AddFightCameraRig attaches to a fight manager. The
 * fixture builds the rig once on a portrait aspect; the tests then project world points into the
 * viewport to check framing, read masks, depths and clear flags to check layering, and switch the
 * drag overlay on and off. The last test builds a second rig with no layer names set, to cover the
 * fallback.
 */
#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "engine/camera/Camera.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "fight/FightManager.h"
#include "fight/FighterTemplates.h"
#include "startup/StartupScenes.h"
#include "tests/support/Harness.h"

namespace fight_camera_rig_test {

using engine::Vector3;

// The fight scene's root with its manager and camera rig, on a portrait screen.
class FightCameraRigTest : public ::testing::Test {
 protected:
  FightCameraRigTest() {
    h.Boot();
    // The layer needs its name before the rig is built, because the rig splits the two cameras'
    // masks by that name; the last test shows what happens without it.
    engine::LayerMask::SetLayerName(kTopLayer, "TopCharacter");
    auto& root = engine::GameObject::Create("FightSceneRoot");
    manager = &FighterTemplates::AddManager(root);
    StartupScenes::AddFightCameraRig(root, *manager);
    camera = manager->fightCamera.get();
    top = manager->fightCameraTop.get();
    // Viewport x depends on the aspect, so the framing checks hold for this one. A missing camera
    // is passed over here and reported by the tests' own assertions.
    if (camera) camera->SetAspect(9.0f / 16.0f);
  }
  ~FightCameraRigTest() override { engine::LayerMask::ResetNames(); }

  static constexpr int kTopLayer = 8;
  testing_support::Harness h;
  FightManager* manager = nullptr;
  engine::Camera* camera = nullptr;
  engine::Camera* top = nullptr;
};

TEST_F(FightCameraRigTest, TheFightCameraLooksAtItsParentAndSeesBothLinesOfFightersSquadLeft) {
  ASSERT_NE(camera, nullptr);
  ASSERT_NE(manager->fightCameraParent.get(), nullptr);
  EXPECT_EQ(camera->transform().parent(), manager->fightCameraParent.get());
  // In viewport space (0.5, 0.5) is the centre of the picture, and z is the distance in front of
  // the camera, which is why it is compared with the clip planes.
  const Vector3 aim = camera->WorldToViewportPoint(manager->fightCameraParent->position());
  EXPECT_NEAR(aim.x, 0.5f, 1e-3f);
  EXPECT_NEAR(aim.y, 0.5f, 1e-3f);
  EXPECT_GT(aim.z, camera->nearClipPlane);
  EXPECT_LT(aim.z, camera->farClipPlane);

  // Both lines of five, at the framing's widest size, lie in view with the squad on the left.
  for (int slot = 0; slot < manager->teamSize; ++slot) {
    // For five slots this gives 3.4, 1.7, 0, -1.7 and -3.4, a line centred on zero.
    const float z = 3.4f - 1.7f * static_cast<float>(slot);
    const Vector3 ally = camera->WorldToViewportPoint({manager->_allyXPosition, 0, z});
    const Vector3 enemy = camera->WorldToViewportPoint({manager->_enemyXPosition, 0, z});
    EXPECT_LT(ally.x, enemy.x) << slot;
    for (const Vector3& p : {ally, enemy}) {
      EXPECT_GT(p.x, 0) << slot;
      EXPECT_LT(p.x, 1) << slot;
      EXPECT_GT(p.y, 0) << slot;
      EXPECT_LT(p.y, 1) << slot;
    }
  }
}

TEST_F(FightCameraRigTest, TheOverlayDrawsOnlyTheLiftedLayerOverTheFightAndShowsWithTheDimmingOnADrag) {
  ASSERT_NE(camera, nullptr);
  ASSERT_NE(top, nullptr);
  ASSERT_NE(manager->screenDimming.get(), nullptr);
  // Over the board camera, which stays at the default depth, and without the lifted character.
  EXPECT_GT(camera->depth, 0);
  EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::SolidColor);
  EXPECT_TRUE(camera->DrawsLayer(0));
  EXPECT_FALSE(camera->DrawsLayer(kTopLayer));
  // The overlay keeps what the fight camera drew and adds the lifted character only.
  EXPECT_GT(top->depth, camera->depth);
  EXPECT_EQ(top->clearFlags, engine::CameraClearFlags::Depth);
  EXPECT_TRUE(top->DrawsLayer(kTopLayer));
  EXPECT_FALSE(top->DrawsLayer(0));
  EXPECT_FALSE(top->gameObject().activeSelf());
  EXPECT_FALSE(manager->screenDimming->activeSelf());

  // The dimming stands in front of the fight camera and covers all of its view.
  const engine::Transform& dimming = manager->screenDimming->transform();
  // These are opposite corners of a unit quad. One projects below 0 and the other above 1 on both
  // axes, so the quad reaches past every edge of the view.
  const Vector3 low = camera->WorldToViewportPoint(dimming.TransformPoint({-0.5f, -0.5f, 0}));
  const Vector3 high = camera->WorldToViewportPoint(dimming.TransformPoint({0.5f, 0.5f, 0}));
  EXPECT_LT(low.x, 0);
  EXPECT_LT(low.y, 0);
  EXPECT_GT(high.x, 1);
  EXPECT_GT(high.y, 1);
  EXPECT_GT(low.z, camera->nearClipPlane);

  // The size is changed after the rig was built, so the overlay can match 6.5 only if
  // SetDragOverlay brings it over when it shows the overlay. A size copied once at building would
  // leave the lifted character drawn at another scale.
  camera->orthographicSize = 6.5f;
  manager->SetDragOverlay(true, nullptr);
  EXPECT_TRUE(top->gameObject().activeSelf());
  EXPECT_TRUE(manager->screenDimming->activeSelf());
  EXPECT_FLOAT_EQ(top->orthographicSize, 6.5f);
  manager->SetDragOverlay(false, nullptr);
  EXPECT_FALSE(top->gameObject().activeSelf());
  EXPECT_FALSE(manager->screenDimming->activeSelf());
}

TEST_F(FightCameraRigTest, WithoutTheOverlayLayerTheFightCameraDrawsEverythingAndTheOverlayNothing) {
  // Clearing the names undoes the fixture's set-up, so the second rig looks for a layer that no
  // longer exists.
  engine::LayerMask::ResetNames();
  engine::LogCapture log;
  auto& root = engine::GameObject::Create("FightSceneRoot");
  FightManager& bare = FighterTemplates::AddManager(root);
  StartupScenes::AddFightCameraRig(root, bare);
  ASSERT_NE(bare.fightCamera.get(), nullptr);
  // As a mask, -1 has all 32 bits set and draws every layer, while 0 draws none. The character
  // therefore stays visible through the fight camera even without its own layer.
  EXPECT_EQ(bare.fightCamera->cullingMask, -1);
  EXPECT_EQ(bare.fightCameraTop->cullingMask, 0);
  EXPECT_TRUE(log.ContainsPart("No \"TopCharacter\" layer")) << log.Dump();
}

}  // namespace fight_camera_rig_test
