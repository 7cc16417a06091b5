/*
 * Runs small scene components in a test harness, frame by frame, and checks what they leave in the
 * scene: an animal spawner, a camera wobble, a drifting animation speed, foot goals and a position
 * follower. Fixtures build the objects and seed the random generator, so that each run repeats.
 * The tests then let time pass and read public state, or capture the log where a component is
 * expected to complain. Timings rest on the harness's 60 frames a second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "engine/LogCapture.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "tests/support/Harness.h"
#include "worldmap/scene/HelicopterCameraShake.h"
#include "worldmap/scene/IKControl.h"
#include "worldmap/scene/PositionSynchronizer.h"
#include "worldmap/scene/RandomAnimalSpawner.h"
#include "worldmap/scene/RandomAnimationController.h"

namespace ambient_behaviour_tests {

using engine::GameObject;

// A spawner of one empty animal template, with the spawn delays and times on the ground pinned.
class AnimalSpawnerTest : public ::testing::Test {
 protected:
  // The harness member is built before this body runs, so the seed is set last and the tests start
  // from the same sequence.
  AnimalSpawnerTest() { engine::Random::Seed(7); }

  // The object stays inactive while the fields are filled in, so the spawner starts with them in
  // place. It starts on the first frame run after this, so a test may still change settings before
  // then.
  RandomAnimalSpawner& Make(int max, float groundTime) {
    auto& object = GameObject::Create("Spawner");
    object.SetActive(false);
    auto& s = object.AddComponent<RandomAnimalSpawner>();
    s.animalPrefabs = {engine::Template("Animal", [](GameObject&) {})};
    s.maxConcurrentAnimals = max;
    // Equal minimum and maximum leave the random draw only one result, which makes the timings
    // below exact.
    s.minSpawnDelay = s.maxSpawnDelay = 0.5f;
    s.minTimeOnGround = s.maxTimeOnGround = groundTime;
    object.SetActive(true);
    return s;
  }

  testing_support::Harness h;
};

TEST_F(AnimalSpawnerTest, FillsUpToItsMaximumAndReplacesAnAnimalAtTheCheckAfterItIsGone) {
  RandomAnimalSpawner& s = Make(3, 1000);
  h.RunFrames(2);
  EXPECT_EQ(s.GetActiveAnimalCount(), 1);
  // The batch: two more, half a second apart.
  h.RunFor(1.1);
  EXPECT_EQ(s.GetActiveAnimalCount(), 3);
  ASSERT_TRUE(s.animalsContainer);
  EXPECT_EQ(s.animalsContainer->childCount(), 3);

  // Full, it only looks again every second; one sent off is gone 2 s later and replaced at the next look.
  s.ForceAnimalDisappear(1);
  // There is no animal 7; the call must be ignored and the counts below must not change.
  s.ForceAnimalDisappear(7);
  EXPECT_EQ(s.animals[1].state, AnimalState::Disappearing);
  ASSERT_TRUE(h.RunUntil([&] { return s.animals.size() == 2; }, 200));
  EXPECT_EQ(s.GetActiveAnimalCount(), 2);
  // The replacement waits for the next one-second look, not for the moment the place becomes free.
  ASSERT_TRUE(h.RunUntil([&] { return s.GetActiveAnimalCount() == 3; }, 70));
  // The one that went is the one that came back: no new object.
  EXPECT_EQ(s.animalsContainer->childCount(), 3);
}

TEST_F(AnimalSpawnerTest, EachTemplatesObjectsAreMadeAtStartSoAnimalsComingAndGoingMakeNoneNew) {
  RandomAnimalSpawner& s = Make(2, 2);
  // Added before the first frame, so the start still sees it: two templates times a maximum of two
  // make the four objects expected below.
  s.animalPrefabs.push_back(engine::Template("OtherAnimal", [](GameObject&) {}));
  h.RunFrames(1);
  ASSERT_TRUE(s.animalsContainer);
  EXPECT_EQ(s.animalsContainer->childCount(), 4);
  // A minute of animals of both kinds coming and going, in any order the dice pick.
  std::set<int> kinds;
  for (int second = 0; second < 60; ++second) {
    h.RunFor(1);
    for (const AnimalInstance& a : s.animals) kinds.insert(a.templateIndex);
  }
  // Both kinds must have appeared; otherwise the steady object count would say nothing about
  // switching between templates.
  EXPECT_EQ(kinds.size(), 2u);
  EXPECT_EQ(s.animalsContainer->childCount(), 4);
}

TEST_F(AnimalSpawnerTest, TimeAppearingAndDisappearingIsNotTimeOnTheGround) {
  RandomAnimalSpawner& s = Make(1, 10);
  h.RunFrames(1);
  ASSERT_EQ(s.animals.size(), 1u);
  // No other comes in its place, so the list empties when it is gone.
  s.SetAutoRespawn(false);
  int frames = 0;
  std::string states;
  // A state the listed animal is not expected to be in, so that its first real state is written
  // down as a change.
  AnimalState last = AnimalState::WaitingToSpawn;
  // The 20 s limit ends the loop if the animal never goes.
  while (!s.animals.empty() && frames < 20 * 60) {
    if (s.animals[0].state != last) {
      last = s.animals[0].state;
      states += std::to_string(static_cast<int>(last));
    }
    h.RunFrames(1);
    ++frames;
  }
  // 1 s appearing, 10 s idling and walking, 2 s disappearing.
  EXPECT_NEAR(frames / 60.0, 13.0, 0.05);
  EXPECT_EQ(states.front(), '1');
  EXPECT_EQ(states.back(), '4');
  EXPECT_NE(states.find('2'), std::string::npos);
}

TEST_F(AnimalSpawnerTest, AnAreaTooSmallForTheDistanceStillSpawnsAfterTheWarning) {
  engine::LogCapture log;
  RandomAnimalSpawner& s = Make(2, 1000);
  // With no radius every candidate is the same spot, so the second animal can never keep its
  // distance from the first.
  s.spawnRadius = 0;
  h.RunFor(1);
  EXPECT_EQ(s.GetActiveAnimalCount(), 2);
  EXPECT_TRUE(
      log.Contains(engine::LogType::Warning, "Could not find valid spawn position after 30 attempts."));
}

TEST_F(AnimalSpawnerTest, WalkersStayNearTheAreaAndStoppingOrAnEmptyListSpawnsNothing) {
  RandomAnimalSpawner& s = Make(3, 1000);
  // One fixed walking speed. In 30 s a walker could get up to 30 units away, so the bound below
  // tests that it turns back.
  s.maxSpeed = s.minSpeed = 1;
  h.RunFor(30);
  for (const AnimalInstance& a : s.animals) {
    const engine::Vector3 p = a.transform->position();
    EXPECT_LT(std::hypot(p.x, p.z), s.spawnRadius + 1.0f);
    EXPECT_FLOAT_EQ(p.y, 0);
  }
  // Removing the animals must also stop the spawning: three seconds are far longer than the
  // half-second delay, and none may come back until respawning is switched on again.
  s.RemoveAllAnimals();
  EXPECT_TRUE(s.animals.empty());
  EXPECT_FALSE(s.IsSpawning());
  h.RunFor(3);
  EXPECT_EQ(s.GetActiveAnimalCount(), 0);
  s.SetAutoRespawn(true);
  h.RunFrames(1);
  EXPECT_EQ(s.GetActiveAnimalCount(), 1);

  engine::LogCapture log;
  RandomAnimalSpawner& empty = Make(3, 1000);
  empty.animalPrefabs.clear();
  h.RunFor(3);
  EXPECT_EQ(empty.GetActiveAnimalCount(), 0);
  // An empty list yields no animals but does not end the spawning.
  EXPECT_TRUE(empty.IsSpawning());
}

// A camera at (0, 0, −20) in its rig, wobbling at half intensity.
class CameraWobbleTest : public ::testing::Test {
 protected:
  // The lens hangs under a rig, and the tests measure its local position, which is the one the
  // wobble moves.
  HelicopterCameraShake& Make() {
    engine::Random::Seed(11);
    auto& rig = GameObject::Create("Rig");
    auto& lens = GameObject::Create("Lens", &rig.transform());
    lens.transform().SetLocalPosition({0, 0, -20});
    camera = &lens.AddComponent<engine::Camera>();
    camera->orthographicSize = 9;
    return lens.AddComponent<HelicopterCameraShake>();
  }

  testing_support::Harness h;
  engine::Camera* camera = nullptr;
};

TEST_F(CameraWobbleTest, WobblesWithinItsAmplitudesAndGlidesHomeAtIntensityZero) {
  HelicopterCameraShake& shake = Make();
  float farthest = 0;
  for (int i = 0; i < 300; ++i) {
    h.RunFrames(1);
    const engine::Vector3 off = shake.transform().localPosition() - engine::Vector3(0, 0, -20);
    farthest = std::max(farthest, off.magnitude());
    // Half of each amplitude plus a small margin: 0.135 sideways, 0.085 in height, and a view size
    // no smaller than 8.84.
    EXPECT_LE(std::abs(off.x), 0.25f * 0.5f + 0.01f);
    EXPECT_LE(std::abs(off.y), 0.15f * 0.5f + 0.01f);
    EXPECT_GE(camera->orthographicSize, 9 - 0.3f * 0.5f - 0.01f);
  }
  // A wobble that did nothing would pass the limits above, so some movement is demanded as well.
  EXPECT_GT(farthest, 0.005f);

  // A negative intensity has to act as zero, not as a wobble the other way.
  shake.SetShakeIntensity(-3);
  h.RunFor(3);
  EXPECT_LT((shake.transform().localPosition() - engine::Vector3(0, 0, -20)).magnitude(), 1e-3f);
  EXPECT_NEAR(camera->orthographicSize, 9, 1e-2f);
  const engine::Vector3 rest = shake.transform().localPosition();
  h.RunFor(2);
  // Exact equality: once home, the camera must stand still and not creep on by tiny amounts.
  EXPECT_EQ(shake.transform().localPosition(), rest);
}

TEST_F(CameraWobbleTest, ACameraPlacedOrZoomedByAnotherMoverWobblesAboutItsNewPlace) {
  HelicopterCameraShake& shake = Make();
  h.RunFor(1);
  shake.transform().SetLocalPosition({0, 0, -15});
  camera->orthographicSize = 6;
  h.RunFor(1);
  // Had it kept its old resting place, the camera would be about 5 units away, far beyond this
  // bound.
  EXPECT_LT((shake.transform().localPosition() - engine::Vector3(0, 0, -15)).magnitude(), 0.25f);
  EXPECT_NEAR(camera->orthographicSize, 6, 0.16f);
}

TEST_F(CameraWobbleTest, WithoutACameraItSaysSoAndSwitchesOff) {
  engine::LogCapture log;
  auto& object = GameObject::Create("NoLens");
  auto& shake = object.AddComponent<HelicopterCameraShake>();
  h.RunFrames(2);
  EXPECT_FALSE(shake.enabled());
  EXPECT_TRUE(log.ContainsPart("NoLens"));
  EXPECT_EQ(object.transform().localPosition(), engine::Vector3(0, 0, 0));
}

}  // namespace ambient_behaviour_tests

namespace ambient_behaviour_tests {

// An object looping a 2-second clip under a controller whose speed drifts.
class RandomClipTest : public ::testing::Test {
 protected:
  // The clip is set before the object becomes active, so the controller finds it when it starts.
  RandomAnimationController& Make() {
    engine::Random::Seed(5);
    auto& object = GameObject::Create("Flag");
    object.SetActive(false);
    auto& animation = object.AddComponent<engine::Animation>();
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Wave";
    clip->length = 2;
    animation.SetClip(clip);
    auto& controller = object.AddComponent<RandomAnimationController>();
    object.SetActive(true);
    return controller;
  }

  testing_support::Harness h;
};

TEST_F(RandomClipTest, TheSpeedDriftsWithinItsRangeOfTheClipsOwnSpeed) {
  RandomAnimationController& c = Make();
  // A negative lower end becomes 0. In the next call the upper end lies below the lower one and is
  // raised to it, giving 2 to 2.
  c.SetSpeedRange(-1, 0.5f);
  EXPECT_EQ(c._speedRange, engine::Vector2(0, 0.5f));
  c.SetSpeedRange(2, 1);
  EXPECT_EQ(c._speedRange, engine::Vector2(2, 2));
  c.SetSpeedRange(0.5f, 1.5f);
  h.RunFrames(1);
  // Both start outside the allowed range, so the first sample replaces them.
  float lowest = 10, highest = 0;
  // 2400 frames, or 40 s, give the drift time to show at least the spread of 0.05 asked for below.
  for (int i = 0; i < 60 * 40; ++i) {
    h.RunFrames(1);
    lowest = std::min(lowest, c.speed());
    highest = std::max(highest, c.speed());
  }
  EXPECT_GE(lowest, 0.5f - 1e-4f);
  EXPECT_LE(highest, 1.5f + 1e-4f);
  EXPECT_GT(highest - lowest, 0.05f);

  // 3 lies outside the range of 0.5 to 1.5: an immediate change is taken as given, not clamped.
  c.ChangeSpeedImmediately(3);
  EXPECT_FLOAT_EQ(c.speed(), 3);
  c.SetRandomSpeedEnabled(false);
  EXPECT_FLOAT_EQ(c.speed(), c.baseSpeed());
  h.RunFor(20);
  EXPECT_FLOAT_EQ(c.speed(), c.baseSpeed());
}

TEST_F(RandomClipTest, WithoutTheNamedClipItSaysSoAndSwitchesOff) {
  engine::LogCapture log;
  auto& object = GameObject::Create("Bare");
  object.SetActive(false);
  auto& animation = object.AddComponent<engine::Animation>();
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = "Wave";
  animation.SetClip(clip);
  auto& controller = object.AddComponent<RandomAnimationController>();
  // The only clip is "Wave", so the search by this name fails. The log must then name the object.
  controller._animationName = "Spin";
  object.SetActive(true);
  h.RunFrames(1);
  EXPECT_FALSE(controller.enabled());
  EXPECT_TRUE(log.ContainsPart("Bare"));
}

TEST(IKControlTest, DrivesOnlyTheFeetWhoseGoalIsSetAndWhichAreOn) {
  testing_support::Harness h;
  auto& character = GameObject::Create("Character");
  auto& animator = character.AddComponent<engine::Animator>();
  auto& ik = character.AddComponent<IKControl>();
  auto& goal = GameObject::Create("LeftGoal");
  goal.transform().SetPosition({1, 0, 2});
  ik.ikActive = true;
  // The right foot is switched on but gets no goal, so its weight must stay 0.
  ik.ikLeftFootActive = ik.ikRightFootActive = true;
  ik.ikLeftFootWeight = 0.7f;
  ik.leftFootIK = &goal.transform();
  h.RunFrames(1);
  EXPECT_FLOAT_EQ(animator.GetIKPositionWeight(engine::AvatarIKGoal::LeftFoot), 0.7f);
  EXPECT_FLOAT_EQ(animator.GetIKRotationWeight(engine::AvatarIKGoal::LeftFoot), 0.7f);
  EXPECT_EQ(animator.GetIKPosition(engine::AvatarIKGoal::LeftFoot), engine::Vector3(1, 0, 2));
  EXPECT_FLOAT_EQ(animator.GetIKPositionWeight(engine::AvatarIKGoal::RightFoot), 0);

  // Switching off must bring the weights back to 0, not leave the last ones in force.
  ik.ikActive = false;
  h.RunFrames(1);
  EXPECT_FLOAT_EQ(animator.GetIKPositionWeight(engine::AvatarIKGoal::LeftFoot), 0);
  EXPECT_FLOAT_EQ(animator.lookAtWeight(), 0);
}

TEST(PositionSynchronizerTest, FollowsOnTheGroundKeepingItsHeightAndStopsWhenTheOtherGoes) {
  testing_support::Harness h;
  engine::LogCapture log;
  auto& leader = GameObject::Create("Leader");
  auto& follower = GameObject::Create("Follower");
  follower.transform().SetPosition({0, 3, 0});
  auto& sync = follower.AddComponent<PositionSynchronizer>();
  sync.objectA = &leader.transform();
  // The leader's height of 9 must not be passed on: the follower takes x and z and keeps its own
  // 3.
  leader.transform().SetPosition({2, 9, -1});
  h.RunFor(0.2);
  EXPECT_EQ(follower.transform().position(), engine::Vector3(2, 3, -1));
  // With the leader gone, the follower stays at its last place and logs a message with its name.
  engine::Object::Destroy(leader);
  h.RunFor(0.3);
  EXPECT_TRUE(log.ContainsPart("Follower"));
  EXPECT_EQ(follower.transform().position(), engine::Vector3(2, 3, -1));

  auto& alone = GameObject::Create("Alone").AddComponent<PositionSynchronizer>();
  h.RunFrames(1);
  EXPECT_FALSE(alone.enabled());
}

}  // namespace ambient_behaviour_tests
