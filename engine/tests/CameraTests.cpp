/*
 * Checks the camera's conversions between world, viewport and screen, its rays, its matrices, the
 * choice of the main camera and the Screen settings behind them. Most tests place a camera with
 * TopDown and compare hand-computed points through ExpectVec. Screen is static state shared by the
 * tests, and the cameras take their pixels and aspect from it, so the fixture resets it before and
 * after each test. The expected numbers rely on the 540 × 960 size that a reset restores.
 */
#include "engine/camera/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/camera/CameraView.h"
#include "engine/camera/Screen.h"
#include "engine/math/Plane.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/Harness.h"

using engine::Camera;
using engine::CameraView;
using engine::GameObject;
using engine::Quaternion;
using engine::Ray;
using engine::Screen;
using engine::Vector3;

namespace camera_tests {

// Takes the expected value first and compares each component on its own, so tol bounds the error
// per axis, not the distance.
void ExpectVec(Vector3 expected, Vector3 actual, float tol = 1e-3f) {
  EXPECT_NEAR(expected.x, actual.x, tol) << actual;
  EXPECT_NEAR(expected.y, actual.y, tol) << actual;
  EXPECT_NEAR(expected.z, actual.z, tol) << actual;
}

class CameraTest : public ::testing::Test {
 protected:
  CameraTest() { Screen::Reset(); }
  ~CameraTest() override { Screen::Reset(); }

  // A board camera 10 units above the ground looking straight down; screen up is world +z.
  Camera& TopDown(float size = 5) {
    // The name does not set the tag: a test that asks for Camera::main assigns kMainCameraTag
    // itself.
    GameObject& go = GameObject::Create("Main Camera");
    go.transform().SetPosition({0, 10, 0});
    go.transform().SetRotation(Quaternion::Euler(90, 0, 0));
    Camera& cam = go.AddComponent<Camera>();
    cam.orthographicSize = size;
    return cam;
  }

  testing_support::Harness h;
};

}  // namespace camera_tests

using namespace camera_tests;

