/*
 * Checks ray casts, overlap queries and the mouse events sent to colliders against small scenes
 * whose answers can be worked out by hand. The fixture builds objects that carry a collider and
 * shoots a shared ray along +z, and most results are compared as lists of object names. The
 * pointer tests extend that fixture with scripted input, cameras looking straight down and
 * recorders that write into one shared journal. Query switches, input and screen are process-wide
 * state, so tests that change or depend on them set them back. Collider changes count at once,
 * while destruction needs a frame to run.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Player.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderPointer.h"
#include "engine/physics/Intersections.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/Harness.h"


namespace physics_tests {

using namespace engine;

// Compares component by component, but prints the whole actual vector on a failure, so one bad
// axis still shows the full result.
void ExpectVec(Vector3 expected, Vector3 actual, float tol = 1e-3f) {
  EXPECT_NEAR(expected.x, actual.x, tol) << actual;
  EXPECT_NEAR(expected.y, actual.y, tol) << actual;
  EXPECT_NEAR(expected.z, actual.z, tol) << actual;
}

// The harness lives as long as the fixture, so a test can run frames between queries. Objects
// belong to the engine, and the tests keep plain references to them.
class PhysicsTest : public ::testing::Test {
 protected:
  // Places the object and sets its layer before adding the component, so the collider starts out
  // where the test wants it. The returned reference must not be used once the object has been
  // destroyed and a frame has run.
  template <typename T>
  T& Add(const std::string& name, Vector3 position, int layer = 0) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(position);
    go.SetLayer(layer);
    return go.AddComponent<T>();
  }

  // Keeps the order of the hits, so comparing against a list checks the sorting as well as the
  // selection.
  static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.gameObject()->name());
    return out;
  }

  testing_support::Harness h;
  // Along +z from the origin.
  const Ray ahead{Vector3::zero(), Vector3::forward()};
};


TEST_F(PhysicsTest, RaycastAnswersTheNearestAndRaycastAllListsNearestFirst) {
  // Enabled far to near, so the order comes from the distances, not from registration.
  Add<SphereCollider>("sphere", {0, 0, 20});
  // Lying along x, the capsule shows its side to the ray, so the hit comes one radius before the
  // centre: 12 − 0.5 = 11.5.
  auto& capsule = Add<CapsuleCollider>("capsule", {0, 0, 12});
  capsule.direction = 0;  // lying across the ray
  Add<BoxCollider>("box", {0, 0, 5}).size = {2, 2, 2};
  // Spans x from 4.5 to 5.5, so the ray at x = 0 passes it and it must not appear in any list.
  Add<BoxCollider>("aside", {5, 0, 8});

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ahead, hit));
  EXPECT_EQ("box", hit.gameObject()->name());
  EXPECT_FLOAT_EQ(4.0f, hit.distance);
  ExpectVec({0, 0, 4}, hit.point);
  ExpectVec({0, 0, -1}, hit.normal);
  EXPECT_EQ(&hit.collider->transform(), hit.transform());

  const auto all = Physics::RaycastAll(ahead);
  EXPECT_EQ((std::vector<std::string>{"box", "capsule", "sphere"}), Names(all));
  EXPECT_NEAR(11.5f, all[1].distance, 1e-4f);
  EXPECT_NEAR(19.5f, all[2].distance, 1e-4f);
  // The distance limit is inclusive.
  EXPECT_EQ((std::vector<std::string>{"box", "capsule"}), Names(Physics::RaycastAll(ahead, 11.5f)));
  // The nearest face is at 5 − 1 = 4, just beyond this limit.
  EXPECT_FALSE(Physics::Raycast(ahead, 3.9f));
}

// Four boxes stand in line, so every case sees the same geometry and differs just in its filters.
// A collider is reported when its layer's bit is in the mask and, if it is a trigger, when the
// query's own setting allows it. The global switch matters only for UseGlobal.
TEST_F(PhysicsTest, LayerMasksAndTriggersSelectWhatIsHit) {
  Add<BoxCollider>("ignored", {0, 0, 2}, 2);  // "Ignore Raycast"
  Add<BoxCollider>("trigger", {0, 0, 4}).isTrigger = true;
  Add<BoxCollider>("character", {0, 0, 6}, 8);
  Add<BoxCollider>("ground", {0, 0, 8});
  struct Case {
    const char* name;
    int mask;
    QueryTriggerInteraction triggers;
    bool globalTriggers;
    std::vector<std::string> hits;
  } cases[] = {
      {"defaults",
       Physics::DefaultRaycastLayers,
       QueryTriggerInteraction::UseGlobal,
       true,
       {"trigger", "character", "ground"}},
      {"all layers",
       Physics::AllLayers,
       QueryTriggerInteraction::UseGlobal,
       true,
       {"ignored", "trigger", "character", "ground"}},
      {"layer 8 only", 1 << 8, QueryTriggerInteraction::UseGlobal, true, {"character"}},
      {"no layers", 0, QueryTriggerInteraction::Collide, true, {}},
      {"ignore triggers",
       Physics::DefaultRaycastLayers,
       QueryTriggerInteraction::Ignore,
       true,
       {"character", "ground"}},
      {"global switch off",
       Physics::DefaultRaycastLayers,
       QueryTriggerInteraction::UseGlobal,
       false,
       {"character", "ground"}},
      {"collide overrides the switch",
       Physics::DefaultRaycastLayers,
       QueryTriggerInteraction::Collide,
       false,
       {"trigger", "character", "ground"}},
  };
  for (const auto& c : cases) {
    Physics::queriesHitTriggers = c.globalTriggers;
    EXPECT_EQ(c.hits, Names(Physics::RaycastAll(ahead, Physics::kInfinity, c.mask, c.triggers))) << c.name;
  }
  // The switch is static. The cast below needs it on to find the trigger, and so do later tests
  // that rely on the default.
  Physics::queriesHitTriggers = true;
  RaycastHit hit;
  // The box at z = 2 is nearer but sits on layer 2, outside this mask, so the trigger at z = 4 is
  // the first hit.
  ASSERT_TRUE(Physics::Raycast(ahead, hit, Physics::kInfinity, LayerMask::GetMask({"Default"})));
  EXPECT_EQ("trigger", hit.gameObject()->name());
}

// Walks one collider through the states that take it out of queries: a disabled component, an
// inactive object, and destruction. Switching a state back takes effect at the next query, with no
// frame in between.
TEST_F(PhysicsTest, DisabledInactiveAndDestroyedCollidersAreNotHit) {
  auto& near = Add<SphereCollider>("near", {0, 0, 3});
  auto& far = Add<SphereCollider>("far", {0, 0, 9});
  RaycastHit hit;
  near.SetEnabled(false);
  ASSERT_TRUE(Physics::Raycast(ahead, hit));
  EXPECT_EQ("far", hit.gameObject()->name());
  near.SetEnabled(true);
  near.gameObject().SetActive(false);
  ASSERT_TRUE(Physics::Raycast(ahead, hit));
  EXPECT_EQ("far", hit.gameObject()->name());
  near.gameObject().SetActive(true);
  ASSERT_TRUE(Physics::Raycast(ahead, hit));
  EXPECT_EQ("near", hit.gameObject()->name());
  // A collider added to an inactive object waits for its activation.
  GameObject& parked = GameObject::Create("parked");
  parked.SetActive(false);
  // Nearer than both spheres, so it would head the list if it were already registered.
  parked.transform().SetPosition({0, 0, 1});
  parked.AddComponent<BoxCollider>();
  EXPECT_EQ((std::vector<std::string>{"near", "far"}), Names(Physics::RaycastAll(ahead)));
  Object::Destroy(near.gameObject());
  // Destroys just the collider component here, while the line before destroys a whole object. Both
  // must vanish from queries.
  Object::Destroy(far);
  // Destruction is carried out during a frame, so one has to run before the ray can be expected to
  // find nothing.
  h.RunFrames(1);
  EXPECT_FALSE(Physics::Raycast(ahead));
  parked.SetActive(true);
  EXPECT_EQ((std::vector<std::string>{"parked"}), Names(Physics::RaycastAll(ahead)));
}

TEST_F(PhysicsTest, ShapesFollowTheirTransform) {
  // A box turned 45° about y, scaled 2 along its local x: its corner points at the ray.
  auto& box = Add<BoxCollider>("box", {0, 0, 10});
  box.transform().SetRotation(Quaternion::Euler(0, 45, 0));
  box.transform().SetLocalScale({2, 1, 1});
  // Lifts the shape off the object's position: with a half height of 0.5 it spans y from −0.25 to
  // 0.75. That is why the ray at y = 0.5 hits and the one at y = 1 passes over.
  box.center = {0, 0.25f, 0};
  RaycastHit hit;
  ASSERT_TRUE(box.Raycast(Ray({0, 0.5f, 0}, Vector3::forward()), hit, 100));
  // Local half sizes (1, 0.5, 0.5): along the ray the narrow local z half limits first, 0.5·√2 before
  // the centre, on the face whose normal is the turned −z.
  const float expected = 10 - 0.5f * std::sqrt(2.0f);
  EXPECT_NEAR(expected, hit.distance, 1e-3f);
  EXPECT_NEAR(0.0f, Vector3::Dot(hit.normal, Vector3::up()), 1e-4f);
  ExpectVec(Quaternion::Euler(0, 45, 0) * Vector3::back(), hit.normal);
  EXPECT_FALSE(box.Raycast(Ray({0, 1.0f, 0}, Vector3::forward()), hit, 100));  // over the top
  // From inside a shape there is no hit on it.
  EXPECT_FALSE(box.Raycast(Ray({0, 0.25f, 10}, Vector3::forward()), hit, 100));
  ExpectVec({0, 0.25f, 10}, box.bounds().center);
  // The bounds are axis-aligned around the turned box, so both half sizes add to the x extent: (1
  // + 0.5) · cos 45° ≈ 1.06.
  EXPECT_NEAR(1.5f / std::sqrt(2.0f), box.bounds().extents.x, 1e-4f);

  auto& ball = Add<SphereCollider>("ball", {0, 0, -10});
  // A sphere stays a sphere under uneven scale and takes the largest factor: 0.5 · 3 = 1.5. The
  // ray along −z therefore hits at 10 − 1.5 = 8.5, although the z scale is just 2.
  ball.transform().SetLocalScale({1, 3, 2});
  EXPECT_FLOAT_EQ(1.5f, ball.worldRadius());
  ASSERT_TRUE(ball.Raycast(Ray({0, 0, 0}, Vector3::back()), hit, 100));
  EXPECT_NEAR(8.5f, hit.distance, 1e-4f);
  ExpectVec({1.5f, 1.5f, 1.5f}, ball.bounds().extents);

  auto& pill = Add<CapsuleCollider>("pill", {10, 0, 0});
  pill.radius = 0.5f;
  // The height includes both caps, so the pill reaches from y = −2 to 2 and its straight part from
  // −1.5 to 1.5. The ray from above hits at 10 − 2 = 8, and the ray at y = 2.1 misses.
  pill.height = 4;
  // Upright: the side is hit level with its centre, the cap above the straight part.
  ASSERT_TRUE(pill.Raycast(Ray({0, 0, 0}, Vector3::right()), hit, 100));
  EXPECT_NEAR(9.5f, hit.distance, 1e-4f);
  ExpectVec({-1, 0, 0}, hit.normal);
  ASSERT_TRUE(pill.Raycast(Ray({10, 10, 0}, Vector3::down()), hit, 100));
  EXPECT_NEAR(8.0f, hit.distance, 1e-4f);
  EXPECT_FALSE(pill.Raycast(Ray({0, 2.1f, 0}, Vector3::right()), hit, 100));
  ExpectVec({0.5f, 2, 0.5f}, pill.bounds().extents);
}

TEST_F(PhysicsTest, ACameraTapPicksTheColliderUnderThePointer) {
  // The pixel positions below assume the default screen, whose centre is at (270, 480). An earlier
  // test may have changed it.
  Screen::Reset();
  GameObject& camObject = GameObject::Create("Main Camera");
  camObject.transform().SetPosition({0, 10, 0});
  // Pitched by 90°, the camera looks straight down, so screen x follows world x and screen y
  // follows world z.
  camObject.transform().SetRotation(Quaternion::Euler(90, 0, 0));
  Camera& cam = camObject.AddComponent<Camera>();
  // Board cells at (x, 0, y), one unit each.
  for (int x = -1; x <= 1; ++x) {
    auto& cell = Add<BoxCollider>("cell " + std::to_string(x), {static_cast<float>(x), 0, 2});
    cell.size = {1, 0.2f, 1};
  }
  // One unit is 96 px at size 5 on 960 px: the cell at x = 1, z = 2 is around (366, 672).
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(cam.ScreenPointToRay({366, 672, 0}), hit));
  EXPECT_EQ("cell 1", hit.gameObject()->name());
  ExpectVec({1, 0.1f, 2}, hit.point);
  // This is (−40, 232) px from the screen centre, or about x = −0.42 and z = 2.42. That is near a
  // corner of cell 0, which covers −0.5 to 0.5 and 1.5 to 2.5.
  ASSERT_TRUE(Physics::Raycast(cam.ScreenPointToRay({270 - 40, 672 + 40, 0}), hit));
  EXPECT_EQ("cell 0", hit.gameObject()->name());
  // 380 px below the centre is z ≈ −3.96, far from the row of cells.
  EXPECT_FALSE(Physics::Raycast(cam.ScreenPointToRay({270, 100, 0})));
}

TEST_F(PhysicsTest, PointAndSphereOverlaps) {
  auto& box = Add<BoxCollider>("box", {0, 0, 0});
  // Turned by 45°, the unit box becomes a diamond reaching 0.707 up and sideways. The point at y =
  // 0.65 is inside only because of the turn, since an upright box would end at 0.5.
  box.transform().SetRotation(Quaternion::Euler(0, 0, 45));
  auto& ball = Add<SphereCollider>("ball", {3, 0, 0});
  Add<BoxCollider>("hidden", {0, 0, 0}, 2);
  EXPECT_EQ((std::vector<Collider*>{&box}),
            Physics::OverlapPoint({0, 0.65f, 0}, Physics::DefaultRaycastLayers));
  // Past the turned box's face but inside its bounding box.
  EXPECT_TRUE(Physics::OverlapPoint({0.6f, 0.6f, 0}, Physics::DefaultRaycastLayers).empty());
  // Without a mask argument the query covers all layers, so the box on layer 2 counts too.
  EXPECT_EQ(2u, Physics::OverlapPoint({0, 0, 0}).size());
  // The query sphere ends at x = 2.5, exactly where the ball begins, so touching counts as
  // overlapping.
  EXPECT_EQ((std::vector<Collider*>{&box, &ball}),
            Physics::OverlapSphere({1.5f, 0, 0}, 1.0f, Physics::DefaultRaycastLayers));
  EXPECT_FALSE(Physics::CheckSphere({10, 0, 0}, 1));
  ExpectVec({2.5f, 0, 0}, ball.ClosestPoint({0, 0, 0}));
}

// Calls the intersection functions directly, with no scene or harness, so a failure here points at
// the maths and not at registration or filtering.
TEST(PhysicsShapes, RayHitsFromOutsideOnly) {
  struct Case {
    const char* name;
    Ray ray;
    bool hit;
    float distance;
  } spheres[] = {
      {"straight on", Ray({0, 0, -5}, {0, 0, 1}), true, 4},
      {"grazing", Ray({1, 0, -5}, {0, 0, 1}), true, 5},
      {"beside", Ray({1.01f, 0, -5}, {0, 0, 1}), false, 0},
      {"pointing away", Ray({0, 0, -5}, {0, 0, -1}), false, 0},
      {"from inside", Ray({0, 0, 0.5f}, {0, 0, 1}), false, 0},
  };
  for (const auto& c : spheres) {
    const auto h = physics::RaySphere(c.ray, Vector3::zero(), 1);
    EXPECT_EQ(c.hit, h.has_value()) << c.name;
    // A miss has no distance, so the value is read only when there is a hit.
    if (h) {
      EXPECT_NEAR(c.distance, h->distance, 1e-3f) << c.name;
    }
  }
  // Capsule from a to b, radius 1: side, cap and miss past the cap.
  const Vector3 a(0, -2, 0), b(0, 2, 0);
  // At y = 1 the ray meets the straight side, 5 − 1 = 4 away. The next ray comes down on the cap,
  // whose top is at 2 + 1 = 3, so it travels 5 − 3 = 2.
  EXPECT_NEAR(4.0f, physics::RayCapsule(Ray({-5, 1, 0}, {1, 0, 0}), a, b, 1)->distance, 1e-4f);
  EXPECT_NEAR(2.0f, physics::RayCapsule(Ray({0, 5, 0}, {0, -1, 0}), a, b, 1)->distance, 1e-4f);
  EXPECT_FALSE(physics::RayCapsule(Ray({-5, 3.5f, 0}, {1, 0, 0}), a, b, 1).has_value());
  // Starts 0.5 above b, inside the top cap, so it counts as a ray from within and reports nothing.
  EXPECT_FALSE(physics::RayCapsule(Ray({0, 2.5f, 0}, {1, 0, 0}), a, b, 1).has_value());
  // A capsule with no straight part is a sphere.
  EXPECT_NEAR(4.0f,
              physics::RayCapsule(Ray({-5, 0, 0}, {1, 0, 0}), Vector3::zero(), Vector3::zero(), 1)->distance,
              1e-4f);
}


// Writes one line per event, prefixed with its object's name, so a single journal shows who heard
// what and in which order. The journal is borrowed and must be set before the first event arrives.
class TapRecorder : public Component, public IColliderPointerHandler {
 public:
  std::vector<std::string>* journal = nullptr;
  void OnMouseDown() override { journal->push_back(name() + " down"); }
  void OnMouseUp() override { journal->push_back(name() + " up"); }
  void OnMouseUpAsButton() override { journal->push_back(name() + " click"); }
};

// Samples at the platform-events stage, as the backends do.
class SamplingBackend : public IPlatformBackend {
 public:
  void PollEvents() override { Input::Sample(); }
  void Present() override {}
  bool IsHeadless() const override { return true; }
};

class ColliderPointerTest : public PhysicsTest {
 protected:
  // The base fixture has already built the harness. Static input and screen state is cleared
  // first, and the sampling backend is in place before booting, so scripted input is read from the
  // first frame on.
  ColliderPointerTest() {
    Input::Reset();
    Screen::Reset();
    h.player().SetBackend(std::make_shared<SamplingBackend>());
    h.Boot();
  }
  ~ColliderPointerTest() override { Input::Reset(); }

  // Looks straight down from y = 10. The default mask of −1 has every bit set, so such a camera
  // sees all layers.
  Camera& TopCamera(float depth, int mask = -1) {
    GameObject& go = GameObject::Create("cam");
    go.transform().SetPosition({0, 10, 0});
    go.transform().SetRotation(Quaternion::Euler(90, 0, 0));
    Camera& cam = go.AddComponent<Camera>();
    cam.depth = depth;
    cam.cullingMask = mask;
    return cam;
  }

  // A unit box at (x, 0, 0), 96 px wide on screen around (270 + 96x, 480).
  TapRecorder& Target(const std::string& name, float x, int layer = 0) {
    auto& box = Add<BoxCollider>(name, {x, 0, 0}, layer);
    auto& rec = box.gameObject().AddComponent<TapRecorder>();
    rec.journal = &journal;
    return rec;
  }

  std::vector<std::string> journal;
};


// The second press starts on "left" and is released over "right". The release still goes to the
// collider that was pressed, but it is no click because the two differ.
TEST_F(ColliderPointerTest, PressAndReleaseOnTheSameColliderIsAClick) {
  TopCamera(0);
  Target("left", -1);
  Target("right", 1);
  InputScript().Click({366, 480}).Wait().Press({174, 480}).Wait().Move({366, 480}).Wait().Release({366, 480});
  h.RunFrames(6);
  // Mouse as touch is on: each press shows up on both devices and still counts once.
  EXPECT_EQ((std::vector<std::string>{"right down", "right up", "right click", "left down", "left up"}),
            journal);
}

// Cameras are tried from the highest depth down, and one whose mask shows it nothing under the
// pointer passes the tap on to the next.
TEST_F(ColliderPointerTest, TheHighestCameraThatSeesTheLayerDecides) {
  TopCamera(0);
  // The overlay camera draws only layer 8 and sits above the board camera.
  TopCamera(5, 1 << 8);
  Target("board piece", 0);
  InputScript().Click({270, 480});
  h.RunFrames(3);
  EXPECT_EQ((std::vector<std::string>{"board piece down", "board piece up", "board piece click"}), journal);
  journal.clear();
  // Below the board piece: the board camera would hit the piece first, but the overlay camera goes first.
  Target("hero", 0, 8).transform().SetPosition({0, -1, 0});
  InputScript().Click({270, 480});
  h.RunFrames(3);
  EXPECT_EQ((std::vector<std::string>{"hero down", "hero up", "hero click"}), journal);
  journal.clear();
  // A disabled handler hears nothing; a destroyed press target ends quietly.
  auto& quiet = Target("quiet", 2);
  // The collider stays enabled and can still be hit; only the recorder is switched off.
  quiet.SetEnabled(false);
  InputScript().Press({270 + 192, 480}).Wait().Release({270 + 192, 480});
  h.RunFrames(3);
  EXPECT_TRUE(journal.empty());
  InputScript().Press({270, 480}).Wait(2).Release({270, 480});
  h.RunFrames(1);
  // The press has been delivered by now. When the release comes, "board piece" is under the
  // pointer, but it hears nothing because it never got the press.
  Object::Destroy(GameObject::Find("hero"));
  h.RunFrames(3);
  EXPECT_EQ((std::vector<std::string>{"hero down"}), journal);
}

TEST_F(PhysicsTest, ARayStartingInsideAColliderReportsItOnlyWhileQueriesStartInColliders) {
  Add<BoxCollider>("tile", {0, 0, 0}).size = {2, 2, 2};
  Add<BoxCollider>("next", {0, 0, 6}).size = {2, 2, 2};
  ASSERT_FALSE(Physics::queriesStartInColliders) << "off by default";
  EXPECT_EQ((std::vector<std::string>{"next"}), Names(Physics::RaycastAll(ahead)));

  Physics::queriesStartInColliders = true;
  RaycastHit hit;
  const bool found = Physics::Raycast(ahead, hit);
  const auto all = Physics::RaycastAll(ahead);
  // Restored before the first ASSERT, which returns from the test when it fails and would leave
  // the static switch on for later tests.
  Physics::queriesStartInColliders = false;
  ASSERT_TRUE(found);
  EXPECT_EQ("tile", hit.gameObject()->name());
  // A ray that starts inside reports its own origin at distance 0, with a normal pointing back
  // against the ray, since there is no entry point to measure.
  EXPECT_FLOAT_EQ(0.0f, hit.distance);
  ExpectVec({0, 0, 0}, hit.point);
  ExpectVec({0, 0, -1}, hit.normal);
  EXPECT_EQ((std::vector<std::string>{"tile", "next"}), Names(all));
}

}  // namespace physics_tests
