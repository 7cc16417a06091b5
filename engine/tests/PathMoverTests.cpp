#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/Harness.h"

namespace path_mover_tests {

namespace tw = engine::tween;
using engine::GameObject;
using engine::Vector3;

class PathMoverTest : public ::testing::Test {
 protected:
  PathMoverTest() : h(0.1) {}
  ~PathMoverTest() override { tw::KillAll(); }
  testing_support::Harness h;
};

// A kept mover played along several legs lands, frame by frame, where a fresh DOPath from the same place
// lands: the same curve, speed along the length and default ease, starting in the frame after the call.
TEST_F(PathMoverTest, EachPlayMovesAsAFreshPathTweenFromWhereTheObjectStands) {
  engine::Transform& kept = GameObject::Create("kept").transform();
  engine::Transform& fresh = GameObject::Create("fresh").transform();
  auto mover = tw::MakePathMover(kept);
  const std::vector<std::vector<Vector3>> legs = {{{1, 0, 2}, {3, 0, 0}}, {{2, 0, -1}, {0, 0, 0}}, {{4, 0, 4}}};
  const float durations[] = {0.5f, 0.3f, 0.25f};
  for (std::size_t leg = 0; leg < legs.size(); ++leg) {
    SCOPED_TRACE(leg);
    fresh.SetPosition(kept.position());
    ASSERT_TRUE(mover->Play(legs[leg], durations[leg]));
    tw::DOPath(fresh, legs[leg], durations[leg]);
    engine::Task<> done = mover->AwaitForCompletion();
    EXPECT_FALSE(done.IsCompleted()) << "a replay completes anew";
    const Vector3 before = kept.position();
    for (int frame = 0; frame < 6; ++frame) {
      h.RunFrames(1);
      EXPECT_EQ(kept.position(), fresh.position()) << "frame " << frame;
    }
    EXPECT_NE(kept.position(), before);
    EXPECT_EQ(kept.position(), legs[leg].back());
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_TRUE(mover->IsActive()) << "kept between plays";
  }
}

TEST_F(PathMoverTest, AReplayOnceWarmTakesNothingFromTheHeapAndAKilledMoverRefuses) {
  engine::Transform& cup = GameObject::Create("cup").transform();
  auto mover = tw::MakePathMover(cup);
  const Vector3 there[] = {{1, 0, 1}, {2, 0, 0}};
  const Vector3 back[] = {{1, 0, -1}, {0, 0, 0}};
  // The first round grows the buffers and the completion states' pool.
  for (int round = 0; round < 2; ++round) {
    mover->Play(there, 0.2f);
    h.RunFrames(3);
    mover->Play(back, 0.2f);
    h.RunFrames(3);
  }
  {
    testing_support::AllocationScope scope;
    mover->Play(there, 0.2f);
    engine::Task<> done = mover->AwaitForCompletion();
    h.RunFrames(3);
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_EQ(scope.Count(), 0u);
  }
  EXPECT_EQ(cup.position(), Vector3(2, 0, 0));
  mover->Kill();
  EXPECT_FALSE(mover->Play(back, 0.2f));
  h.RunFrames(3);
  EXPECT_EQ(cup.position(), Vector3(2, 0, 0));
}

// A kept mover lies completed between plays; its object's destruction still ends it, so it is not listed
// on after the object.
TEST_F(PathMoverTest, AnIdleMoverEndsWithItsObject) {
  GameObject& cup = GameObject::Create("cup");
  auto mover = tw::MakePathMover(cup.transform());
  mover->Play(std::vector<Vector3>{{1, 0, 0}}, 0.1f);
  h.RunFrames(2);
  ASSERT_TRUE(mover->IsActive());
  const int listed = tw::TweenManager::Instance().ActiveCount();
  engine::Object::Destroy(cup);
  h.RunFrames(2);
  EXPECT_FALSE(mover->IsActive());
  EXPECT_EQ(tw::TweenManager::Instance().ActiveCount(), listed - 1);
}

}  // namespace path_mover_tests