TEST_F(CameraTest, OrthographicWorldAndScreenConvertBothWays) {
  Camera& cam = TopDown();
  // 540×960: aspect 0.5625, so the view is 2 × 2.8125 wide and 10 high.
  EXPECT_FLOAT_EQ(0.5625f, cam.aspect());
  // 960 pixels over 10 units is 96 pixels a unit, so (1, 0, -2.5) lands at 270 + 96 across and 480
  // - 240 up. The screen's z is the distance in front of the camera.
  struct Case {
    Vector3 world, screen;
  } cases[] = {
      {{0, 0, 0}, {270, 480, 10}},
      {{2.8125f, 0, 5}, {540, 960, 10}},
      {{-2.8125f, 0, -5}, {0, 0, 10}},
      {{1, 0, -2.5f}, {270 + 96, 240, 10}},
      // Height changes only the depth.
      {{1, 4, -2.5f}, {270 + 96, 240, 6}},
      // Behind the camera: negative depth, same pixels.
      {{1, 12, -2.5f}, {270 + 96, 240, -2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.world.ToString());
    ExpectVec(c.screen, cam.WorldToScreenPoint(c.world));
    // The way back needs that depth: a z of 6 under a camera at height 10 gives y = 4.
    ExpectVec(c.world, cam.ScreenToWorldPoint(c.screen));
  }
  // The zoom changes the scale around the screen centre.
  cam.orthographicSize = 10;
  // Twice the size halves the scale to 48 pixels a unit: 480 - 2.5 × 48 = 360.
  ExpectVec({270 + 48, 240 + 120, 10}, cam.WorldToScreenPoint({1, 0, -2.5f}));
  // The camera's own roll turns the picture.
  cam.transform().SetRotation(Quaternion::Euler(90, 90, 0));
  // Screen up is now world +x, so one unit along x moves 48 pixels up instead of right.
  ExpectVec({270, 480 + 48, 10}, cam.WorldToScreenPoint({1, 0, 0}));
}

TEST_F(CameraTest, PerspectiveProjectsByDepth) {
  GameObject& go = GameObject::Create("cam");
  Camera& cam = go.AddComponent<Camera>();
  cam.orthographic = false;
  cam.fieldOfView = 90;
  // The aspect becomes 2 although the camera already exists, as it follows the screen. The point
  // (10, 0, 20) is then a quarter of the half width 40 from the centre: 500 + 125 = 625.
  Screen::SetSize(1000, 500);
  // Looking along +z from the origin; at depth d the half height is d and the half width 2d.
  struct Case {
    Vector3 world, screen;
  } cases[] = {
      {{0, 0, 10}, {500, 250, 10}},
      {{20, 10, 10}, {1000, 500, 10}},
      {{-8, -4, 4}, {0, 0, 4}},
      {{10, 0, 20}, {625, 250, 20}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.world.ToString());
    ExpectVec(c.screen, cam.WorldToScreenPoint(c.world));
    ExpectVec(c.world, cam.ScreenToWorldPoint(c.screen));
  }
  // Behind the camera the depth is negative and the picture mirrored.
  const Vector3 behind = cam.WorldToScreenPoint({10, 0, -20});
  EXPECT_NEAR(-20.0f, behind.z, 1e-4f);
  // Dividing by the negative depth flips the side: 10 / -40 of 500 puts the point near 375, left
  // of the centre.
  EXPECT_LT(behind.x, 500.0f);
}

TEST_F(CameraTest, ConversionsAgreeWithTheMatricesTheRendererUses) {
  for (bool ortho : {true, false}) {
    Camera& cam = TopDown();
    cam.orthographic = ortho;
    cam.transform().SetPosition({3, 8, -2});
    // Turned about all three axes, so that a wrong order of rotations or a swapped axis would
    // show.
    cam.transform().SetRotation(Quaternion::Euler(60, 30, 10));
    const auto viewProj = cam.projectionMatrix() * cam.worldToCameraMatrix();
    for (Vector3 p : {Vector3(3, 0, 2), Vector3(5, 1, 4), Vector3(0, -1, 6)}) {
      const engine::Vector4 clip = viewProj * engine::Vector4(p.x, p.y, p.z, 1);
      const Vector3 vp = cam.WorldToViewportPoint(p);
      // Clip coordinates run from -1 to 1 after the division by w, viewport ones from 0 to 1. The
      // division matters only in perspective; an orthographic w is 1.
      EXPECT_NEAR(vp.x, (clip.x / clip.w + 1) / 2, 1e-4f) << ortho << p;
      EXPECT_NEAR(vp.y, (clip.y / clip.w + 1) / 2, 1e-4f) << ortho << p;
      // Camera space looks along -z, so the depth in front of the camera is the negated z.
      EXPECT_NEAR(vp.z, -cam.worldToCameraMatrix().MultiplyPoint3x4(p).z, 1e-4f) << ortho << p;
    }
    ExpectVec(cam.transform().position(), cam.cameraToWorldMatrix().MultiplyPoint3x4(Vector3::zero()));
    engine::Object::Destroy(cam.gameObject());
  }
}

TEST_F(CameraTest, ScreenPointToRayStartsOnTheNearPlane) {
  Camera& cam = TopDown();
  cam.nearClipPlane = 0.5f;
  const engine::Plane ground(Vector3::up(), Vector3::zero());
  const Ray ortho = cam.ScreenPointToRay({366, 240, 0});
  // Pixel (366, 240) is the world point (1, -2.5) from the conversion test; the height is 10 less
  // the near distance of 0.5.
  ExpectVec({1, 9.5f, -2.5f}, ortho.origin);
  ExpectVec(Vector3::down(), ortho.direction);
  float enter = 0;
  ASSERT_TRUE(ground.Raycast(ortho, enter));
  ExpectVec({1, 0, -2.5f}, ortho.GetPoint(enter));

  cam.orthographic = false;
  cam.fieldOfView = 90;
  const Ray persp = cam.ScreenPointToRay({540, 480, 0});
  // Right edge: at the near plane the half width is 0.5 × aspect.
  ExpectVec({0.5f * 0.5625f, 9.5f, 0}, persp.origin);
  ExpectVec(Vector3(0.5625f, -1, 0).normalized(), persp.direction);
  ASSERT_TRUE(ground.Raycast(persp, enter));
  // The ground is 10 deep, where the half width is 10 × 0.5625.
  ExpectVec({5.625f, 0, 0}, persp.GetPoint(enter));
  // The z of 10 is measured along the view axis from the camera, whereas enter runs along the
  // slanted ray from the near plane; both must reach the same point.
  ExpectVec(cam.ScreenToWorldPoint({540, 480, 10}), persp.GetPoint(enter));
  // Viewport rays are the same rays.
  const Ray vp = cam.ViewportPointToRay({1, 0.5f, 0});
  ExpectVec(persp.origin, vp.origin);
  ExpectVec(persp.direction, vp.direction);
}

TEST_F(CameraTest, ACameraRectSetsItsPixelsAndAspect) {
  Camera& cam = TopDown();
  // The rect is in fractions of the screen, so its pixels follow when the screen is resized below.
  cam.rect = {0.5f, 0, 0.5f, 0.5f};
  EXPECT_EQ(engine::Rect(270, 0, 270, 480), cam.pixelRect());
  EXPECT_EQ(270, cam.pixelWidth());
  EXPECT_FLOAT_EQ(270.0f / 480.0f, cam.aspect());
  // The world centre now sits at the centre of the camera's quarter.
  ExpectVec({405, 240, 10}, cam.WorldToScreenPoint(Vector3::zero()));
  // Viewport coordinates are relative to the camera's own rect, not to the whole screen.
  ExpectVec({0.5f, 0.5f, 10}, cam.ScreenToViewportPoint({405, 240, 10}));
  // A set aspect overrides the one from the pixels until ResetAspect.
  cam.SetAspect(2);
  EXPECT_EQ(2.0f, cam.aspect());
  cam.ResetAspect();
  Screen::SetSize(1080, 1920);
  EXPECT_EQ(engine::Rect(540, 0, 540, 960), cam.pixelRect());
}

TEST_F(CameraTest, MainIsTheFirstLiveTaggedEnabledCamera) {
  EXPECT_EQ(nullptr, Camera::main());
  Camera& untagged = TopDown();
  Camera& first = TopDown();
  Camera& second = TopDown();
  first.gameObject().tag = Camera::kMainCameraTag;
  second.gameObject().tag = Camera::kMainCameraTag;
  untagged.depth = 5;
  second.depth = -1;
  // Depth has no say here: second lies lower and untagged higher, yet first is chosen.
  EXPECT_EQ(&first, Camera::main());
  first.SetEnabled(false);
  EXPECT_EQ(&second, Camera::main());
  first.SetEnabled(true);
  first.gameObject().SetActive(false);
  EXPECT_EQ(&second, Camera::main());
  // The list is sorted by rising depth and leaves out inactive cameras; first returns between -1
  // and 5.
  EXPECT_EQ((std::vector<Camera*>{&second, &untagged}), Camera::allCameras());
  first.gameObject().SetActive(true);
  EXPECT_EQ((std::vector<Camera*>{&second, &first, &untagged}), Camera::allCameras());
  engine::Object::Destroy(first.gameObject());
  h.RunFrames(1);
  EXPECT_EQ(&second, Camera::main());
  EXPECT_EQ(2, Camera::allCamerasCount());
}

TEST_F(CameraTest, ScreenSizeDpiAndFrameRate) {
  EXPECT_EQ(540, Screen::width());
  EXPECT_EQ(960, Screen::height());
  EXPECT_EQ(160.0f, Screen::dpi());
  Screen::SetDpi(326);
  EXPECT_EQ(326.0f, Screen::dpi());
  // A dpi of 0 brings back the default instead of being stored.
  Screen::SetDpi(0);
  EXPECT_EQ(160.0f, Screen::dpi());
  // Without a positive target the refresh rate decides, rounded down: 60000 / 1001 is 59.94 and
  // gives 59.
  struct Case {
    int target;
    std::uint32_t num, den;
    int effective;
  } cases[] = {
      {-1, 60000, 1001, 59}, {-1, 60, 1, 60}, {-1, 120000, 1001, 119}, {30, 60000, 1001, 30}, {0, 90, 1, 90},
  };
  for (const auto& c : cases) {
    Screen::SetTargetFrameRate(c.target);
    Screen::SetRefreshRate({c.num, c.den});
    EXPECT_EQ(c.effective, Screen::EffectiveFrameRate()) << c.target << " " << c.num << "/" << c.den;
    // The target reads back as it was set, -1 included, and not as the rate worked out from it.
    EXPECT_EQ(c.target, Screen::targetFrameRate());
  }
  Screen::SetRefreshRate({60000, 1001});
  EXPECT_NEAR(59.94, Screen::currentRefreshRate().value(), 1e-3);
  Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  EXPECT_EQ(-1, Screen::sleepTimeout());
}
