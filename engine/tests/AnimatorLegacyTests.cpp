/*
 * Steps the Animation component through frames of fixed length and checks the position it writes,
 * the events it fires and the weights it holds. Clips from Clip ramp x from 0 to 10, so x tells
 * the play time, and their end event tells of each finished pass through Counter. Clips from Hold
 * keep x constant, so x tells how the weights were mixed. The fixture steps 0.25 s a frame; the
 * sampling test builds its own harness at 60 frames a second.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/Harness.h"

namespace animator_legacy_tests {

using namespace engine;
using ::testing::ElementsAre;

// Logs each "Hit" with its string parameter. Clip puts the clip's name there, so an entry such as
// "Hit idle" tells which clip fired.
class Counter : public Component, public AnimationEventReceiver {
 public:
  std::vector<std::string> got;
  Counter() {
    OnAnimationEvent("Hit", [this](const AnimationEvent& e) { got.push_back("Hit " + e.stringParameter); });
  }
};

AnimationClipPtr Clip(std::string name, float length, bool loop) {
  auto c = std::make_shared<AnimationClip>();
  c->name = std::move(name);
  c->length = length;
  c->loop = loop;
  AnimationEvent end;
  // Placed exactly at the end, so the event fires once for each completed pass and tests the
  // boundary itself.
  end.time = length;
  end.functionName = "Hit";
  end.stringParameter = c->name;
  c->events.push_back(end);
  ClipCurve move;
  move.property = ClipProperty::LocalPositionX;
  // x is 10 * time / length: 0.25 s into a clip of 1 s gives 2.5.
  move.curve = AnimationCurve::Linear(0, 0, length, 10);
  c->curves.push_back(move);
  return c;
}

class LegacyAnimation : public ::testing::Test {
 protected:
  // A quarter second is exact in binary, so four frames add up to exactly one second.
  LegacyAnimation() : h(0.25) {
    GameObject& go = GameObject::Create("heal");
    counter = &go.AddComponent<Counter>();
    anim = &go.AddComponent<Animation>();
    anim->SetClip(Clip("appear", 1, false));
    anim->AddClip(Clip("idle", 0.5f, true), "idle");
  }
  testing_support::Harness h;
  Animation* anim;
  Counter* counter;
};

TEST_F(LegacyAnimation, PlaysTheDefaultClipOnceFromItsStartAndStops) {
  h.RunFrames(1);  // plays automatically at Start
  EXPECT_TRUE(anim->IsPlaying("appear"));
  EXPECT_FLOAT_EQ(anim->transform().localPosition().x, 2.5f);
  h.RunFrames(3);
  EXPECT_FLOAT_EQ(anim->transform().localPosition().x, 10) << "end pose written";
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_THAT(counter->got, ElementsAre("Hit appear"));
  EXPECT_FLOAT_EQ(anim->GetClip("appear")->length, 1);
  EXPECT_FALSE(anim->Play("missing"));
}

TEST_F(LegacyAnimation, LoopingClipKeepsPlayingAndFiresEachLoop) {
  anim->playAutomatically = false;
  anim->Play("idle");
  h.RunFrames(4);  // 1 s = two loops of 0.5 s
  EXPECT_TRUE(anim->IsPlaying("idle"));
  EXPECT_THAT(counter->got, ElementsAre("Hit idle", "Hit idle"));
  // The normalised time counts whole loops instead of wrapping: 1 s of a 0.5 s clip is 2.
  EXPECT_FLOAT_EQ((*anim)["idle"]->normalizedTime(), 2.0f);
}

TEST_F(LegacyAnimation, APlayingLoopAllocatesNothingOnceWarm) {
  anim->playAutomatically = false;
  anim->Play("idle");
  // Reserved up front so the log's own growth is not counted as an allocation of the animation.
  counter->got.reserve(16);
  // Two frames complete the first loop, so posing, looping and firing have all happened once
  // before counting starts. That loop's event plus the two counted loops make the 3 entries
  // expected below.
  h.RunFrames(2);
  testing_support::AllocationScope scope;
  // Two loops: poses written every frame, the loop's event fired twice.
  h.RunFrames(4);
  EXPECT_EQ(scope.Count(), 0u);
  EXPECT_EQ(counter->got.size(), 3u);
}

TEST(LegacyAnimationSampling, ShowsANewPoseOnlyAtEachStepOfItsRateAndStillEndsOnTheLastPose) {
  testing_support::Harness h(1.0 / 60);
  GameObject& go = GameObject::Create("pulse");
  auto& anim = go.AddComponent<Animation>();
  anim.playAutomatically = false;
  anim.samplesPerSecond = 30;
  anim.AddClip(Clip("loop", 1, true), "loop");
  anim.AddClip(Clip("once", 0.95f, false), "once");
  anim.Play("loop");
  std::vector<float> xs;
  for (int frame = 0; frame < 12; ++frame) {
    h.RunFrames(1);
    xs.push_back(go.transform().localPosition().x);
  }
  // 60 frames a second, 30 poses: each pose stands two frames and moves a step of 1/30 s of a 10-unit
  // second.
  int changes = 0;
  for (std::size_t i = 1; i < xs.size(); ++i) {
    // A held pose is the identical float, so exact comparison is enough to find the frames that
    // changed.
    if (xs[i] == xs[i - 1]) continue;
    ++changes;
    EXPECT_NEAR(xs[i] - xs[i - 1], 10.0f / 30, 1e-4f) << "frame " << i;
    // A change must follow a pair of equal frames. The first change may come at i = 1, where no
    // earlier pair exists.
    if (i >= 2) {
      EXPECT_EQ(xs[i - 1], xs[i - 2]) << "frame " << i;
    }
  }
  // Twelve frames cover about six poses, which gives at least five changes wherever the first step
  // falls.
  EXPECT_GE(changes, 5);
  anim.Play("once");
  // 58 frames last about 0.967 s, just past the clip's 0.95 s. The last whole step, 28/30 s, would
  // leave x near 9.82 instead of 10.
  h.RunFrames(58);
  // 0.95 s is no whole step of 1/30 s: the clip still ends on its last pose.
  EXPECT_FLOAT_EQ(go.transform().localPosition().x, 10);
}

TEST_F(LegacyAnimation, CrossFadeBlendsWeightsLinearlyAndStopsTheFadedClip) {
  anim->playAutomatically = false;
  anim->Play("idle");
  h.RunFrames(1);
  anim->CrossFade("appear", 0.5f);
  h.RunFrames(1);
  // One frame of 0.25 s is half of the 0.5 s fade, so both weights meet at 0.5.
  EXPECT_FLOAT_EQ(anim->GetState("appear")->weight, 0.5f);
  EXPECT_FLOAT_EQ(anim->GetState("idle")->weight, 0.5f);
  h.RunFrames(1);
  EXPECT_FLOAT_EQ(anim->GetState("appear")->weight, 1);
  EXPECT_FALSE(anim->IsPlaying("idle"));
  EXPECT_TRUE(anim->IsPlaying("appear"));
}

// A clip holding x at `x`.
AnimationClipPtr Hold(std::string name, float x) {
  auto c = std::make_shared<AnimationClip>();
  c->name = std::move(name);
  c->loop = true;
  ClipCurve move;
  move.property = ClipProperty::LocalPositionX;
  move.curve = AnimationCurve::Constant(0, 1, x);
  c->curves.push_back(move);
  return c;
}

TEST_F(LegacyAnimation, ShowsThePosesOfAllPlayingClipsMixedByTheirWeights) {
  anim->playAutomatically = false;
  anim->AddClip(Hold("left", -10), "left");
  anim->AddClip(Hold("right", 30), "right");
  anim->Play("left");
  h.RunFrames(1);
  EXPECT_FLOAT_EQ(anim->transform().localPosition().x, -10);

  // A fade of a second: a quarter of the weight moves over each frame.
  anim->CrossFade("right", 1);
  std::vector<float> xs;
  for (int i = 0; i < 5; ++i) {
    h.RunFrames(1);
    xs.push_back(anim->transform().localPosition().x);
  }
  // With a quarter moved, x is -10 * 0.75 + 30 * 0.25 = 0; each further quarter adds 10. The fifth
  // frame shows that the pose stays put once the fade is over.
  EXPECT_THAT(xs, ElementsAre(0, 10, 20, 30, 30));
  EXPECT_FALSE(anim->IsPlaying("left"));

  // Set by hand: weights above 1 in total are normalised, below 1 the rest keeps the current pose.
  struct Case {
    float left, right, startX, x;
  };
  // Weights 1 and 1 are halved: -5 + 15 = 10, whatever the start. Weights 0.25 and 0.25 give -2.5
  // + 7.5, plus half of the start 8, so 9. Weights 0.5 and 0 give -5 + 4 = -1.
  for (const Case& c : {Case{1, 1, 8, 10}, Case{0.25f, 0.25f, 8, 9}, Case{0.5f, 0, 8, -1}}) {
    // The finished fade stopped "left", so both states are enabled again for every case.
    for (const char* name : {"left", "right"}) anim->GetState(name)->enabled = true;
    anim->GetState("left")->weight = c.left;
    anim->GetState("right")->weight = c.right;
    // The start is set anew each time, because the previous case's result would otherwise fill the
    // unused weight.
    anim->transform().SetLocalPosition({c.startX, 0, 0});
    // Writes the pose without running a frame, so no time passes between setting the weights and
    // reading x.
    anim->Sample();
    EXPECT_FLOAT_EQ(anim->transform().localPosition().x, c.x) << c.left << " / " << c.right;
  }
}

}  // namespace animator_legacy_tests
