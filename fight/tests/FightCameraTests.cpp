/*
 * Checks how the fight manager frames the fight: it keeps a fight area, builds a padded box around
 * slots and alive fighters, and moves the camera parent and the camera size toward that box. The
 * fixture builds a small rig by hand and calls the manager's methods directly, so each stage can
 * be tested apart from the others. Init comes first in most tests, because it sets the area and
 * the size factor that later stages read. Frames are run before a tick or an adjustment, since the
 * camera's step depends on the frame time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "characters/model/CharacterLayerController.h"
#include "engine/LogCapture.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "fight/FightManager.h"
#include "fight/Fighter.h"
#include "fight/FighterTemplates.h"
#include "fight/IFightSlots.h"
#include "tests/support/Harness.h"

namespace fight_camera_tests {

using engine::Vector3;
using ::testing::ElementsAre;

// Shown squad places at set points; records the drag highlights asked for.
class Slots final : public IAllySlotsController {
 public:
  // The framing reads these transforms, so a test adds a slot by pushing into the list; the slot
  // count of 0 below plays no part in it.
  const std::vector<engine::Transform*>& ActiveSlotTransforms() const override { return shown; }
  engine::Event<std::int32_t>& OnSwapClicked() override { return swapClicked; }
  std::int32_t SlotCount() const override { return 0; }
  bool TryGetNearestSlotIndex(engine::Vector3, std::int32_t& index) const override {
    index = -1;
    return false;
  }
  void SetState(std::int32_t, EAllySlotState) override {}
  engine::Event<std::int32_t> swapClicked;
  engine::Transform* GetSlotTransform(std::int32_t) override { return nullptr; }
  bool TryGetSlotIndexById(std::int32_t, std::int32_t&) const override { return false; }
  void Rebuild(const std::vector<std::optional<std::int32_t>>&, const std::vector<DromakCard>&, engine::Transform&,
               engine::Vector2, float) override {}
  void SetDragHighlight(bool active, const DromakCard* dragged, const std::vector<DromakCard>& cards) override {
    // Ids are stored instead of card pointers, so a record stays valid after the cards have
    // changed or gone. A null dragged card is written as -1.
    Highlight h{active, dragged ? dragged->ID : -1, {}};
    for (const DromakCard& card : cards) h.cardIds.push_back(card.ID);
    highlights.push_back(h);
  }
  void HideAll() override {}
  void Clear() override {}
  void ReleaseSlotTemplates() override {}

  struct Highlight {
    bool active;
    std::int32_t draggedId;
    std::vector<std::int32_t> cardIds;
  };
  std::vector<engine::Transform*> shown;
  std::vector<Highlight> highlights;
};

// A fight manager on the fight scene's root with its camera rig: the camera parent at the origin, the fight
// camera under it at size 10, an overlay camera and a dimming object, both hidden. Fighters are placed by
// hand; frames are `step` seconds long.
class FightCameraTest : public ::testing::Test {
 protected:
  explicit FightCameraTest(double step = 1.0 / 60.0) : harness(step) {
    harness.Boot();
    auto& root = engine::GameObject::Create("FightSceneRoot");
    manager = &FighterTemplates::AddManager(root);
    // Just the slots are supplied; the other dependencies are left empty, and the framing has to
    // work without them.
    manager->Construct(engine::di::Optional<IAllySlotsController>(slots), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                       {}, {}, {});
    auto& parent = engine::GameObject::Create("FightCameraParent", &root.transform());
    camera = &engine::GameObject::Create("FightCamera", &parent.transform()).AddComponent<engine::Camera>();
    camera->orthographicSize = 10;
    // At this aspect Init leaves the stored size of 10 as it is, so the tests can compare with 10
    // directly.
    camera->SetAspect(0.5f);
    top = &engine::GameObject::Create("FightCameraTop", &parent.transform()).AddComponent<engine::Camera>();
    top->gameObject().SetActive(false);
    dimming = &engine::GameObject::Create("ScreenDimming", &root.transform());
    dimming->SetActive(false);
    manager->fightCameraParent = &parent.transform();
    manager->fightCamera = camera;
    manager->fightCameraTop = top;
    manager->screenDimming = dimming;
    // Offsets from the manager: x runs from -2 to 6 and the second number, used as z, from -4 to
    // 4. The x range is off centre, so a mirrored or swapped corner would show.
    manager->fightAreaMin = {-2, -4};
    manager->fightAreaMax = {6, 4};
    // Limits wide enough not to touch the computed sizes until a test narrows them.
    manager->minCameraSize = 1;
    manager->maxCameraSize = 100;
  }

  // A fighter standing at `at` with a capsule 0.5 across, not in the manager's lists.
  Fighter& Place(Vector3 at, std::int32_t id = 1) {
    auto& object = engine::GameObject::Create("Fighter");
    object.transform().SetPosition(at);
    auto& fighter = object.AddComponent<Fighter>();
    auto& capsule = object.AddComponent<engine::CapsuleCollider>();
    // Half the capsule's width, and so how far a fighter reaches beyond its position: standing at
    // x 12 it pushes the area's edge to 12.25.
    capsule.radius = 0.25f;
    fighter.trigger = &capsule;
    fighter.DromakCard.ID = id;
    return fighter;
  }
  // Puts the fighter in the manager's list, which the framing and the tick go through; one that is
  // merely placed has to be passed in by hand.
  Fighter& Join(Vector3 at, std::int32_t id = 1) {
    Fighter& fighter = Place(at, id);
    manager->fighters.push_back(&fighter);
    return fighter;
  }
  // The default type stands for the fights that reset the camera; a raid is the exception and is
  // asked for by name.
  void InitFight(EFightType type = EFightType::Pvp) {
    FightData data;
    data.mobData.type = type;
    manager->Init(data);
  }
  engine::Transform& Parent() { return *manager->fightCameraParent; }

  // Declared ahead of the harness, so it is there before the harness is built and until after it
  // is destroyed.
  engine::LogCapture log;
  testing_support::Harness harness;
  std::shared_ptr<Slots> slots = std::make_shared<Slots>();
  FightManager* manager = nullptr;
  engine::Camera* camera = nullptr;
  engine::Camera* top = nullptr;
  engine::GameObject* dimming = nullptr;
};

// Compares with a small tolerance, because turned and padded positions carry float rounding.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(FightCameraTest, InitFitsTheCameraSizeToTheScreenAspect) {
  struct Case {
    float aspect, factor, size;
  };
  // The factor is one over the aspect: 1 / 0.4 = 2.5 and 1 / 2 = 0.5. Init runs again for each
  // row, so a size scaled from the previous result, and not from the stored one, would drift and
  // fail.
  for (const Case c : {Case{0.5f, 2, 10}, Case{0.4f, 2.5f, 12.5f}, Case{2, 0.5f, 5}}) {
    camera->SetAspect(c.aspect);
    InitFight();
    EXPECT_FLOAT_EQ(manager->cameraSizeFactor, c.factor) << c.aspect;
    EXPECT_FLOAT_EQ(camera->orthographicSize, c.size) << "from the stored 10 each time, aspect " << c.aspect;
  }
}

TEST_F(FightCameraTest, TheFightAreaIsTheRectangleAroundTheManagerTurnedBackByTheCameraYaw) {
  // Away from the origin the corners are 10 - 2 = 8 and 20 + 4 = 24, then 10 + 6 = 16 and 20 - 4 =
  // 16.
  manager->transform().SetPosition({10, 0, 20});
  InitFight();
  ExpectNear(manager->topLeft, {8, 0, 24});
  ExpectNear(manager->bottomRight, {16, 0, 16});

  // Just the yaw of 45 counts; the pitch of 30 is there to show that it does not tilt or shrink
  // the area. The corners come to about (5.76, 21.41) and (17.07, 21.41).
  camera->transform().SetEulerAngles({30, 45, 0});
  InitFight();
  // (x, z) turned by -45 degrees about the vertical: x' = (x - z) / √2, z' = (x + z) / √2.
  const float r = std::sqrt(0.5f);
  ExpectNear(manager->topLeft, {10 + (-2 - 4) * r, 0, 20 + (-2 + 4) * r});
  ExpectNear(manager->bottomRight, {10 + (6 + 4) * r, 0, 20 + (6 - 4) * r});
}

TEST_F(FightCameraTest, TheAreaGrowsAroundAFighterColliderAndNeverShrinks) {
  InitFight();
  // Beyond the right and near edges. The capsule adds 0.25 on each side, so x grows to 9.25 and z
  // to -6.25 while the other corner keeps its place.
  Fighter& runaway = Place({9, 0, -6});
  manager->AdjustFightArea(runaway);
  ExpectNear(manager->topLeft, {-2, 0, 4});
  ExpectNear(manager->bottomRight, {9.25f, 0, -6.25f});
  runaway.transform().SetPosition({-5, 0, 7});
  manager->AdjustFightArea(runaway);
  ExpectNear(manager->topLeft, {-5.25f, 0, 7.25f});
  ExpectNear(manager->bottomRight, {9.25f, 0, -6.25f});  // the far corner stays
  // A new fight starts from the configured rectangle again, whatever the last one had grown to.
  InitFight();
  ExpectNear(manager->topLeft, {-2, 0, 4});
}

TEST_F(FightCameraTest, TheFramingHoldsTheSlotsAndAliveFightersPaddedOrElseTheArea) {
  InitFight();
  // With no slot and no fighter to hold, the area itself is returned, without padding.
  FightFraming area = manager->CalculateDynamicBounds();
  ExpectNear(area.cornerOne, {-2, 0, 4});
  ExpectNear(area.cornerTwo, {6, 0, -4});

  // A single fighter is padded by 2 on each side, giving a box of 4 by 4. Its diagonal is √32,
  // about 5.66; half of that times the factor 2 is again 5.66, the size the limits below are tried
  // against.
  Join({3, 0, 1});
  FightFraming one = manager->CalculateDynamicBounds();
  ExpectNear(one.cornerOne, {1, 0, 3});
  ExpectNear(one.cornerTwo, {5, 0, -1});
  ExpectNear(one.Centre(), {3, 0, 1});
  EXPECT_FLOAT_EQ(manager->CalculateCameraSize(one), std::sqrt(32.0f) * 0.5f * 2);
  manager->minCameraSize = 6;
  EXPECT_FLOAT_EQ(manager->CalculateCameraSize(one), 6);
  manager->maxCameraSize = 5;
  EXPECT_FLOAT_EQ(manager->CalculateCameraSize(one), 6) << "the minimum wins over a lower maximum";
  // With the minimum out of the way, the maximum of 5 cuts the 5.66 down.
  manager->minCameraSize = 1;
  EXPECT_FLOAT_EQ(manager->CalculateCameraSize(one), 5);

  // The points now span x -1 to 3 and z -3 to 1; two units of padding give -3 to 5 and -5 to 3.
  auto& slot = engine::GameObject::Create("Slot");
  slot.transform().SetPosition({-1, 0, -3});
  slots->shown.push_back(&slot.transform());
  FightFraming both = manager->CalculateDynamicBounds();
  ExpectNear(both.cornerOne, {-3, 0, 3});
  ExpectNear(both.cornerTwo, {5, 0, -5});
}

TEST_F(FightCameraTest, TheFramingTakesWorldPositionsUnderTurnedAndMovedParents) {
  InitFight();
  auto& column = engine::GameObject::Create("Column");
  column.transform().SetPosition({10, 0, 0});
  // A quarter turn makes local and world positions differ on both axes. In world terms x spans -3
  // to 12 and z -1 to 5, so the padded box is -5 to 14 by -3 to 7. Local positions would give -5
  // to 3 by -2 to 4.
  column.transform().SetEulerAngles({0, 90, 0});
  auto& places = engine::GameObject::Create("Places");
  places.transform().SetPosition({0, 0, 5});
  Fighter& a = Join({0, 0, 0});
  Fighter& b = Join({0, 0, 0});
  a.transform().SetParent(&column.transform(), false);
  a.transform().SetLocalPosition({1, 0, 0});  // world (10, 0, -1)
  auto& slot = engine::GameObject::Create("Slot", &places.transform());
  slot.transform().SetLocalPosition({-3, 0, 0});  // world (-3, 0, 5)
  slots->shown.push_back(&slot.transform());
  b.transform().SetParent(&column.transform(), false);
  b.transform().SetLocalPosition({0, 0, 2});  // world (12, 0, 0)
  FightFraming bounds = manager->CalculateDynamicBounds();
  ExpectNear(bounds.cornerOne, {-5, 0, 7});
  ExpectNear(bounds.cornerTwo, {14, 0, -3});
}

TEST_F(FightCameraTest, ATickGrowsTheAreaAndFramesTheCameraUnlessTheSuperpunchOwnsIt) {
  InitFight();
  Join({12, 0, 0});
  manager->superpunchCameraOverride = true;
  // Gives the tick a frame time to work with; the rig itself moves when the test calls Tick.
  harness.RunFrames(1);
  manager->Tick();
  ExpectNear(Parent().position(), {0, 0, 0});
  EXPECT_FLOAT_EQ(camera->orthographicSize, 10);
  EXPECT_FLOAT_EQ(manager->bottomRight.x, 12.25f) << "the area grows all the same";

  manager->superpunchCameraOverride = false;
  harness.RunFrames(1);
  manager->Tick();
  EXPECT_GT(Parent().position().x, 0) << "heads for the fighter";
  // One fighter needs a size of about 5.66, less than the present 10, so the camera zooms in.
  EXPECT_LT(camera->orthographicSize, 10) << "toward the box of one fighter";
}

TEST_F(FightCameraTest, ResettingRestoresTheCachedRigAndHandsTheCameraBack) {
  // Stores the parent at the origin and the size of 10 before anything is moved. Had the second
  // call below stored again, the reset would bring back (4, 5, 6) and 3.
  manager->CacheCameraDefaultsIfNeeded();
  Parent().SetLocalPosition({4, 5, 6});
  camera->orthographicSize = 3;
  manager->CacheCameraDefaultsIfNeeded();  // cached once, never refreshed
  manager->superpunchCameraOverride = true;
  InitFight();
  ExpectNear(Parent().localPosition(), {0, 0, 0});
  EXPECT_FLOAT_EQ(camera->orthographicSize, 10);
  EXPECT_FALSE(manager->superpunchCameraOverride);

  // A raid keeps the camera where it put it, at Init and at Clear, and still takes the superpunch's hold off.
  Parent().SetLocalPosition({4, 5, 6});
  manager->superpunchCameraOverride = true;
  InitFight(EFightType::Raid);
  ExpectNear(Parent().localPosition(), {4, 5, 6});
  EXPECT_FALSE(manager->superpunchCameraOverride);
  manager->Clear();
  ExpectNear(Parent().localPosition(), {4, 5, 6});

  // After an ordinary Init, Clear resets the rig again, so the raid's exception does not outlive
  // the raid.
  InitFight();
  Parent().SetLocalPosition({4, 5, 6});
  manager->Clear();
  ExpectNear(Parent().localPosition(), {0, 0, 0});
}

TEST_F(FightCameraTest, WithoutACameraNothingIsFramedAndNothingBreaks) {
  // The camera parent is kept, so the check at the end can tell that it was not moved toward the
  // fighter at (3, 0, 1).
  manager->fightCamera.Reset();
  manager->fightCameraTop.Reset();
  InitFight();
  Join({3, 0, 1});
  harness.RunFrames(1);
  manager->Tick();
  manager->SetDragOverlay(true, manager->fighters[0]);
  manager->Clear();
  ExpectNear(Parent().position(), {0, 0, 0});
}

class FightCameraFrameTest : public FightCameraTest {
 protected:
  // Longer frames than the base fixture's, so one step is large enough to measure; the fractions
  // below belong to this step.
  FightCameraFrameTest() : FightCameraTest(0.05) {}
};

TEST_F(FightCameraFrameTest, AFrameOfFiftyMillisecondsCoversTwoAndAHalfPercentOfTheWayAndFivePercentOfTheSize) {
  InitFight();
  Join({3, 0, 1});
  // Off the target on all three axes. The way is (10, -2, -10), and 0.025 of it leads to (-6.75,
  // 1.95, 10.75); the size goes from 10 toward 5.66 by 0.05 of the difference, to about 9.78.
  Parent().SetPosition({-7, 2, 11});
  const float target = manager->CalculateCameraSize(manager->CalculateDynamicBounds());
  harness.RunFrames(1);
  manager->AdjustCamera();
  ExpectNear(Parent().position(), Vector3(-7, 2, 11) + (Vector3(3, 0, 1) - Vector3(-7, 2, 11)) * 0.025f);
  EXPECT_NEAR(camera->orthographicSize, 10 + (target - 10) * 0.05f, 1e-4f);
}

TEST_F(FightCameraTest, ADraggedAllyLeavesTheFramingUnderTheOverlayWhileTheSlotsStay) {
  // The name has to be known before the overlay asks for it, and gives the layer 8 expected on the
  // body below.
  engine::LayerMask::SetLayerName(8, "TopCharacter");
  InitFight();
  auto& slot = engine::GameObject::Create("Slot");
  slot.transform().SetPosition({-1, 0, -3});
  slots->shown.push_back(&slot.transform());
  Fighter& staying = Join({3, 0, 1}, 7);
  // Far from the others on purpose: if it still counted, the box would reach x 32 instead of 5.
  Fighter& dragged = Join({30, 0, 30}, 9);
  // The highlight receives the cards of this list, the dragged one included, hence the ids 7 and
  // 9.
  manager->allies = {&staying, &dragged};
  // The layer change is checked on a child that carries the layer controller, not on the fighter's
  // own object.
  auto& body = engine::GameObject::Create("Body", &dragged.transform());
  body.AddComponent<CharacterLayerController>();
  // Set apart from the default 10, so the overlay camera can match it only by copying the current
  // size.
  camera->orthographicSize = 6;

  manager->SetDragOverlay(true, &dragged);
  EXPECT_THAT(manager->GetAliveFighters(), ElementsAre(&staying));
  FightFraming held = manager->CalculateDynamicBounds();
  ExpectNear(held.cornerOne, {-3, 0, 3});
  ExpectNear(held.cornerTwo, {5, 0, -5});
  EXPECT_TRUE(dimming->activeSelf());
  EXPECT_TRUE(top->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(top->orthographicSize, 6);
  EXPECT_EQ(body.layer(), 8);
  harness.RunFrames(1);
  // Moves the main camera's size away from 6, which shows that the overlay keeps following and is
  // not just copied once.
  manager->AdjustCamera();
  EXPECT_FLOAT_EQ(top->orthographicSize, camera->orthographicSize) << "the overlay follows the framing";

  manager->SetDragOverlay(false, &dragged);
  EXPECT_THAT(manager->GetAliveFighters(), ElementsAre(&staying, &dragged));
  EXPECT_FALSE(dimming->activeSelf());
  EXPECT_FALSE(top->gameObject().activeSelf());
  EXPECT_EQ(body.layer(), 0);
  ASSERT_EQ(slots->highlights.size(), 2u);
  EXPECT_TRUE(slots->highlights[0].active);
  EXPECT_EQ(slots->highlights[0].draggedId, 9);
  EXPECT_THAT(slots->highlights[0].cardIds, ElementsAre(7, 9));
  EXPECT_FALSE(slots->highlights[1].active);
  // Layer names are shared by the whole process, so the one added here is taken out again for the
  // tests that follow.
  engine::LayerMask::ResetNames();
}

}  // namespace fight_camera_tests
