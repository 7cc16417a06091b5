/*
 * Runs the board camera frame by frame on a small rig built in code and checks its place, its view
 * size and its state. The fixture builds the rig with its lens and a Driver that ticks the camera
 * in late update; a test then moves the hero, queues touches or starts a glide, runs frames and
 * reads the result. States hand over to one another: returning to the hero turns into following,
 * and following into rest once the hero stands still. The last test does without the fixture and
 * checks the shipped settings and the rig built from them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/Harness.h"
#include "tests/support/SourceTree.h"
#include "worldmap/camera/BoardCameraRig.h"
#include "worldmap/camera/CameraAnimator.h"
#include "worldmap/camera/CameraWaypoint.h"
#include "worldmap/camera/GameCamera.h"
#include "worldmap/camera/IBoardCameraHero.h"

namespace board_camera_tests {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

// The camera holds a pointer to this object and asks it again as frames run, so a test steers it
// by writing the two fields between frames.
struct Hero : IBoardCameraHero {
  Vector3 at;
  bool walking = false;
  Vector3 CameraTargetPosition() const override { return at; }
  bool IsWalking() const override { return walking; }
};

// Runs the camera in every frame's late update, as the game does.
class Driver : public engine::Component {
 public:
  // Not owned. While it is null the late update does nothing, which covers the moment between
  // AddComponent and the assignment.
  GameCamera* camera = nullptr;

 protected:
  void LateUpdate() override {
    if (camera) camera->LateTick();
  }
};

// The board's rig: on the ground plane, its camera 20 above it looking down, its x the world's x and its y
// the world's z. Size 2 on a 400×200 screen: the half view is (4, 2). Bounds from -20 to 20 each way.
class BoardCameraTest : public ::testing::Test {
 protected:
  // Fills the camera's fields before Init, because Init takes the starting size from
  // DefaultOrthoSize. The Driver is made last, so the camera it ticks is already set up.
  BoardCameraTest() {
    engine::Screen::SetSize(400, 200);
    h.Boot();
    rig = &engine::GameObject::Create("Rig");
    rig->transform().SetRotation(engine::Quaternion::Euler(90, 0, 0));
    engine::GameObject& lens = engine::GameObject::Create("Lens", &rig->transform());
    // Turned 90 degrees about x, the rig has its local z pointing down, so -20 along it is 20 up
    // in the world.
    lens.transform().SetLocalPosition({0, 0, -20});
    lensCamera = &lens.AddComponent<engine::Camera>();
    cam = &rig->AddComponent<GameCamera>();
    cam->CameraObject = lensCamera;
    cam->DefaultOrthoSize = 2;
    cam->MinMaxOrthoSize = {1, 10};
    cam->DefaultBounds = {{-20, -20}, {20, 20}};
    cam->ReturnToHeroSpeed = 8;
    cam->FollowHeroSpeed = 6;
    cam->MoveToTargetSpeed = 2;
    cam->SetHero(&hero);
    cam->Init();
    engine::GameObject::Create("Driver").AddComponent<Driver>().camera = cam;
  }
  // Screen size and queued touches are global state and would otherwise carry over into the next
  // test.
  ~BoardCameraTest() override {
    Input::Reset();
    engine::Screen::Reset();
  }

  // Reads the rig, not the lens, and puts the world's z into y, so results compare directly with
  // the camera's two-dimensional bounds.
  Vector2 At() const {
    const Vector3 p = rig->transform().position();
    return {p.x, p.z};
  }
  // Distance from the rig to the hero on the ground plane; the hero's height does not count.
  float Off() const {
    const Vector2 at = At();
    return Vector2::Distance(at, {hero.at.x, hero.at.z});
  }

  // Declared first and so destroyed last, after the pointers into its scene.
  testing_support::Harness h;
  Hero hero;
  engine::GameObject* rig = nullptr;
  engine::Camera* lensCamera = nullptr;
  GameCamera* cam = nullptr;
};

TEST_F(BoardCameraTest, InitRegistersTheCameraOnceAndTeleportLandsOnTheHeroInsideTheBounds) {
  EXPECT_EQ(GameCamera::Inst.get(), cam);
  EXPECT_EQ(IGameCamera::Inst(), cam);
  EXPECT_TRUE(cam->IsInited());
  // With false, GetZoom gives the orthographic size itself; with true, a share of the range in
  // MinMaxOrthoSize.
  EXPECT_FLOAT_EQ(cam->GetZoom(false), 2);
  // A second Init changes nothing: not the size set since.
  lensCamera->orthographicSize = 3;
  cam->Init();
  EXPECT_FLOAT_EQ(cam->GetZoom(false), 3);

  struct Case {
    Vector3 hero;
    Vector2 want;
  };
  // The centre stays half a view away from the edges. At size 3 on a 2:1 screen that is 6 in x and
  // 3 in z, leaving x within 14 and z within 17 of the middle, so (-50, -50) ends at (-14, -17).
  for (const Case& c : std::vector<Case>{{{5, 0, -3}, {5, -3}},
                                         {{50, 0, 0}, {20 - 3 * 2, 0}},        // half width 6 at size 3
                                         {{-50, 3, -50}, {-14, -17}}}) {        // the hero's height is ignored
    hero.at = c.hero;
    cam->TeleportToHero();
    EXPECT_NEAR(At().x, c.want.x, 1e-4f);
    EXPECT_NEAR(At().y, c.want.y, 1e-4f);
    EXPECT_NEAR(rig->transform().position().y, 0, 1e-4f) << "the rig stays on the ground";
    // The rig is what moves. The lens keeps its local offset, so its height stays at 0 + 20.
    const Vector3 lens = lensCamera->transform().localPosition();
    EXPECT_NEAR(lens.z, -20, 1e-4f);
    EXPECT_NEAR(lensCamera->transform().position().y, 20, 1e-4f);
  }
  EXPECT_EQ(cam->State(), ECameraState::None) << "a jump starts no glide";
}

TEST_F(BoardCameraTest, TheCameraGlidesBackFollowsTheWalkAndRestsWhenTheHeroStops) {
  // Size 2 leaves x up to 16 and z up to 18. The hero gets no further than x = 14 in this test, so
  // the bounds never explain where the camera stops.
  hero.at = {6, 0, 4};
  cam->ShouldFollowHero();
  EXPECT_EQ(cam->State(), ECameraState::ReturningToHero);
  h.RunFrames(1);
  EXPECT_GT(Off(), 0.01f) << "the glide takes its time";
  // The glide ends in FollowingHero even though the hero is standing. Walking is switched on
  // before the next frame, because a frame of following a standing hero would end in None.
  ASSERT_TRUE(h.RunUntil([&] { return cam->State() != ECameraState::ReturningToHero; }, 600));
  EXPECT_EQ(cam->State(), ECameraState::FollowingHero) << "back within 0.01, it follows";
  EXPECT_LT(Off(), 0.01f);

  // A walk slower than the following speed is kept up with.
  hero.walking = true;
  // The hero gains 0.05 a frame, 3 units in all. The state is checked inside the loop, since a
  // short fall back to ReturningToHero could be over by its end.
  for (int i = 0; i < 60; ++i) {
    hero.at.x += 3.0f / 60;
    h.RunFrames(1);
    ASSERT_EQ(cam->State(), ECameraState::FollowingHero) << "frame " << i;
  }
  EXPECT_LT(Off(), 0.1f);
  // A jump further than 0.1 ahead: the glide takes over again, then following.
  hero.at.x += 2;
  h.RunFrames(1);
  EXPECT_EQ(cam->State(), ECameraState::ReturningToHero);
  // The hero still counts as walking though it no longer moves, so the state stays at
  // FollowingHero once the glide has caught up.
  ASSERT_TRUE(h.RunUntil([&] { return cam->State() == ECameraState::FollowingHero; }, 600));
  // The hero stops: following ends by itself.
  hero.walking = false;
  h.RunFrames(1);
  EXPECT_EQ(cam->State(), ECameraState::None);
  const Vector2 rest = At();
  hero.at.x += 3;
  h.RunFrames(30);
  EXPECT_EQ(At(), rest) << "at rest it no longer follows";
}

// After the teleport the distance to the hero is zero, so a step that divided by it would yield
// NaN. One frame is enough to pass from returning to following, and the next one to rest.
TEST_F(BoardCameraTest, AGlideThatStartsOnTheHeroStepsWithoutFaultAndFollows) {
  hero.at = {2, 0, 2};
  cam->TeleportToHero();
  cam->ShouldFollowHero();
  h.RunFrames(1);
  EXPECT_TRUE(std::isfinite(At().x) && std::isfinite(At().y));
  EXPECT_EQ(cam->State(), ECameraState::FollowingHero);
  h.RunFrames(1);
  EXPECT_EQ(cam->State(), ECameraState::None) << "the hero is not walking";
}

TEST_F(BoardCameraTest, AGlideToATargetBlendsTheSizeAndEndsOnItOrAtTheBounds) {
  engine::GameObject& target = engine::GameObject::Create("Target");
  // One glide: where the target stands, the size asked for, and the place and size expected at the
  // end. With startThere the camera is put on the target first.
  struct Case {
    const char* what;
    Vector3 target;
    float size;
    Vector2 want;
    float wantSize;
    bool startThere = false;
  };
  // The limits follow from the view: at size 2 the half width is 4, so a target at x = 40 is
  // approached up to 20 - 4 = 16.
  const std::vector<Case> cases = {
      {"to a tile, zooming out to 3", {8, 0, -6}, 3, {8, -6}, 3},
      {"size 0 leaves the size alone", {-4, 0, 5}, 0, {-4, 5}, 2},
      {"outside the bounds: up to them", {40, 0, 0}, 0, {16, 0}, 2},
      {"already there", {16, 0, 0}, 1.5f, {16, 0}, 1.5f, true},
  };
  for (const Case& c : cases) {
    lensCamera->orthographicSize = 2;
    target.transform().SetPosition(c.target);
    // The case before ends near x = 16 but perhaps not exactly on it; setting the place makes the
    // distance to the target truly zero.
    if (c.startThere) cam->SetPosition(c.target, false);
    std::vector<float> shares;
    // The callback writes into this pass's vector, so the glide has to be over before the pass
    // ends. The ASSERT on RunUntil leaves the test if it is not.
    cam->MoveToTarget(target.transform(), c.size, [&](float g) { shares.push_back(g); });
    EXPECT_EQ(cam->State(), ECameraState::MovingToTarget) << c.what;
    ASSERT_TRUE(h.RunUntil([&] { return cam->State() != ECameraState::MovingToTarget; }, 600)) << c.what;
    EXPECT_EQ(cam->State(), ECameraState::None) << c.what;
    EXPECT_NEAR(At().x, c.want.x, 0.01f) << c.what;
    EXPECT_NEAR(At().y, c.want.y, 0.01f) << c.what;
    EXPECT_FLOAT_EQ(cam->GetZoom(false), c.wantSize) << c.what << ": the size reaches it exactly";
    ASSERT_FALSE(shares.empty()) << c.what;
    for (float g : shares) EXPECT_TRUE(std::isfinite(g)) << c.what;
    // The last share reported is close to 1, also for the glide that had no way to go.
    EXPECT_GT(shares.back(), 0.99f) << c.what;
  }
}

TEST_F(BoardCameraTest, AGestureEndsAGlideForGood) {
  hero.at = {10, 0, 10};
  cam->ShouldFollowHero();
  h.RunFrames(5);
  ASSERT_EQ(cam->State(), ECameraState::ReturningToHero);
  // The touch alone, before it has moved, already ends the glide.
  Input::QueueTouch(0, TouchPhase::Began, {200, 100});
  h.RunFrames(1);
  EXPECT_EQ(cam->State(), ECameraState::None);
  Input::QueueTouch(0, TouchPhase::Moved, {180, 100});
  h.RunFrames(1);
  Input::QueueTouch(0, TouchPhase::Ended, {180, 100});
  h.RunFrames(1);
  // Taken after the finger is lifted, so the drag's own movement is not mistaken for a resumed
  // glide.
  const Vector2 left = At();
  h.RunFrames(60);
  EXPECT_EQ(cam->State(), ECameraState::None);
  EXPECT_EQ(At(), left) << "it does not resume by itself";
  cam->ShouldFollowHero();
  // Waiting for None covers the whole way: the glide, a moment of following, and rest, because
  // this hero never walks.
  ASSERT_TRUE(h.RunUntil([&] { return cam->State() == ECameraState::None; }, 600));
  EXPECT_LT(Off(), 0.1f) << "until asked again";

  // A state pushed only when it differs.
  cam->PushCameraState(ECameraState::ReturningToHero);
  EXPECT_EQ(cam->State(), ECameraState::ReturningToHero);
}

TEST_F(BoardCameraTest, AFlightPlaysItsStepsWithInputOffThenCallsBackAndAnEmptyOneCallsBackAtOnce) {
  // At the largest size, 10, the half width is 20, so the default bounds would hold x at 0. These
  // leave x from -30 to 30 and keep both ends of the flight in reach.
  cam->SetBounds({{-50, -50}, {50, 50}});
  CameraAnimator& animator = engine::GameObject::Create("Animator").AddComponent<CameraAnimator>();
  animator.Init();
  int called = 0;
  // Input is off beforehand so that an empty sequence switching it back on would show.
  cam->InputEnabled = false;
  animator.AnimateTransitionSequence([&] { ++called; });
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(cam->InputEnabled) << "input untouched";
  cam->InputEnabled = true;

  auto waypoint = [](const char* name, Vector3 at) -> engine::Transform& {
    engine::GameObject& go = engine::GameObject::Create(name);
    go.transform().SetPosition(at);
    go.AddComponent<CameraWaypoint>();
    return go.transform();
  };
  engine::Transform& a = waypoint("A", {-10, 0, 0});
  engine::Transform& b = waypoint("B", {10, 0, 0});
  engine::Transform& c = waypoint("C", {10, 0, 10});
  CameraTransition first;
  first.Start = &a;
  first.End = &b;
  first.Time = 0.5f;
  first.Delay = 0.25f;
  // Zoom curves give the share that GetZoom(true) reports: this step goes from 1 to 0.5, and the
  // second stays at 0, the smallest size.
  first.ZoomCurve = engine::AnimationCurve::Linear(0, 1, 1, 0.5f);
  CameraTransition second;
  second.Start = &b;
  second.End = &c;
  second.Time = 0.5f;
  second.ZoomCurve = engine::AnimationCurve::Constant(0, 1, 0);
  animator._transitionSequence = {first, second};
  animator.AnimateTransitionSequence([&] { ++called; });
  EXPECT_FALSE(cam->InputEnabled);
  // 0.3 is within the first step's 0.5 of movement, so the camera is between A and B.
  h.RunFor(0.3);
  EXPECT_GT(At().x, -10);
  EXPECT_LT(At().x, 10);
  EXPECT_FALSE(cam->InputEnabled);
  // Now at 0.65 in total: the movement ended at 0.5 and the delay lasts until 0.75. The delay thus
  // comes after its step's movement, and the camera rests at B.
  h.RunFor(0.35);
  EXPECT_NEAR(At().x, 10, 1e-3f) << "resting at the first step's end";
  EXPECT_NEAR(At().y, 0, 1e-3f);
  EXPECT_NEAR(cam->GetZoom(true), 0.5f, 1e-3f);
  EXPECT_EQ(called, 1);
  ASSERT_TRUE(h.RunUntil([&] { return called == 2; }, 120));
  EXPECT_TRUE(cam->InputEnabled);
  EXPECT_NEAR(At().y, 10, 1e-3f);
  EXPECT_NEAR(cam->GetZoom(false), 1, 1e-4f) << "the closest view";
  EXPECT_FALSE(animator.IsAnimating());
}

}  // namespace board_camera_tests

namespace board_camera_tests {

TEST(BoardCameraSettingsTest, TheShippedRigIsSizeNineWithinFiveToFourteenWithATwoStepOverview) {
  testing_support::Harness h;
  h.Boot();
  // The data path is global, so it is swapped just for the load and put back before the checks.
  const std::string previous = engine::Application::AppDataPath();
  engine::Application::Testing::SetAppDataPath(testing_support::ShippedDataFolder());
  const BoardCameraSettings shipped = BoardCameraSettings::LoadShipped();
  engine::Application::Testing::SetAppDataPath(previous);
  EXPECT_FLOAT_EQ(shipped.Size, 9);
  EXPECT_EQ(shipped.SizeRange, (Vector2{5, 14}));
  EXPECT_FLOAT_EQ(shipped.FollowHeroSpeed, 6);
  EXPECT_FLOAT_EQ(shipped.ReturnToHeroSpeed, 8);
  EXPECT_FLOAT_EQ(shipped.MoveToTargetSpeed, 2);
  ASSERT_EQ(shipped.Overview.size(), 2u);

  // The rig built from them: the main camera looking down from its height, the flight between waypoints.
  GameCamera& rig = BoardCameraRig::Build(shipped);
  ASSERT_TRUE(rig.CameraObject);
  EXPECT_EQ(engine::Camera::main(), rig.CameraObject.get());
  EXPECT_NEAR(rig.CameraObject->transform().position().y, shipped.Height, 1e-4f);
  EXPECT_FLOAT_EQ(rig.CameraObject->orthographicSize, 9);
  auto* animator = engine::Object::FindObjectOfType<CameraAnimator>();
  ASSERT_TRUE(animator);
  ASSERT_EQ(animator->_transitionSequence.size(), 2u);
  const CameraTransition& first = animator->_transitionSequence[0];
  ASSERT_TRUE(first.Start && first.End);
  // Overview places are pairs on the board: the pair's y becomes the waypoint's z, at height 0.
  EXPECT_EQ(first.End->position(), (Vector3{shipped.Overview[0].To.x, 0, shipped.Overview[0].To.y}));
  EXPECT_FLOAT_EQ(first.ZoomCurve.Evaluate(1), shipped.Overview[0].Zoom.y);

  // Fields left out keep their defaults; text that is no object is refused.
  const BoardCameraSettings partial = BoardCameraSettings::Parse(R"({"Size": 7, "SizeRange": [1], "Bounds": {"Min": [-3, -4]}})");
  // A range with one number is no pair, so the default range is kept whole, while Min and Max of
  // the bounds are taken separately.
  EXPECT_FLOAT_EQ(partial.Size, 7);
  EXPECT_EQ(partial.SizeRange, BoardCameraSettings{}.SizeRange);
  EXPECT_EQ(partial.Bounds.Min, (Vector2{-3, -4}));
  EXPECT_EQ(partial.Bounds.Max, BoardCameraSettings{}.Bounds.Max);
  EXPECT_TRUE(partial.Overview.empty());
  EXPECT_ANY_THROW(BoardCameraSettings::Parse("[1, 2]"));
}

}  // namespace board_camera_tests
