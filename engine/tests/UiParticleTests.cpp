/*
 * These tests cover the helpers for icons that fly over the UI: turning an element's place into
 * screen pixels, and a pool of sprite labels. The position test views one rect first through an
 * overlay canvas and then through a camera canvas, and expects the same pixel. The pool test
 * follows one label through use, release, reuse and destruction.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/tests/UiTestSupport.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticles.h"

namespace ui_particle_tests {

using engine::Vector2;
using engine::ui::RaycastResult;
using engine::ui::SpriteLabelPool;
using engine::ui::Text;

class UiParticles : public UiFixture {};

TEST_F(UiParticles, ScreenPositionOfOverlayAndCameraCanvasElements) {
  // Offsets count from the screen centre at (540, 960), so (100, −50) lands on pixel (640, 910).
  auto& icon = Node("Icon", {100, -50}, {10, 10});
  h.RunFrames(1);
  Vector2 p = engine::ui::ScreenPositionOf(icon);
  EXPECT_NEAR(p.x, 640, 1e-3f) << "overlay: world x, y are pixels";
  EXPECT_NEAR(p.y, 910, 1e-3f);

  // The same rect seen through a camera that looks 3 units to the right: 1920 px over 10 units.
  auto& camObject = engine::GameObject::Create("Camera");
  camObject.transform().SetPosition({3, 0, -10});
  auto& cam = camObject.AddComponent<engine::Camera>();
  cam.orthographic = true;
  // This is half the visible height, so 10 units span 1920 pixels, or 192 pixels per unit.
  cam.orthographicSize = 5;
  canvas->renderMode = engine::ui::RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = &cam;
  canvas->planeDistance = 10;
  h.RunFrames(1);
  p = engine::ui::ScreenPositionOf(icon);
  EXPECT_NEAR(p.x, 640, 1e-2f) << "the camera canvas fills the view, so the pixel is the same";
  EXPECT_NEAR(p.y, 910, 1e-2f);
  // In the world the icon now sits near x = 3 + 100 / 192 ≈ 3.52.
  EXPECT_GT(std::abs(icon.position().x - 640), 100) << "and its world position is not pixels";

  EXPECT_EQ(engine::ui::LargerScreenSide(), 1920);
}

TEST_F(UiParticles, PooledSpriteLabelsAreReusedAndNeverBlockTaps) {
  auto& layer = engine::ui::CreateEffectsLayer();
  SpriteLabelPool pool(layer, 48);
  Text& a = pool.Get("Coin", {100, 200});
  Text& b = pool.Get("Gem", {300, 400});
  h.RunFrames(1);
  EXPECT_EQ(a.text(), "<sprite name=\"Coin\">");
  EXPECT_NEAR(b.transform().position().x, 300, 1e-3f);
  EXPECT_NEAR(b.transform().position().y, 400, 1e-3f);
  EXPECT_EQ(b.transform().GetSiblingIndex(), 1) << "the newest flies on top";
  std::vector<RaycastResult> hits;
  // Aimed at the exact spot where the first label stands.
  engine::ui::EventSystem::RaycastAll({100, 200}, hits);
  EXPECT_TRUE(hits.empty()) << "a flying icon must not swallow a tap";

  pool.Release(a);
  // If this were counted, the pool would hold the same label twice and could give it to two
  // callers.
  pool.Release(a);
  EXPECT_EQ(pool.ActiveCount(), 1u);
  EXPECT_EQ(pool.PooledCount(), 1u) << "a second release is ignored";
  EXPECT_FALSE(a.gameObject().activeSelf());

  Text& again = pool.Get("Tooth", {10, 10});
  EXPECT_EQ(&again, &a) << "reused, not rebuilt";
  EXPECT_TRUE(again.gameObject().activeSelf());
  EXPECT_EQ(again.text(), "<sprite name=\"Tooth\">");
  // The label was first in the order before its release; reuse moves it behind `b`, so it is drawn
  // last.
  EXPECT_EQ(again.transform().GetSiblingIndex(), 1);

  // Labels destroyed with their scene are not handed out again.
  pool.Release(again);
  // Destroyed while it waits in the pool, so the pool still has an entry for it and must pass over
  // that entry in the next Get.
  engine::Object::DestroyImmediate(&again.gameObject());
  Text& fresh = pool.Get("Coin", {0, 0});
  EXPECT_TRUE(fresh.gameObject().activeSelf());
  EXPECT_EQ(pool.ActiveCount(), 2u);
}

}  // namespace ui_particle_tests
