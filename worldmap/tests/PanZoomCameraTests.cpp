#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/input/Input.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "tests/support/Harness.h"
#include "worldmap/camera/Bounds2D.h"
#include "worldmap/camera/CameraRaycaster.h"
#include "worldmap/camera/CameraShake.h"
#include "worldmap/camera/MCamera.h"

namespace pan_zoom_camera_tests {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

// A camera rig looking straight down on the XZ plane from a height of 20, as the board's: the rig's x is
// the world's x, its y the world's z. A 400×200 screen: aspect 2, and at size 2 fifty pixels per unit.
class PanZoomCameraTest : public ::testing::Test {
 protected:
  PanZoomCameraTest() {
    engine::Screen::SetSize(400, 200);
    h.Boot();
    rig = &engine::GameObject::Create("Rig");
    rig->transform().SetPosition({0, 20, 0});
    rig->transform().SetRotation(engine::Quaternion::Euler(90, 0, 0));
    engine::GameObject& lens = engine::GameObject::Create("Lens", &rig->transform());
    camera = &lens.AddComponent<engine::Camera>();
    camera->orthographic = true;
    cam = &rig->AddComponent<MCamera>();
    cam->CameraObject = camera;
    cam->DefaultOrthoSize = 2;
    cam->MinMaxOrthoSize = {1, 100};
    cam->DefaultBounds = {{-10, -10}, {10, 10}};
    cam->Init();
  }
  ~PanZoomCameraTest() override {
    Input::Reset();
    engine::Screen::Reset();
  }

  // One frame of input: the queued events are taken in, then the camera runs.
  void Frame() {
    Input::Sample();
    cam->LateTick();
  }
  // The rig on the board plane.
  Vector2 At() const {
    const Vector3 p = rig->transform().position();
    return {p.x, p.z};
  }
  Vector2 OnScreen(Vector3 world) const {
    const Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }

