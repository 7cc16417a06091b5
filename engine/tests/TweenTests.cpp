/*
 * These tests drive the tween engine one quarter-second frame at a time and compare each tweened
 * value with arithmetic that can be done by hand. A tween is built from a getter, a setter, an end
 * value and a duration; the harness then runs frames, which step it. The start value is read when
 * the tween really begins, not when it is built, and several tests change the value in between to
 * show this. Callbacks append to a shared log, so one comparison checks both which of them ran and
 * in what order.
 */
#include "engine/tween/Tween.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/tween/Shortcuts.h"
#include "tests/support/Harness.h"

namespace tween_tests {

namespace tw = engine::tween;
using engine::GameObject;
using engine::Vector3;
using ::testing::ElementsAre;
using testing_support::Harness;

// Quarter-second frames keep the expected values exact in binary.
class Tweens : public ::testing::Test {
 protected:
  Tweens() : h(0.25) {}
  // The tweens from ValueTween hold `this` in their getter and setter. The destructor body runs
  // before the members are destroyed, so `value` and `log` still exist if ending a tween runs a
  // callback.
  ~Tweens() override { tw::KillAll(); }
  Harness h;
  float value = 0;
  std::vector<std::string> log;

  // Animates `value` from whatever it holds at the start to `end`. With the linear ease, the
  // expected value is start + (end − start) × elapsed / duration.
  std::shared_ptr<tw::Tweener<float>> ValueTween(float end, float duration) {
    auto t = tw::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    // The setters chain by reference, so the shared pointer is kept in `t` and returned on its
    // own.
    t->SetEase(tw::Ease::Linear);
    return t;
  }
};

TEST_F(Tweens, StartsInTheNextFrameAndEndsOnTheEndValue) {
  auto t = ValueTween(10, 1);
  // The frame number in the text pins completion to frame 4: 4 × 0.25 s is the full second, with
  // no extra frame to finish.
  t->OnComplete([&] { log.push_back("complete@" + std::to_string(engine::Time::frameCount())); });
  EXPECT_EQ(value, 0) << "nothing happens while building";
  h.RunFrames(1);
  EXPECT_FLOAT_EQ(value, 2.5f);
  h.RunFrames(3);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_THAT(log, ElementsAre("complete@4"));
  EXPECT_FALSE(t->IsActive()) << "auto-killed";

  // Made during frame 5's update: its first step is in frame 6.
  std::shared_ptr<tw::Tweener<float>> late;
  // `!late` keeps this to one tween. Frame 5 leaves the value at 10, and frame 6 covers 0.25 of
  // 0.5 s on the way to 0, which gives 5.
  h.player().update.Add([&] {
    if (engine::Time::frameCount() == 5 && !late) late = ValueTween(0, 0.5f);
  });
  h.RunFrames(1);
  EXPECT_FLOAT_EQ(value, 10);
  h.RunFrames(1);
  EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(Tweens, ScaledTimeStopsAtTimeScaleZeroAndUnscaledGoesOn) {
  float unscaled = 0;
  // Four units in four seconds make both values equal to the seconds each tween has seen: 0.5
  // after two frames.
  ValueTween(4, 4);
  tw::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 4, 4)
      ->SetEase(tw::Ease::Linear)
      .SetUpdate(true);
  h.RunFrames(2);
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_FLOAT_EQ(unscaled, 0.5f);

  engine::Time::SetTimeScale(0);
  h.RunFrames(4);
  EXPECT_FLOAT_EQ(value, 0.5f) << "frozen";
  EXPECT_FLOAT_EQ(unscaled, 1.5f);

  // One frame now adds 0.25 × 2 = 0.5 to the scaled tween (0.5 to 1.0) but still 0.25 to the
  // unscaled one (1.5 to 1.75).
  engine::Time::SetTimeScale(2);
  h.RunFrames(1);
  EXPECT_FLOAT_EQ(value, 1.0f) << "twice the frame delta";
  EXPECT_FLOAT_EQ(unscaled, 1.75f);
  // The time scale is set through a static call and not on this fixture, so the test puts it back
  // itself.
  engine::Time::SetTimeScale(1);
}

TEST_F(Tweens, DelayPostponesTheStartAndTheCaptureOfTheStartValue) {
  auto t = ValueTween(10, 1);
  // The delay uses up the first two frames. The second one starts the tween at progress 0, so the
  // value is still 6 there, and two frames later it is 6 + (10 − 6) × 0.5 = 8.
  t->SetDelay(0.5f).OnStart([&] { log.push_back("start from " + std::to_string(static_cast<int>(value))); });
  h.RunFrames(1);
  value = 6;  // changed during the delay: the tween starts from here
  h.RunFrames(1);
  EXPECT_THAT(log, ElementsAre("start from 6"));
  EXPECT_FLOAT_EQ(value, 6);
  h.RunFrames(2);
  EXPECT_FLOAT_EQ(value, 8);
}

TEST_F(Tweens, SequenceRunsJoinedTweensTogetherAndCallbacksWhenCrossed) {
  float a = 0, b = 0, c = 0;
  auto ta = tw::To([&] { return a; }, [&](float v) { a = v; }, 1, 1);
  auto tb = tw::To([&] { return b; }, [&](float v) { b = v; }, 1, 0.5f);
  auto tc = tw::To([&] { return c; }, [&](float v) { c = v; }, 10, 1);
  // An ease belongs to each child tween, so all three are set to linear before they go into the
  // sequence.
  for (auto* t : {&ta, &tb, &tc}) (*t)->SetEase(tw::Ease::Linear);
  tb->OnComplete([&] { log.push_back("b done"); });
  auto s = tw::MakeSequence();
  // Resulting timeline: a runs 0 to 1, b 0 to 0.5, the appended callback sits at 1 and c runs 1 to
  // 2. "half" is added last but placed by its absolute time, and it does not lengthen the
  // sequence.
  s->Append(ta)
      .Join(tb)
      .AppendCallback([&] { log.push_back("after a+b"); })
      .Append(tc)
      .InsertCallback(0.5f, [&] { log.push_back("half"); });
  s->OnComplete([&] { log.push_back("sequence done"); });
  EXPECT_FLOAT_EQ(s->Duration(), 2.0f);

  h.RunFrames(1);
  EXPECT_FLOAT_EQ(a, 0.25f);
  EXPECT_FLOAT_EQ(b, 0.5f) << "joined: runs from the same start";
  h.RunFrames(1);
  // Both events fall at 0.5. The child's own completion is logged ahead of the sequence callback
  // at that time.
  EXPECT_THAT(log, ElementsAre("b done", "half"));
  c = 4;  // c has not started: it captures this when the sequence reaches it
  h.RunFrames(2);
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_THAT(log, ElementsAre("b done", "half", "after a+b"));
  EXPECT_FLOAT_EQ(c, 4);
  h.RunFrames(2);
  // Half of c's second has passed since it captured 4: 4 + (10 − 4) × 0.5 = 7.
  EXPECT_FLOAT_EQ(c, 7);
  h.RunFrames(2);
  EXPECT_FLOAT_EQ(c, 10);
  EXPECT_THAT(log, ElementsAre("b done", "half", "after a+b", "sequence done"));
  EXPECT_FALSE(s->IsActive());
}

TEST_F(Tweens, EndCallbacksRunInOrderAndAwaitersResumeBeforeKill) {
  auto t = ValueTween(1, 0.5f);
  t->OnUpdate([&] { log.push_back("update"); })
      .OnStepComplete([&] { log.push_back("step"); })
      .OnComplete([&] { log.push_back("complete"); })
      .OnKill([&] { log.push_back("kill"); });
  // The coroutine reaches its captures through the lambda object, so the lambda needs a name that
  // outlives the task. Calling a temporary lambda here would leave the captures dangling after the
  // first suspension.
  auto flow = [&]() -> engine::Task<> {
    co_await t->AwaitForCompletion();
    log.push_back("awaiter");
  };
  auto task = flow();
  h.RunFrames(2);
  // Two frames give two updates, and the last one comes before the end callbacks. The awaiter
  // continues between complete and kill, so code after the await runs before the kill callback.
  EXPECT_THAT(log, ElementsAre("update", "update", "step", "complete", "awaiter", "kill"));
  EXPECT_TRUE(task.IsCompleted());
}

TEST_F(Tweens, YoyoLoopsRunBackwardsAndCountSteps) {
  auto t = ValueTween(4, 1);
  // The duration is per loop, so two loops take eight frames. The fifth frame is a quarter into
  // the way back: 4 × (1 − 0.25) = 3. A yoyo with an even loop count ends on its start value.
  t->SetLoops(2, tw::LoopType::Yoyo).OnStepComplete([&] { log.push_back("step"); });
  h.RunFrames(4);
  EXPECT_FLOAT_EQ(value, 4);
  h.RunFrames(1);
  EXPECT_FLOAT_EQ(value, 3) << "second loop runs back";
  h.RunFrames(3);
  EXPECT_FLOAT_EQ(value, 0);
  EXPECT_THAT(log, ElementsAre("step", "step"));
  EXPECT_FALSE(t->IsActive());
}

TEST_F(Tweens, KillByTargetEndsWithoutCompletingAndAwaitersFinish) {
  engine::Transform& tr = GameObject::Create("mover").transform();
  auto move = tw::DOMove(tr, {8, 0, 0}, 2);
  move->SetEase(tw::Ease::Linear).OnComplete([&] { log.push_back("complete"); }).OnKill([&] {
    log.push_back("kill");
  });
  auto scale = tw::DOScale(tr, 2.0f, 1);
  scale->OnComplete([&] { log.push_back("scale complete"); });
  auto other = ValueTween(1, 10);
  // The awaiter is taken while the move still runs, so it is the kill that has to finish it.
  auto done = move->AwaitForCompletion();
  h.RunFrames(2);

  // The count covers the move and the scale, which share this target, and leaves out `other`,
  // which does not. The move has done 0.5 of 2 s, so x is 8 × 0.25 = 2.
  EXPECT_EQ(tw::Kill(tr), 2);
  EXPECT_FLOAT_EQ(tr.position().x, 2) << "stays where it stands";
  EXPECT_THAT(log, ElementsAre("kill"));
  EXPECT_TRUE(done.IsCompleted()) << "a kill counts as finished";
  EXPECT_TRUE(other->IsActive());
  h.RunFrames(1);
  EXPECT_FLOAT_EQ(tr.position().x, 2);
}

TEST_F(Tweens, KillWithCompleteAndByIdJumpToTheEnd) {
  auto t = ValueTween(10, 5);
  t->SetId(std::string("pulse")).OnComplete([&] { log.push_back("complete"); });
  h.RunFrames(1);
  // After one frame the value is only 10 × 0.25 / 5 = 0.5. The `true` makes the kill write the end
  // value and run OnComplete first, unlike the plain kill by target above.
  EXPECT_EQ(tw::Kill(std::string("pulse"), true), 1);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_THAT(log, ElementsAre("complete"));
}

TEST_F(Tweens, DestroyedTargetIsKilledAtItsNextStepAndNotWritten) {
  GameObject& go = GameObject::Create("doomed");
  auto t = tw::DOLocalMove(go.transform(), {4, 0, 0}, 1);
  bool killed = false;
  // Holding `t` keeps the tween object alive after the engine has dropped it, so IsActive can
  // still be asked.
  t->OnKill([&] { killed = true; });
  h.RunFrames(1);
  engine::Object::Destroy(go);
  h.RunFrames(2);
  EXPECT_TRUE(killed);
  EXPECT_FALSE(t->IsActive());
}

TEST_F(Tweens, IntTweenRoundsHalfToEvenOnEveryStep) {
  int counter = 0;
  std::vector<int> written;
  // The steps are computed from the start value and not from the rounded counter, so no rounding
  // error builds up. Rounding halves upward would write 3 in the first frame.
  tw::ToInt([&] { return counter; },
            [&](int v) {
              counter = v;
              written.push_back(v);
            },
            10, 1)
      ->SetEase(tw::Ease::Linear);
  h.RunFrames(4);
  // 2.5 → 2, 5, 7.5 → 8, 10
  EXPECT_THAT(written, ElementsAre(2, 5, 8, 10));
}

TEST_F(Tweens, RelativeTweenAddsToTheValueAtStart) {
  value = 3;
  // The 2 becomes an offset, so the tween ends on 3 + 2 = 5. Without SetRelative it would run down
  // to 2.
  ValueTween(2, 0.5f)->SetRelative();
  h.RunFrames(2);
  EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(Tweens, RotationModesTakeTheirWay) {
  engine::Transform& fast = GameObject::Create("fast").transform();
  fast.SetLocalEulerAngles({0, 0, 350});
  // From 350 to 10 there are 340° backwards or 20° forwards. This mode takes the shorter way, so
  // half time lies at 360, which is 0.
  auto a = tw::DOLocalRotate(fast, {0, 0, 10}, 1, tw::RotateMode::Fast);
  float seenBeyond = -1;
  engine::Transform& spin = GameObject::Create("spin").transform();
  auto b = tw::DOLocalRotate(spin, {0, 0, 360}, 1, tw::RotateMode::FastBeyond360);
  engine::Transform& add = GameObject::Create("add").transform();
  add.SetLocalEulerAngles({0, 0, 30});
  // Here the angle is an amount to add: 30 − 360 × 0.5 = −150 at half time, which reads back as
  // 210.
  auto c = tw::DOLocalRotate(add, {0, 0, -360}, 1, tw::RotateMode::LocalAxisAdd);
  for (auto* t : {&a, &b, &c}) (*t)->SetEase(tw::Ease::Linear);
  // The angle is sampled inside OnUpdate, so this also shows that the update callback runs after
  // the new rotation has been written.
  b->OnUpdate([&] { seenBeyond = spin.localEulerAngles().z; });
  h.RunFrames(2);
  EXPECT_NEAR(fast.localEulerAngles().z, 0, 1e-3) << "20° the short way through 0";
  EXPECT_NEAR(seenBeyond, 180, 1e-3) << "half of a full turn";
  EXPECT_NEAR(add.localEulerAngles().z, 210, 1e-3);
  h.RunFrames(2);
  EXPECT_NEAR(add.localEulerAngles().z, 30, 1e-3) << "a full turn back to the start";
}

TEST_F(Tweens, PunchReturnsExactlyToTheStartValue) {
  engine::Transform& tr = GameObject::Create("punched").transform();
  tr.SetLocalScale({1, 1, 1});
  auto p = tw::DOPunchScale(tr, {0.2f, 0.2f, 0.2f}, 1, 8, 1);
  float swing = 0;
  // Keeps the largest distance from the start scale seen in any frame, because the swing goes both
  // ways and a single sample could fall near zero.
  p->OnUpdate([&] { swing = std::max(swing, std::abs(tr.localScale().x - 1)); });
  h.RunFrames(3);
  EXPECT_GT(swing, 0.05f);
  h.RunFrames(1);
  // Compared with ==, not with a tolerance: small leftovers would add up when an object is punched
  // again and again.
  EXPECT_EQ(tr.localScale(), Vector3(1, 1, 1));
  EXPECT_EQ(tw::PunchOffset({1, 0, 0}, 1.0f / 8.0f, 1, 8, 1), Vector3(1, 0, 0)) << "first segment peaks at P";
}

TEST_F(Tweens, RestartReappliesTheCapturedStart) {
  auto t = ValueTween(8, 1);
  // Without this the tween would be killed on completion in frame 4, and Restart would have
  // nothing to run again.
  t->SetAutoKill(false);
  h.RunFrames(4);
  EXPECT_FLOAT_EQ(value, 8);
  EXPECT_TRUE(t->IsActive());
  // Restart writes the start value at once, before another frame runs. It uses the 0 captured in
  // the first run and not the 8 the value holds now.
  t->Restart();
  EXPECT_FLOAT_EQ(value, 0);
  h.RunFrames(2);
  EXPECT_FLOAT_EQ(value, 4);
}

TEST_F(Tweens, KillingASequenceKillsItsChildrenWithoutCompleting) {
  auto child = ValueTween(10, 2);
  child->OnComplete([&] { log.push_back("child complete"); }).OnKill([&] { log.push_back("child kill"); });
  auto s = tw::MakeSequence();
  // Only the sequence has a target. The child is reached through its parent, and it stops at 10 ×
  // 0.25 / 2 = 1.25 in the later frames too.
  s->Append(child).SetTarget(this);
  h.RunFrames(1);
  tw::Kill(this);
  h.RunFrames(2);
  EXPECT_THAT(log, ElementsAre("child kill"));
  EXPECT_FLOAT_EQ(value, 1.25f);
}

TEST_F(Tweens, DelayedCallInUnscaledTimeIgnoresTheScale) {
  int calls = 0;
  tw::DelayedCall(
      0.5f, [&] { ++calls; }, true);
  // At scale 0 a scaled delay would never run out. With the last argument true, two frames of real
  // time reach 0.5 s.
  engine::Time::SetTimeScale(0);
  h.RunFrames(2);
  EXPECT_EQ(calls, 1);
  engine::Time::SetTimeScale(1);
}

TEST_F(Tweens, AnchoredMoveOnARectTransform) {
  // The cast is valid because CreateUI builds the object with a RectTransform instead of a plain
  // Transform.
  auto& rect = static_cast<engine::RectTransform&>(GameObject::CreateUI("panel").transform());
  tw::DOAnchorPosY(rect, 100, 0.5f)->SetEase(tw::Ease::InQuad);
  h.RunFrames(1);
  // InQuad squares the progress: 0.5 × 0.5 × 100 = 25, where a linear ease would give 50.
  EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 25);
}


TEST_F(Tweens, PathRunsThroughItsPointsAtConstantSpeed) {
  engine::Transform& cup = GameObject::Create("cup").transform();
  cup.SetPosition({0, 0, 0});
  // The path starts from the cup's current position, which is not in the list. Both legs are about
  // equally long, so half the length lies near the corner at (10, 0, 0).
  auto path = tw::DOPath(cup, {{10, 0, 0}, {10, 0, 10}}, 1);
  path->SetEase(tw::Ease::Linear);
  h.RunFrames(2);
  EXPECT_NEAR(cup.position().x, 10, 0.3f) << "halfway along the length is near the corner";
  h.RunFrames(2);
  EXPECT_EQ(cup.position(), Vector3(10, 0, 10));

  // A straight path: the share of the length is the share of the distance.
  tw::CatmullRomPath straight({{0, 0, 0}, {4, 0, 0}, {8, 0, 0}});
  EXPECT_NEAR(straight.Length(), 8, 1e-3);
  EXPECT_NEAR(straight.PointAtShare(0.25f).x, 2, 1e-3);
}

TEST_F(Tweens, RestartLoopsOfASequenceReplayChildrenFromTheirStart) {
  int callbacks = 0;
  auto child = ValueTween(4, 0.5f);
  auto s = tw::MakeSequence();
  // One loop lasts 0.75 s: a pause to 0.25, then the child to 0.75. The callback time counts from
  // the sequence start, so 0.5 is also the child's halfway point, where the value is 2.
  s->PrependInterval(0.25f).Append(child).InsertCallback(0.5f, [&] { ++callbacks; });
  s->SetLoops(2);
  h.RunFrames(2);
  EXPECT_FLOAT_EQ(value, 2);
  EXPECT_EQ(callbacks, 1);
  h.RunFrames(1);  // 0.75: the first loop ended and the second one starts from the child's start value
  EXPECT_FLOAT_EQ(value, 0);
  h.RunFrames(1);
  EXPECT_FLOAT_EQ(value, 0) << "still in the prepended interval";
  h.RunFrames(1);
  EXPECT_FLOAT_EQ(value, 2);
  EXPECT_EQ(callbacks, 2);
  h.RunFrames(1);
  // Only the last loop comes to rest on the child's end value; the earlier loop end had already
  // wrapped round to the start.
  EXPECT_FLOAT_EQ(value, 4);
  EXPECT_FALSE(s->IsActive());
}


TEST_F(Tweens, AThrowingCallbackIsLoggedAndOtherTweensGoOn) {
  // Created before any frame runs, so that the message logged for the exception is captured.
  engine::LogCapture capture;
  float other = 0;
  // This throws in the first frame, while the second tween is only half done. That one still has
  // to reach 1 in the next frame.
  ValueTween(1, 0.25f)->OnComplete([] { throw std::runtime_error("boom"); });
  tw::To([&] { return other; }, [&](float v) { other = v; }, 1, 0.5f)->SetEase(tw::Ease::Linear);
  h.RunFrames(2);
  EXPECT_FLOAT_EQ(other, 1);
  EXPECT_TRUE(capture.ContainsPart("boom"));
  auto later = ValueTween(5, 0.25f);
  h.RunFrames(1);
  EXPECT_FLOAT_EQ(value, 5) << "the frame loop still steps tweens";
}

}  // namespace tween_tests
