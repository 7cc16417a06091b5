/*
 * Checks canvas geometry from scaling to output: how the root rect fits the screen, where rects
 * land, which points hit them, and in what order and with what clip they are drawn. The tests
 * share the fixture's canvas on a 1080 × 1920 screen, where a centred node lies around (540, 960).
 * Overlay canvases are queried with a null camera because their world units are already screen
 * pixels; the camera canvas passes its camera to the same functions. Changes to a scaler or a
 * camera need a frame before the rects are read.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/HeadlessBackend.h"
#include "engine/camera/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/tests/UiTestSupport.h"
#include "engine/ui/CanvasDraw.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

namespace canvas_tests {

using engine::RectTransform;
using engine::Screen;
using engine::Vector2;
using engine::Vector3;
using namespace engine::ui;

class CanvasTest : public UiFixture {};

// One screen size with its scaler settings and the expected scale. The mode comes last so that
// cases using the default can leave it out.
struct ScaleCase {
  int width, height;
  float match;
  float scale;
  CanvasScaler::ScreenMatchMode mode = CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
};

TEST_F(CanvasTest, ScalerFitsTheRootRectToTheScreen) {
  auto& scaler = canvas->gameObject().AddComponent<CanvasScaler>();
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {1080, 1920};
  // The candidates are width / 1080 and height / 1920. For 1080 × 1080 they are 1 and 0.5625,
  // chosen by match 0 and match 1. For 444 × 962 they are about 0.411 and 0.501: Expand takes the
  // smaller and Shrink the larger.
  const ScaleCase cases[] = {{1080, 1920, 0.5f, 1},
                             {540, 960, 0.5f, 0.5f},
                             {1080, 1080, 0, 1},
                             {1080, 1080, 1, 0.5625f},
                             // Between the two: 2^lerp(log2 1, log2 0.5625, 0.5) = 0.75.
                             {1080, 1080, 0.5f, 0.75f},
                             // Expand keeps the whole reference on screen: a narrow screen by its width, a
                             // wide one by its height; Shrink the other way round.
                             {444, 962, 0.5f, 444.0f / 1080, CanvasScaler::ScreenMatchMode::Expand},
                             {720, 960, 0.5f, 0.5f, CanvasScaler::ScreenMatchMode::Expand},
                             {444, 962, 0.5f, 962.0f / 1920, CanvasScaler::ScreenMatchMode::Shrink},
                             {720, 960, 0.5f, 720.0f / 1080, CanvasScaler::ScreenMatchMode::Shrink}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " match " +
                 std::to_string(c.match) + " mode " + std::to_string(static_cast<int>(c.mode)));
    // Match and mode are both set on every pass, because the scaler is shared and would otherwise
    // keep the previous case's values.
    scaler.matchWidthOrHeight = c.match;
    scaler.screenMatchMode = c.mode;
    Screen::SetSize(c.width, c.height);
    h.RunFrames(1);
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f);
    // The root is measured in canvas units, so it grows as the scale shrinks: 1080 pixels at
    // 0.5625 make 1920 units.
    EXPECT_NEAR(Root().rect().width, c.width / c.scale, 1e-2f);
    EXPECT_NEAR(Root().rect().height, c.height / c.scale, 1e-2f);
    // The root covers the screen: its world corners are the screen's pixels.
    const auto corners = Root().GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 0, 1e-2f);
    EXPECT_NEAR(corners[0].y, 0, 1e-2f);
    EXPECT_NEAR(corners[2].x, c.width, 1e-2f);
    EXPECT_NEAR(corners[2].y, c.height, 1e-2f);
  }
}

TEST_F(CanvasTest, RectsOnAnOverlayCanvasAreInScreenPixels) {
  canvas->SetScaleFactor(0.5f);
  // Anchored to the top-right corner, 100 canvas units in from each edge.
  auto& rt = Node("Corner", {-100, -100}, {200, 100});
  // Moving both anchors makes the offset of -100 count from the corner. At scale 0.5 the centre
  // lies 50 pixels in, at (1030, 1870), and the rect measures 100 × 50 pixels, so y runs from 1845
  // to 1895.
  rt.SetAnchorMin({1, 1});
  rt.SetAnchorMax({1, 1});
  const auto c = rt.GetWorldCorners();
  EXPECT_EQ(c[0], Vector3(1080 - 100, 1920 - 75, 0));  // bottom-left
  EXPECT_EQ(c[1], Vector3(1080 - 100, 1920 - 25, 0));  // top-left
  EXPECT_EQ(c[2], Vector3(1080, 1920 - 25, 0));        // top-right
  EXPECT_EQ(c[3], Vector3(1080, 1920 - 75, 0));        // bottom-right
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {1050, 1870}, nullptr));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {1050, 1800}, nullptr));
  Vector2 local;
  // This point is the rect's centre, which is the origin of its local space.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {1030, 1870}, nullptr, local));
  EXPECT_NEAR(local.x, 0, 1e-3f);
  EXPECT_NEAR(local.y, 0, 1e-3f);
}

TEST_F(CanvasTest, WorldCornersFollowRotationAndMirroring) {
  auto& rt = Node("Turned", {0, 0}, {200, 100});
  rt.SetLocalEulerAngles({0, 0, 90});
  // Corners keep their index when the rect turns. The local bottom left (-100, -50) becomes (50,
  // -100) from the centre.
  auto c = rt.GetWorldCorners();
  // Turned a quarter anticlockwise: the bottom-left corner now lies at the bottom-right.
  EXPECT_NEAR(c[0].x, 540 + 50, 1e-3f);
  EXPECT_NEAR(c[0].y, 960 - 100, 1e-3f);
  // The long side is now vertical: 90 above the centre is inside its half length of 100, while 90
  // to the right is beyond the half height of 50.
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {540, 1050}, nullptr));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {630, 960}, nullptr));
  rt.SetLocalEulerAngles({0, 0, 0});
  // Mirroring swaps the sides but not the numbering, so corner 0 is now on the right at 640 and
  // corner 2 on the left at 440.
  rt.SetLocalScale({-1, 1, 1});
  c = rt.GetWorldCorners();
  EXPECT_NEAR(c[0].x, 640, 1e-3f);
  EXPECT_NEAR(c[2].x, 440, 1e-3f);
}

// A pressed button shrinks to (0.95, 0.95, 0): its rect is still hit only where it is drawn.
TEST_F(CanvasTest, ARectWithAFlatDepthScaleIsHitOnlyInsideIt) {
  auto& rt = Node("Pressed", {100, 0}, {200, 100});
  // A zero z scale leaves the full 3D matrix without an inverse, yet the hit test must still work
  // in the plane of the rect. Half the size means 50 × 25 pixels each way from (640, 960), so 40
  // across is a hit and 60 is a miss.
  rt.SetLocalScale({0.5f, 0.5f, 0});
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {640 + 40, 960 + 20}, nullptr));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {640 + 60, 960}, nullptr));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {100, 100}, nullptr));
  Vector2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {640 + 40, 960 + 20}, nullptr, local));
  // Local coordinates are unscaled: 40 / 0.5 = 80 and 20 / 0.5 = 40.
  EXPECT_NEAR(local.x, 80, 1e-3f);
  EXPECT_NEAR(local.y, 40, 1e-3f);
}

TEST_F(CanvasTest, CameraCanvasRectsAreSeenThroughItsCamera) {
  auto& camObject = engine::GameObject::Create("Camera");
  camObject.transform().SetPosition({3, 0, -10});
  auto& cam = camObject.AddComponent<engine::Camera>();
  cam.orthographic = true;
  cam.orthographicSize = 5;
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = &cam;
  canvas->planeDistance = 10;
  // Lets the canvas place itself in front of the camera, at z = -10 + 10 = 0 and centred on the
  // camera's x of 3.
  h.RunFrames(1);
  // The root rect fills the view on the plane 10 units before the camera.
  EXPECT_NEAR(Root().position().x, 3, 1e-4f);
  EXPECT_NEAR(Root().position().z, 0, 1e-4f);
  auto& rt = Node("Panel", {0, 0}, {200, 100});
  // The panel is 200 wide around x 540, so it ends at 640, between the two tested points. The
  // camera's offset of 3 units must not shift it on screen.
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {630, 960}, &cam));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {650, 960}, &cam));
  const Vector2 corner = RectTransformUtility::WorldToScreenPoint(&cam, rt.GetWorldCorners()[0]);
  EXPECT_NEAR(corner.x, 440, 1e-2f);
  EXPECT_NEAR(corner.y, 910, 1e-2f);
  // Raycasts go through the canvas camera too.
  auto& image = rt.gameObject().AddComponent<Image>();
  std::vector<RaycastResult> hits;
  // No camera is passed here; the raycast has to find it through the canvas.
  EventSystem::RaycastAll({630, 960}, hits);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].graphic, &image);
}

TEST_F(CanvasTest, DrawOrderFollowsSiblingsAndOverridingCanvases) {
  auto& a = Box("a", {0, 0}, {100, 100});
  // The holder has no graphic and so adds no letter to the order, but it decides where its child b
  // is drawn.
  auto& holder = Node("holder", {0, 0}, {100, 100});
  auto& b = Box("b", {0, 0}, {100, 100}, &holder);
  auto& c = Box("c", {0, 0}, {100, 100});
  auto order = [] {
    std::string out;
    for (const auto& item : CollectDrawOrder()) out += item.graphic->gameObject().name();
    return out;
  };
  EXPECT_EQ(order(), "abc");
  a.transform().SetAsLastSibling();
  EXPECT_EQ(order(), "bca");
  // An overriding canvas takes its subtree out of sibling order. With sorting order 5, b is drawn
  // after c and a, giving "cab".
  auto& nested = holder.gameObject().AddComponent<Canvas>();
  nested.overrideSorting = true;
  nested.sortingOrder = 5;
  EXPECT_EQ(order(), "cab");
  std::vector<RaycastResult> hits;
  EventSystem::RaycastAll({540, 960}, hits);
  // All three boxes cover the point. Hits are listed topmost first, so b, drawn last, leads.
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].gameObject, &b.gameObject());
  EXPECT_EQ(hits[0].sortingOrder, 5);
  static_cast<void>(c);
}

TEST_F(CanvasTest, GroupAlphaAndMasksReachTheComposedFrame) {
  auto& group = Node("group", {0, 0}, {400, 400}).gameObject().AddComponent<CanvasGroup>();
  group.alpha = 0.5f;
  auto& mask = Node("mask", {0, 0}, {100, 100}, &group.transform());
  mask.gameObject().AddComponent<RectMask2D>();
  // Larger than the mask on purpose: the image spans x 390 to 690, so the expected clip of 490 to
  // 590 can only come from the mask.
  auto& image = Box("image", {0, 0}, {300, 300}, &mask);
  image.SetColor({1, 0, 0, 1});
  h.RunFrames(1);
  const auto list = engine::SceneRenderer::Compose(1080, 1920);
  const engine::DrawCommand* drawn = nullptr;
  // Pure red picks out the image's command. The pointer stays valid because list is a named local.
  for (const auto& cmd : list.commands)
    if (cmd.kind == engine::DrawCommand::Kind::Triangles && !cmd.vertices.empty() &&
        cmd.vertices[0].color.r == 255 && cmd.vertices[0].color.g == 0)
      drawn = &cmd;
  ASSERT_NE(drawn, nullptr);
  // The group's alpha reaches the image through the mask node between them: 0.5 × 255 = 127.5,
  // hence the tolerance of 1.
  EXPECT_NEAR(drawn->vertices[0].color.a, 128, 1);
  ASSERT_TRUE(drawn->clip.has_value());
  // Top-left origin in the frame: the mask spans 490..590 both ways.
  EXPECT_EQ(*drawn->clip, engine::Rect(490, 910, 100, 100));
}

TEST_F(CanvasTest, HeadlessDumpListsRectsTextsAndControls) {
  auto& label = Node("Label", {0, 0}, {200, 50}).gameObject().AddComponent<Text>();
  // Text outside ASCII must appear in the dump as written, not escaped.
  label.SetText("Привет →");
  h.RunFrames(1);
  const std::string dump = engine::HeadlessBackend::DumpScenes();
  // The position is the node's centre, while the rect starts at its corner: 540 - 100 = 440 and
  // 960 - 25 = 935. The whole dump is printed if the line is not found.
  EXPECT_NE(
      dump.find("Label [RectTransform, Text] at (540.00, 960.00, 0.00) rect (440.0, 935.0, 200.0, 50.0) "
                "text \"Привет →\""),
      std::string::npos)
      << dump;
}

}  // namespace canvas_tests
