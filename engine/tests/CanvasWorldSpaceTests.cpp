/*
 * Builds a camera and a world-space canvas, runs the UI for some frames, and compares where the
 * canvas should appear with three independent paths: point conversion, raycasts and taps, and
 * composed draw commands. The fixture's constructor sets up the scene before each test, and the
 * tests reach it through the shared camera and canvas pointers. Frames have to run before anything
 * is measured or tapped. Input positions count y upward while draw vertices count it downward, so
 * the same rectangle shows up with two sets of y values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/tests/UiTestSupport.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransformUtility.h"

namespace canvas_world_space_tests {

using engine::Vector2;
using namespace engine::ui;

// A world-space canvas of 200 × 100 units at (2, 1, 0), scaled 0.01 (2 × 1 world units), under an
// orthographic camera 10 units tall on the 1920-pixel screen: 192 pixels a unit, the origin at the centre.
// On screen the canvas spans x 732..1116, y 1056..1248 (y up).
class CanvasWorldSpaceTest : public UiFixture {
 protected:
  // Runs afresh for each test, so a panel or size changed by one test does not reach the next. The
  // scale of 0.01 turns the 200 × 100 size into 2 × 1 world units; changing it, the position or
  // the orthographic size moves every pixel figure expected below.
  CanvasWorldSpaceTest() {
    auto& camObject = engine::GameObject::Create("Camera");
    camObject.transform().SetPosition({0, 0, -10});
    cam = &camObject.AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 5;
    auto& go = engine::GameObject::CreateUI("WorldCanvas");
    world = &go.AddComponent<Canvas>();
    world->renderMode = RenderMode::WorldSpace;
    world->worldCamera = cam;
    auto& rt = *go.rectTransform();
    rt.SetSizeDelta({200, 100});
    rt.SetPosition({2, 1, 0});
    rt.SetLocalScale({0.01f, 0.01f, 0.01f});
  }
  engine::RectTransform& WorldRoot() { return *world->gameObject().rectTransform(); }

  // Both are plain pointers to components on objects made in the constructor; the fixture does not
  // delete them.
  engine::Camera* cam = nullptr;
  Canvas* world = nullptr;
};

TEST_F(CanvasWorldSpaceTest, KeepsItsOwnPlacementAndIsSeenThroughItsCamera) {
  h.RunFrames(2);
  // Not fitted to the screen like an overlay root.
  EXPECT_EQ(WorldRoot().sizeDelta(), Vector2(200, 100));
  EXPECT_NEAR(WorldRoot().position().x, 2, 1e-5f);
  EXPECT_EQ(world->EventCamera(), cam);
  EXPECT_TRUE(world->isRootCanvas());

  // Corner 0 is the bottom left and corner 2 the top right. World x runs from 1 to 3, so on a
  // screen centred at 540 the edges are 540 + 1 * 192 = 732 and 540 + 3 * 192 = 1116.
  const auto corners = WorldRoot().GetWorldCorners();
  const Vector2 bottomLeft = RectTransformUtility::WorldToScreenPoint(cam, corners[0]);
  const Vector2 topRight = RectTransformUtility::WorldToScreenPoint(cam, corners[2]);
  EXPECT_NEAR(bottomLeft.x, 732, 0.01f);
  EXPECT_NEAR(bottomLeft.y, 1056, 0.01f);
  EXPECT_NEAR(topRight.x, 1116, 0.01f);
  EXPECT_NEAR(topRight.y, 1248, 0.01f);

  Vector2 local;
  // The reverse trip: (924, 1152) is the canvas centre, 540 + 2 * 192 and 960 + 1 * 192, and has
  // to come back as local (0, 0). The assertion stops the test if the conversion fails, since
  // local would then mean nothing.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(WorldRoot(), {924, 1152}, cam, local));
  EXPECT_NEAR(local.x, 0, 0.01f);
  EXPECT_NEAR(local.y, 0, 0.01f);
}

TEST_F(CanvasWorldSpaceTest, ImagesDrawAndTakeTapsWhereTheCameraShowsThem) {
  auto& image = engine::GameObject::CreateUI("Panel", &WorldRoot()).AddComponent<Image>();
  auto& rt = image.rectTransform();
  // Anchors at opposite corners with a zero size delta stretch the panel over the whole canvas, so
  // the canvas's pixel bounds are the panel's too.
  rt.SetAnchorMin({0, 0});
  rt.SetAnchorMax({1, 1});
  rt.SetSizeDelta({0, 0});
  image.SetColor({0, 1, 0, 1});
  auto& button = image.gameObject().AddComponent<Button>();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  h.RunFrames(1);

  std::vector<RaycastResult> hits;
  struct Probe {
    Vector2 at;
    bool hit;
  };
  // Centre, just inside the top-right corner, 9 pixels past the right edge at 1116, 6 pixels below
  // the bottom edge at 1056, and the screen centre, where a canvas placed at the origin would be.
  const Probe probes[] = {{{924, 1152}, true},
                          {{1110, 1240}, true},
                          {{1125, 1152}, false},
                          {{924, 1050}, false},
                          {{540, 960}, false}};
  for (const auto& p : probes) {
    EventSystem::RaycastAll(p.at, hits);
    EXPECT_EQ(!hits.empty() && hits[0].graphic == &image, p.hit) << p.at.x << ", " << p.at.y;
  }
  Tap({924, 1152});
  Tap({540, 960});
  EXPECT_EQ(clicks, 1);
  // The search below wants a green of exactly 255, which a leftover tint could change.
  h.RunFor(0.5);  // the pressed tint fades back

  // Drawn in frame pixels (top-left origin): x 732..1116, y 672..864.
  const auto list = engine::SceneRenderer::Compose(1080, 1920);
  // Points into list.commands, so list has to stay alive and unchanged while quad is used. If
  // several commands match, the last one is kept.
  const engine::DrawCommand* quad = nullptr;
  for (const auto& cmd : list.commands)
    if (cmd.kind == engine::DrawCommand::Kind::Triangles && !cmd.vertices.empty() &&
        cmd.vertices[0].color.g == 255 && cmd.vertices[0].color.r == 0)
      quad = &cmd;
  ASSERT_NE(quad, nullptr);
  // Starting from inverted extremes lets the first vertex set all four bounds, whatever order the
  // vertices come in.
  float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
  for (const auto& v : quad->vertices) {
    x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
  }
  EXPECT_NEAR(x0, 732, 0.05f);
  EXPECT_NEAR(x1, 1116, 0.05f);
  // The y axis is flipped against the 1920-pixel height: 1920 - 1248 = 672 and 1920 - 1056 = 864.
  EXPECT_NEAR(y0, 672, 0.05f);
  EXPECT_NEAR(y1, 864, 0.05f);
}

}  // namespace canvas_world_space_tests
