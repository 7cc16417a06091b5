/*
 * Checks view components by building small object trees, setting the components' public fields and
 * reading back sorting orders and transforms. Some effects need a frame from the harness, while
 * placement already happens when an object is activated, so the order of setup and activation
 * matters. A two-axis curve is evaluated directly, without any object.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/view/LayerOrderController.h"
#include "core/view/TransformBehaviours.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/Harness.h"

namespace view_behaviours_tests {

TEST(LayerOrderControllerTest, SpritesGoJustUnderTheHeroInsideAndJustOverItOutside) {
  testing_support::Harness h;
  auto& hero = engine::GameObject::Create("Hero");
  hero.AddComponent<engine::SpriteRenderer>().sortingOrder = 4;
  struct Case {
    ObjectState state;
    int expected;
  } cases[] = {{ObjectState::Inside, 3}, {ObjectState::Outside, 5}};
  // The hero's order 4 gives a shift of 3 inside and 5 outside, which is added to the order a
  // sprite already has. The wall goes from 0 to 3 or 5 and the roof from 2 to 5 or 7, so the roof
  // stays above the wall.
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::Enum::ToString(c.state));
    auto& house = engine::GameObject::Create("House");
    auto& wall = house.AddComponent<engine::SpriteRenderer>();
    auto& roofObject = engine::GameObject::Create("Roof", &house.transform());
    auto& roof = roofObject.AddComponent<engine::SpriteRenderer>();
    roof.sortingOrder = 2;
    auto& hidden = engine::GameObject::Create("Hidden", &house.transform());
    auto& hiddenSprite = hidden.AddComponent<engine::SpriteRenderer>();
    hidden.SetActive(false);
    auto& controller = house.AddComponent<LayerOrderController>();
    controller.hero = &hero;
    controller.objectState = c.state;
    h.RunFrames(1);
    EXPECT_EQ(controller.HeroOrder, 4);
    EXPECT_EQ(wall.sortingOrder, c.expected);
    EXPECT_EQ(roof.sortingOrder, 2 + c.expected);
    EXPECT_EQ(hiddenSprite.sortingOrder, 0) << "an inactive sprite keeps its order";
  }
}

TEST(TransformBehavioursTest, ObjectsArePlacedWhenCreatedAndTurnedAtTheirFirstRun) {
  testing_support::Harness h;
  struct Case {
    bool applyOffset;
    bool useNormalScale;
    engine::Vector3 position;
    engine::Vector3 scale;
  } cases[] = {{true, true, {1, 2, 3}, {1, 1, 1}}, {true, false, {1, 2, 3}, {2, 3, 4}}, {false, true, {0, 0, 0}, {5, 5, 5}}};
  for (const Case& c : cases) {
    auto& object = engine::GameObject::Create("Placed");
    // The object stays inactive while the fields are filled in, so the placement done by
    // SetActive(true) sees them. The checks follow at once, with no frame run.
    object.SetActive(false);
    object.transform().SetLocalScale({5, 5, 5});
    auto& place = object.AddComponent<TransformOnAwake>();
    // This switch governs the scale as well: when it is off, the scale stays at 5 even if
    // useNormalScale is set. When it is on, useNormalScale gives a scale of 1 in place of
    // scaleOffset.
    place.applyOffset = c.applyOffset;
    place.useNormalScale = c.useNormalScale;
    place.positionOffset = {1, 2, 3};
    place.rotationOffset = {0, 90, 0};
    place.scaleOffset = {2, 3, 4};
    object.SetActive(true);
    EXPECT_EQ(object.transform().position(), c.position);
    EXPECT_EQ(object.transform().localScale(), c.scale);
  }

  auto& parent = engine::GameObject::Create("Parent");
  parent.transform().SetEulerAngles({0, 45, 0});
  auto& child = engine::GameObject::Create("Child", &parent.transform());
  // Under a parent turned by 45 degrees, a local 30 would normally be 75 in the world. After the
  // first frame the world angle itself must be 30.
  child.transform().SetLocalRotation(engine::Quaternion::Euler({0, 30, 0}));
  child.AddComponent<RotateOnStart>().setWorldRotationFromLocal = true;
  h.RunFrames(1);
  EXPECT_NEAR(child.transform().eulerAngles().y, 30, 1e-3) << "the world rotation takes the local value";

  // X rises from 0 to 2 while Y stays at 1, so swapped axes would show at the end point.
  AnimationCurve2D curve;
  curve.curveX = engine::AnimationCurve({{0, 0}, {1, 2}});
  curve.curveY = engine::AnimationCurve({{0, 1}, {1, 1}});
  const engine::Vector2 end = curve.Evaluate(1);
  EXPECT_FLOAT_EQ(end.x, 2);
  EXPECT_FLOAT_EQ(end.y, 1);
}

}  // namespace view_behaviours_tests