  testing_support::Harness h;
  engine::GameObject* rig = nullptr;
  engine::Camera* camera = nullptr;
  MCamera* cam = nullptr;
};

void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST_F(PanZoomCameraTest, BoundsKeepTheViewInsideAndPinANarrowAxisToItsMiddle) {
  struct Case {
    const char* what;
    Bounds2D bounds;
    Vector2 minMax;
    float size;
    Vector2 from;
    float wantSize;
    Vector2 want;
  };
  const std::vector<Case> cases = {
      {"inside: the half view (4, 2) comes off each side", {{-10, -10}, {10, 10}}, {1, 100}, 2, {100, -100}, 2,
       {6, -8}},
      {"a size too wide for the bounds shrinks to the largest that fits", {{-10, -5}, {10, 5}}, {1, 100}, 8,
       {3, 3}, 5, {0, 0}},
      {"the largest size is capped by the limits", {{-100, -100}, {100, 100}}, {1, 6}, 50, {0, 0}, 6, {0, 0}},
      {"the smallest size above the largest fit wins, the narrow axis pins to its middle",
       {{-3, -10}, {1, 10}}, {2, 100}, 5, {40, 40}, 2, {-1, 8}},
      {"narrow on both axes: pinned to the middle", {{0, 0}, {2, 1}}, {3, 100}, 3, {-50, 50}, 3, {1, 0.5f}},
  };
  for (const Case& c : cases) {
    camera->orthographicSize = c.size;
    cam->SetMinMaxOrthoSize(c.minMax);
    rig->transform().SetPosition({c.from.x, 20, c.from.y});
    cam->SetBounds(c.bounds);
    EXPECT_NEAR(cam->GetZoom(false), c.wantSize, 1e-4f) << c.what;
    ExpectNear(At(), c.want, c.what);
    EXPECT_NEAR(rig->transform().position().y, 20, 1e-4f) << c.what << ": the depth stays";
    // Every frame keeps it so.
    Frame();
    ExpectNear(At(), c.want, c.what);
  }
}

TEST_F(PanZoomCameraTest, BoundsAndPanningFollowTheRigsOwnAxes) {
  // Turned a quarter about the world's up: the rig's x is the world's -z, its y the world's x.
  rig->transform().SetRotation(engine::Quaternion::Euler(90, 90, 0));
  rig->transform().SetPosition({100, 20, -100});
  cam->SetBounds({{-10, -10}, {10, 10}});
  const Vector3 at = rig->transform().position();
  EXPECT_NEAR(at.x, 8, 1e-3f) << "the rig's y, the half height 2 off";
  EXPECT_NEAR(at.z, -6, 1e-3f) << "the rig's x, the half width 4 off";
  EXPECT_NEAR(at.y, 20, 1e-3f);
  // Panning along the rig's y alone moves the world's x alone.
  cam->AllowPanX = false;
  cam->SetPosition({0, 20, 0}, false);
  Input::QueueTouch(0, TouchPhase::Began, {200, 100});
  Frame();
  Input::QueueTouch(0, TouchPhase::Moved, {100, 50});
  Frame();
  Input::QueueTouch(0, TouchPhase::Ended, {100, 50});
  Frame();
  const Vector3 panned = rig->transform().position();
  EXPECT_NEAR(panned.x, 1, 1e-3f);
  EXPECT_NEAR(panned.z, 0, 1e-3f);
  EXPECT_NEAR(panned.y, 20, 1e-3f);
}

TEST_F(PanZoomCameraTest, TheNormalisedZoomRunsFromTheClosestToTheWidestFittingView) {
  cam->SetBounds({{-10, -5}, {10, 5}});  // widest fit: 5
  camera->orthographicSize = 3;
  EXPECT_FLOAT_EQ(cam->GetZoom(true), 0.5f);
  cam->SetZoom(1, false);
  EXPECT_FLOAT_EQ(cam->GetZoom(false), 5);
  cam->SetZoom(-3, false);
  EXPECT_FLOAT_EQ(cam->GetZoom(false), 1);
  // The smallest size equals the widest fit: no range to normalise.
  cam->SetMinMaxOrthoSize({5, 100});
  EXPECT_EQ(cam->GetZoom(true), 0);
  camera->orthographicSize = 5;
  EXPECT_EQ(cam->GetZoom(true), 0);
}

TEST_F(PanZoomCameraTest, ZoomingRoundAPointKeepsItUnderTheSameScreenPoint) {
  cam->SetBounds({{-50, -50}, {50, 50}});
  const Vector3 point{3, 0, -1};
  const Vector2 before = OnScreen(point);
  std::vector<float> events;
  cam->OnZoomEvent.Subscribe([&](float z) { events.push_back(z); });
  cam->SetZoom(0.2f, point);
  EXPECT_NE(cam->GetZoom(false), 2);
  ExpectNear(OnScreen(point), before, "the world point stays put");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_FLOAT_EQ(events[0], cam->GetZoom(true));

  // The wheel zooms round the pointer: a step up zooms in.
  Input::SetSimulateTouchFromMouse(false);
  const Vector2 pointer{300, 150};
  Input::QueueMouseMove(pointer);
  Frame();
  const Vector3 under = camera->ScreenToWorldPoint({pointer.x, pointer.y, 20});
  const float size = cam->GetZoom(false);
  Input::QueueMouseWheel({0, 1});
  Frame();
  EXPECT_EQ(cam->ControlState(), EControlState::Zooming);
  EXPECT_NEAR(cam->GetZoom(false), size - cam->MouseZoomSpeed, 1e-4f);
  ExpectNear(OnScreen(under), pointer, "the point under the pointer stays under it");
  // The wheel at rest ends the zoom.
  Frame();
  EXPECT_EQ(cam->ControlState(), EControlState::None);
  EXPECT_NEAR(cam->GetZoom(false), size - cam->MouseZoomSpeed, 1e-4f);
}

TEST_F(PanZoomCameraTest, ZoomingInPlaceFromASizeOfZeroMovesNothing) {
  cam->MinMaxOrthoSize = {0, 100};
  camera->orthographicSize = 0;
  const Vector2 at = At();
  cam->SetZoom(0.5f, Vector3{5, 0, 5});
  EXPECT_GT(cam->GetZoom(false), 0);
  EXPECT_TRUE(std::isfinite(rig->transform().position().x));
  ExpectNear(At(), at, "no move from a size of 0");
}

TEST_F(PanZoomCameraTest, DragsPanOnlyAlongTheAllowedAxesAndNeverInDepth) {
  struct Case {
    bool x, y;
    Vector2 want;
  };
  // A drag 100 px left and 50 px down at 50 px a unit: the view follows the finger, so the rig goes 2 right
  // and 1 up.
  for (const Case& c : std::vector<Case>{{true, true, {2, 1}}, {false, true, {0, 1}}, {true, false, {2, 0}}}) {
    rig->transform().SetPosition({0, 20, 0});
    cam->AllowPanX = c.x;
    cam->AllowPanY = c.y;
    Input::QueueTouch(0, TouchPhase::Began, {200, 100});
    Frame();
    EXPECT_EQ(cam->ControlState(), EControlState::Panning);
    Input::QueueTouch(0, TouchPhase::Moved, {150, 75});
    Frame();
    Input::QueueTouch(0, TouchPhase::Moved, {100, 50});
    Frame();
    // A resting finger changes nothing.
    Frame();
    Input::QueueTouch(0, TouchPhase::Ended, {100, 50});
    Frame();
    Frame();
    EXPECT_EQ(cam->ControlState(), EControlState::None);
    const std::string what = std::string("x ") + (c.x ? "on" : "off") + ", y " + (c.y ? "on" : "off");
    ExpectNear(At(), c.want, what);
    EXPECT_FLOAT_EQ(rig->transform().position().y, 20) << what;
  }
}

TEST_F(PanZoomCameraTest, ALeftDragPansTheMouseWay) {
  Input::SetSimulateTouchFromMouse(false);
  cam->PanSpeed = 2;
  Input::QueueMouseButton(0, true, {200, 100});
  Frame();
  EXPECT_EQ(cam->ControlState(), EControlState::Panning);
  Input::QueueMouseMove({250, 100});
  Frame();
  Input::QueueMouseButton(0, false, {250, 100});
  Frame();
  EXPECT_EQ(cam->ControlState(), EControlState::None);
  ExpectNear(At(), {-2, 0}, "one unit of drag, twice the pan speed");
}

TEST_F(PanZoomCameraTest, ADragStraightAfterAWheelStepEndsAtRestNotZooming) {
  cam->SetBounds({{-50, -50}, {50, 50}});
  camera->orthographicSize = 4;
  Input::SetSimulateTouchFromMouse(false);
  Input::QueueMouseMove({200, 100});
  Input::QueueMouseWheel({0, 1});
  Frame();
  ASSERT_EQ(cam->ControlState(), EControlState::Zooming);
  Input::QueueMouseButton(0, true, {200, 100});
  Frame();
  EXPECT_EQ(cam->ControlState(), EControlState::Panning);
  Input::QueueMouseButton(0, false, {200, 100});
  Frame();
  Frame();
  EXPECT_EQ(cam->ControlState(), EControlState::None);
  const float size = cam->GetZoom(false);
  Frame();
  EXPECT_FLOAT_EQ(cam->GetZoom(false), size) << "the wheel step is not applied again";

  // A wheel step while dragging goes back to the drag, and the release ends it.
  Input::QueueMouseButton(0, true, {200, 100});
  Frame();
  Input::QueueMouseWheel({0, -1});
  Frame();
  EXPECT_EQ(cam->ControlState(), EControlState::Zooming);
  Frame();
  EXPECT_EQ(cam->ControlState(), EControlState::Panning);
  Input::QueueMouseButton(0, false, {200, 100});
  Frame();
  EXPECT_EQ(cam->ControlState(), EControlState::None);
}

TEST_F(PanZoomCameraTest, PinchingApartZoomsInAndStillFingersKeepZooming) {
  cam->SetBounds({{-50, -50}, {50, 50}});
  cam->TouchZoomSpeed = 0.01f;
  camera->orthographicSize = 4;
  Input::QueueTouch(0, TouchPhase::Began, {150, 100});
  Input::QueueTouch(1, TouchPhase::Began, {250, 100});
  Frame();
  EXPECT_EQ(cam->ControlState(), EControlState::Zooming);
  // 100 px apart, then 120: the size shrinks by 0.2.
  Input::QueueTouch(0, TouchPhase::Moved, {140, 100});
  Input::QueueTouch(1, TouchPhase::Moved, {260, 100});
  Frame();
  EXPECT_NEAR(cam->GetZoom(false), 3.8f, 1e-4f);
  // Held still: the last step goes on until something changes.
  Frame();
  EXPECT_NEAR(cam->GetZoom(false), 3.6f, 1e-4f);
  Frame();
  EXPECT_NEAR(cam->GetZoom(false), 3.4f, 1e-4f);
  // Pinching together zooms out.
  Input::QueueTouch(0, TouchPhase::Moved, {150, 100});
  Input::QueueTouch(1, TouchPhase::Moved, {250, 100});
  Frame();
  EXPECT_NEAR(cam->GetZoom(false), 3.6f, 1e-4f);
  // A lifted finger ends it.
  Input::QueueTouch(1, TouchPhase::Ended, {250, 100});
  Frame();
  EXPECT_EQ(cam->ControlState(), EControlState::None);
  const float size = cam->GetZoom(false);
  Frame();
  EXPECT_FLOAT_EQ(cam->GetZoom(false), size);
}

TEST_F(PanZoomCameraTest, StillFingersZoomOnToTheLimitAndNoFurther) {
  cam->SetBounds({{-50, -50}, {50, 50}});
  cam->TouchZoomSpeed = 0.1f;
  camera->orthographicSize = 2;
  Input::QueueTouch(0, TouchPhase::Began, {150, 100});
  Input::QueueTouch(1, TouchPhase::Began, {250, 100});
  Frame();
  Input::QueueTouch(0, TouchPhase::Moved, {145, 100});
  Input::QueueTouch(1, TouchPhase::Moved, {255, 100});
  Frame();
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_FLOAT_EQ(cam->GetZoom(false), 1) << "held at the smallest size";
  EXPECT_EQ(cam->GetZoom(true), 0);
}

TEST_F(PanZoomCameraTest, InputOverTheUserInterfaceNeitherPansNorZooms) {
  Input::SetPointerOverUiQuery([](Vector2 p) { return p.x < 100; });
  Input::QueueTouch(0, TouchPhase::Began, {50, 100});
  Frame();
  Input::QueueTouch(0, TouchPhase::Moved, {10, 100});
  Frame();
  Input::QueueTouch(0, TouchPhase::Ended, {10, 100});
  Frame();
  EXPECT_EQ(cam->ControlState(), EControlState::None);
  ExpectNear(At(), {0, 0}, "a drag on the UI");

  // A drag that began on the board ends the moment it reaches the UI.
  Input::QueueTouch(0, TouchPhase::Began, {200, 100});
  Frame();
  EXPECT_EQ(cam->ControlState(), EControlState::Panning);
  Input::QueueTouch(0, TouchPhase::Moved, {50, 100});
  Frame();
  EXPECT_EQ(cam->ControlState(), EControlState::None);
  Input::QueueTouch(0, TouchPhase::Ended, {50, 100});
  Frame();

  // The wheel over the UI does nothing either; with the UI left alone it zooms.
  Input::SetSimulateTouchFromMouse(false);
  Input::QueueMouseMove({50, 100});
  Input::QueueMouseWheel({0, 1});
  Frame();
  EXPECT_FLOAT_EQ(cam->GetZoom(false), 2);
  cam->_handleUi = false;
  Input::QueueMouseWheel({0, 1});
  Frame();
  EXPECT_FLOAT_EQ(cam->GetZoom(false), 1);
  Frame();

  // With input off nothing is read at all.
  cam->InputEnabled = false;
  Input::QueueMouseButton(0, true, {200, 100});
  Frame();
  EXPECT_EQ(cam->ControlState(), EControlState::None);
}

TEST_F(PanZoomCameraTest, OverridesHoldTheZoomAtItsValueAndThePanAcrossTheBounds) {
  cam->OverrideZoom = true;
  cam->SetBounds({{-20, -10}, {20, 10}});
  camera->orthographicSize = 4;
  rig->transform().SetPosition({3, 20, 2});
  Frame();
  EXPECT_FLOAT_EQ(cam->GetZoom(false), 1) << "the override starts at the closest view";
  ExpectNear(At(), {3, 2}, "held about the middle of the view");
  Input::SetSimulateTouchFromMouse(false);
  Input::QueueMouseWheel({0, -3});
  Frame();
  EXPECT_FLOAT_EQ(cam->GetZoom(false), 1) << "the wheel cannot move it";
  cam->SetZoomOverride(1);
  Frame();
  EXPECT_FLOAT_EQ(cam->GetZoom(false), 10) << "the widest view that fits";

  // Pan override: -1 and 1 are the two ends of the range the view may take.
  cam->OverrideZoom = false;
  cam->OverridePan = true;
  camera->orthographicSize = 2;  // half view (4, 2): x from -16 to 16, y from -8 to 8
  struct Case {
    Vector2 pan, want;
  };
  for (const Case& c : std::vector<Case>{{{1, -1}, {16, -8}}, {{0, 0}, {0, 0}}, {{-0.5f, 0.5f}, {-8, 4}},
                                         {{-7, 9}, {-16, 8}}}) {
    cam->PanOverride = c.pan;
    Frame();
    ExpectNear(At(), c.want, "pan " + c.pan.ToString());
  }
}

TEST_F(PanZoomCameraTest, MoveToStepsStraightAtTheClampedGoalOrAwayFromIt) {
  struct Case {
    Vector3 goal;
    float step;
    Vector2 want;
  };
  for (const Case& c : std::vector<Case>{
           {{3, -100, 4}, 1, {0.6f, 0.8f}},     // a step of 1 along (3, 4); the goal's height is ignored
           {{3, 0, 4}, 10, {3, 4}},             // closer than a step: arrives
           {{100, 0, 0}, 50, {6, 0}},           // the goal clamped into the range (x up to 6)
           {{3, 0, 4}, -2, {-1.2f, -1.6f}},     // a negative step moves away
       }) {
    rig->transform().SetPosition({0, 20, 0});
    cam->MoveTo(c.goal, c.step);
    ExpectNear(At(), c.want, "step " + std::to_string(c.step));
    EXPECT_FLOAT_EQ(rig->transform().position().y, 20);
  }
  cam->SetPosition({50, 20, 0}, true);
  ExpectNear(At(), {50, 0}, "ignoring the bounds");
  cam->SetPosition({50, 20, 0}, false);
  ExpectNear(At(), {6, 0}, "within the bounds");
}

TEST_F(PanZoomCameraTest, TheZoomAnimationRaisesTheZoomEventTwiceAStepAndCompletes) {
  cam->SetBounds({{-50, -25}, {50, 25}});
  cam->SetZoom(0, false);
  int updates = 0, completes = 0;
  std::vector<float> events;
  cam->OnZoomEvent.Subscribe([&](float z) { events.push_back(z); });
  engine::Task<> animation = cam->CameraZoomToAnimationAsync(
      1, 0.5f, engine::AnimationCurve::Linear(0, 0, 1, 1), [&] { ++updates; }, [&] { ++completes; });
  h.RunFor(0.3);
  EXPECT_FALSE(animation.IsCompleted());
  EXPECT_GT(cam->GetZoom(true), 0);
  EXPECT_LT(cam->GetZoom(true), 1);
  h.RunFor(0.5);
  EXPECT_TRUE(animation.IsCompleted());
  EXPECT_EQ(completes, 1);
  EXPECT_GT(updates, 5);
  EXPECT_EQ(events.size(), 2u * updates);
  EXPECT_FLOAT_EQ(cam->GetZoom(true), 1);
  ASSERT_FALSE(events.empty());
  EXPECT_FLOAT_EQ(events.back(), 1);
}

TEST_F(PanZoomCameraTest, AShakeTremblesTheObjectAndPutsItBackAShakeOfNoDurationLeavesItAlone) {
  engine::GameObject& shaken = engine::GameObject::Create("Shaken");
  shaken.transform().SetPosition({1, 2, 3});
  CameraShake& shake = shaken.AddComponent<CameraShake>();
  // Without an object to shake nothing starts.
  shake.DoShake({0.5f, 1, 40, false});
  EXPECT_FALSE(shake.IsShaking());
  shake._cameraObject = &shaken;

  shake.DoShake({0, 5, 40, false});
  h.RunFrames(3);
  EXPECT_FALSE(shake.IsShaking());
  EXPECT_EQ(shaken.transform().position(), (Vector3{1, 2, 3}));

  shake.DoShake({0.5f, 1, 40, true});
  bool moved = false;
  for (int i = 0; i < 10; ++i) {
    h.RunFrames(1);
    const Vector3 p = shaken.transform().position();
    moved = moved || p != Vector3{1, 2, 3};
    EXPECT_LE(std::abs(p.x - 1), 0.5f);
    EXPECT_FLOAT_EQ(p.z, 3);
  }
  EXPECT_TRUE(moved);
  // A new shake restarts from where the object stood, not from where the old one left it.
  shake.DoShake({0.2f, 1, 40, false});
  h.RunFor(0.4);
  EXPECT_FALSE(shake.IsShaking());
  EXPECT_EQ(shaken.transform().position(), (Vector3{1, 2, 3}));
}

TEST_F(PanZoomCameraTest, RaysStartOnTheNearPlaneAndRememberThePointAlongThem) {
  camera->nearClipPlane = 0.5f;
  const engine::Ray ray = CameraRaycaster::Raycast(*camera, {300, 150}, 10);
  // 100 px right and 50 px up of the middle: 2 and 1 units; straight down from 20 - 0.5.
  EXPECT_NEAR(ray.origin.x, 2, 1e-4f);
  EXPECT_NEAR(ray.origin.z, 1, 1e-4f);
  EXPECT_NEAR(ray.origin.y, 19.5f, 1e-4f);
  EXPECT_NEAR(CameraRaycaster::lastRayPosition.y, 9.5f, 1e-4f);
  camera->gameObject().tag = engine::Camera::kMainCameraTag;
  const engine::Ray main = CameraRaycaster::Raycast({200, 100}, 0);
  EXPECT_NEAR(main.origin.x, 0, 1e-4f);
  EXPECT_NEAR(CameraRaycaster::lastRayPosition.y, 19.5f, 1e-4f);
}

TEST(Bounds2DTest, ABoxGivesItsXAndYAndTheRectangleReadsAsTwoCorners) {
  const Bounds2D b = Bounds2D::FromBounds(engine::Bounds({1, 2, 3}, {4, 6, 8}));
  EXPECT_EQ(b, (Bounds2D{{-1, -1}, {3, 5}}));
  EXPECT_EQ(b.ToString(), "Min: (-1.00, -1.00)\nMax: (3.00, 5.00)");
}

}  // namespace pan_zoom_camera_tests
