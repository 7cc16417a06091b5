/*
 * Runs an Animator on one game object through a frame harness and checks state playback, clip
 * events, transitions, pose blending and parameters. Small builder functions assemble clips,
 * states and transitions into a controller; the fixture attaches it to the object together with a
 * component that records events, and the tests then set parameters or call Play and run frames.
 * The fixture's step is a quarter second until a test changes it, so the expected clip times and
 * the frame number after a recorded name follow from counting frames. The suites without the
 * fixture walk a clip's events directly and check the name hash.
 */
#include "engine/animation/Animator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/Player.h"
#include "engine/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tween.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/Harness.h"

namespace animator_tests {

using namespace engine;
using ::testing::ElementsAre;
using testing_support::Harness;

// Records the events it receives, with the frame they came in.
class Listener : public Component, public AnimationEventReceiver {
 public:
  // Entries read name@frame, with ":argument" added when the integer argument is not zero, as in
  // Middle@3:7.
  std::vector<std::string> got;
  Listener() {
    // Handlers are registered by event name, so an event with a name outside this list leaves no
    // entry here.
    for (const char* name : {"Middle", "End", "Step", "Start"})
      OnAnimationEvent(name, [this](const AnimationEvent& e) {
        // The frame is read when the event arrives, so an entry proves in which update the event
        // fired, not just that it did.
        got.push_back(e.functionName + "@" + std::to_string(Time::frameCount()) +
                      (e.intParameter ? ":" + std::to_string(e.intParameter) : ""));
      });
  }
};

// The time is in clip seconds. An argument of 0 doesn't show in the Listener's entries.
AnimationEvent Ev(float time, std::string name, int arg = 0) {
  AnimationEvent e;
  e.time = time;
  e.functionName = std::move(name);
  e.intParameter = arg;
  return e;
}

AnimatorState State(std::string name, AnimationClipPtr clip, std::string speedParameter = {}) {
  AnimatorState s;
  s.name = std::move(name);
  s.clip = std::move(clip);
  s.speedParameter = std::move(speedParameter);
  return s;
}

// Makes a new clip on each call, so two controllers share no clip. The events are stored in the
// order given; nothing sorts them here.
AnimationClipPtr Clip(std::string name, float length, bool loop, std::vector<AnimationEvent> events,
                      std::vector<ClipCurve> curves = {}) {
  auto c = std::make_shared<AnimationClip>();
  c->name = std::move(name);
  c->length = length;
  c->loop = loop;
  c->events = std::move(events);
  c->curves = std::move(curves);
  return c;
}

// The value goes into the float default whatever the type is. Speed relies on it: its default of 1
// lets Change_State run at clip speed until a test sets another value.
AnimatorControllerParameter Param(std::string name, AnimatorControllerParameterType type, float value = 0) {
  AnimatorControllerParameter p;
  p.name = std::move(name);
  p.type = type;
  p.defaultFloat = value;
  return p;
}

// A transition on one condition (none for an empty parameter); `exitTime` ≥ 0 adds an exit time.
AnimatorStateTransition Transition(std::string from, std::string to, std::string parameter,
                                   float exitTime = -1) {
  AnimatorStateTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  if (!parameter.empty()) {
    AnimatorCondition c;
    c.mode = AnimatorConditionMode::If;
    c.parameter = std::move(parameter);
    t.conditions.push_back(c);
  }
  // An exit time of 0 counts as one, so "none" has to be negative; the default of -1 leaves the
  // flag off.
  t.hasExitTime = exitTime >= 0;
  t.exitTime = exitTime;
  return t;
}

// Idle (looping) to Change_State (one shot with events) by trigger and back at its end; Level_Up by bool
// from any state.
AnimatorControllerPtr Controller() {
  using Type = AnimatorControllerParameterType;
  auto c = std::make_shared<AnimatorController>();
  c->parameters = {Param("Change", Type::Trigger), Param("Up", Type::Bool), Param("Speed", Type::Float, 1)};
  ClipCurve grow;
  grow.property = ClipProperty::LocalScaleX;
  // Scale x runs from 1 to 3 over the clip's second, so a pose check can tell the clip time: 2 at
  // half time, 3 at the end.
  grow.curve = AnimationCurve::Linear(0, 1, 1, 3);
  AnimatorControllerLayer base;
  base.defaultState = "Idle";
  base.states = {
      State("Idle", Clip("idle", 1, true, {Ev(0.5f, "Step")})),
      State("Change_State",
            Clip("change", 1, false, {Ev(0, "Start"), Ev(0.5f, "Middle", 7), Ev(1, "End")}, {grow}), "Speed"),
      State("Level_Up", Clip("up", 2, false, {})),
  };
  base.transitions = {
      Transition("Idle", "Change_State", "Change"),
      Transition("Change_State", "Idle", "", 1.0f),
      Transition("", "Level_Up", "Up"),
  };
  c->layers = {base};
  return c;
}

// The harness is declared first, so it exists before the constructor body creates the object. The
// two pointers refer to components of that object and are not deleted here.
class Animators : public ::testing::Test {
 protected:
  // Four steps of 0.25 s play a one-second clip. The step is exact in binary, so sums such as 0.5
  // and 1.0 meet the event times without rounding error.
  Animators() : h(0.25) {
    GameObject& go = GameObject::Create("hero");
    animator = &go.AddComponent<Animator>();
    listener = &go.AddComponent<Listener>();
    animator->SetController(Controller());
  }
  Harness h;
  Animator* animator;
  Listener* listener;
};

TEST_F(Animators, PlaysANamedStateFromItsStartAndFiresClipEventsInTimeOrder) {
  h.RunFrames(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  animator->Play("Change_State");
  // The new state is reported right after Play, before a frame runs, and under its layer-qualified
  // name as well as the bare one.
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Change_State"));
  h.RunFrames(2);  // frames 2, 3: clip time 0.25, 0.5
  EXPECT_THAT(listener->got, ElementsAre("Start@2", "Middle@3:7"));
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  EXPECT_FLOAT_EQ(animator->transform().localScale().x, 2.0f) << "clip curve pose";
  // Frames 4 and 5 bring the clip to 0.75 and 1.0, so End comes on frame 5 and the return to Idle
  // shows one frame later.
  h.RunFrames(2);
  EXPECT_THAT(listener->got, ElementsAre("Start@2", "Middle@3:7", "End@5"));
  h.RunFrames(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "exit-time transition back";
}

TEST_F(Animators, ALongFrameLosesNoEventAndAJumpFiresNothingSkipped) {
  Time::SetMaximumDeltaTime(10);  // a real hitch, not clipped by the game clock
  animator->Play("Change_State");
  // One step of 2 s passes the whole one-second clip, so the events at 0, 0.5 and 1 must come from
  // a single update, in order.
  h.SetStep(2.0);
  h.RunFrames(1);
  EXPECT_THAT(listener->got, ElementsAre("Start@1", "Middle@1:7", "End@1"));
  listener->got.clear();
  // The start is normalized: 0.75 of a one-second clip. The next step of 0.25 reaches 1.0 and
  // crosses End alone.
  animator->Play("Change_State", 0, 0.75f);
  h.SetStep(0.25);
  h.RunFrames(1);
  EXPECT_THAT(listener->got, ElementsAre("End@2")) << "events before 0.75 skipped";
}

TEST_F(Animators, LoopingClipFiresOncePerLoopAndNormalizedTimeCountsLoops) {
  Time::SetMaximumDeltaTime(10);
  h.SetStep(1.0);
  h.RunFrames(3);  // idle clip time 3: three "Step" events at 0.5, 1.5, 2.5
  EXPECT_THAT(listener->got, ElementsAre("Step@1", "Step@2", "Step@3"));
  // Normalized time isn't wrapped for a looping clip: the whole part counts the finished loops,
  // here 3 s / 1 s = 3.
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 3.0f);
}

// Events listed out of time order fire in time order, those of one time in their listed order, in every loop
// crossed; the walk allocates nothing, whichever order the clip lists its events in.
TEST(ClipEvents, FireInTimeOrderWithTiesInListedOrderAndAllocateNothing) {
  struct Case {
    const char* name;
    bool loop;
    double from, to;
    std::vector<std::string> fired;
  };
  // The range leaves out its start and takes in its end: from 0.25 to 0.5 skips "b" at 0.25 and
  // fires "c" and "d" at 0.5. To catch "a" at 0 the first case therefore has to start below 0.
  // Where loops meet, "e" of the loop that ends comes before "a" of the next.
  const Case cases[] = {
      {"one pass", false, -1, 1, {"a", "b", "c", "d", "e"}},
      {"a part of it", false, 0.25, 0.5, {"c", "d"}},
      // From 0.6 to 2.5: the first loop's end, the whole second loop, the third loop's first half.
      {"over loops", true, 0.6, 2.5, {"e", "a", "b", "c", "d", "e", "a", "b", "c", "d"}},
  };
  for (const bool sorted : {false, true}) {
    AnimationClip clip;
    clip.length = 1;
    // Both lists hold "c" before "d", the tie at 0.5, so one expected result serves both.
    clip.events = sorted ? std::vector<AnimationEvent>{Ev(0, "a"), Ev(0.25f, "b"), Ev(0.5f, "c"), Ev(0.5f, "d"),
                                                       Ev(1, "e")}
                         : std::vector<AnimationEvent>{Ev(0.5f, "c"), Ev(1, "e"), Ev(0, "a"), Ev(0.5f, "d"),
                                                       Ev(0.25f, "b")};
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (sorted ? ", listed sorted" : ", listed unsorted"));
      clip.loop = c.loop;
      std::vector<std::string> fired;
      // The longest case fires ten events. Reserving room beforehand keeps the vector's own growth
      // out of the allocation count.
      fired.reserve(16);
      std::size_t allocations = 0;
      {
        testing_support::AllocationScope scope;
        ForEachEventCrossed(clip, c.from, c.to, [&fired](const AnimationEvent& e) {
          fired.push_back(e.functionName);
        });
        // The count is taken before the assertions, which may allocate themselves.
        allocations = scope.Count();
      }
      EXPECT_EQ(allocations, 0u);
      EXPECT_EQ(fired, c.fired);
    }
  }
}

TEST_F(Animators, TriggerTransitionIsCurrentWhenTheCallerResumesAFrameLater) {
  h.RunFrames(1);
  bool sawNewState = false;
  // Empty until the update callback starts the flow. It is declared outside that callback so that
  // the task outlives the frame that started it.
  std::optional<Task<>> task;
  // The coroutine reads its captures through this lambda object, so the lambda has to stay alive
  // while the coroutine is suspended.
  auto flow = [&]() -> Task<> {
    animator->SetTrigger("Change");
    co_await NextFrame();
    sawNewState = animator->GetCurrentAnimatorStateInfo(0).IsName("Change_State");
  };
  // Started from a component's Update, as game code does: the animators of that frame take the trigger.
  bool started = false;
  // The callback runs in both frames; the exchange lets just the first one start the flow.
  h.player().update.Add([&] {
    if (!std::exchange(started, true)) task.emplace(flow());
  });
  // The first frame sets the trigger and lets the animator take it; the second resumes the flow,
  // which then reads the state.
  h.RunFrames(2);
  ASSERT_TRUE(task && task->IsCompleted());
  EXPECT_TRUE(sawNewState);
  EXPECT_FALSE(animator->IsTriggerSet("Change")) << "consumed by the transition";
}

TEST_F(Animators, TriggerStaysSetUntilATransitionTakesIt) {
  animator->Play("Level_Up");
  animator->SetTrigger("Change");  // no transition from Level_Up uses it
  h.RunFrames(3);
  EXPECT_TRUE(animator->IsTriggerSet("Change"));
  // Idle has a transition on Change, so the trigger left over from before is taken within one
  // frame.
  animator->Play("Idle");
  h.RunFrames(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Change_State"));
}

TEST_F(Animators, ATestCanOverrideAStatesLength) {
  animator->OverrideStateLength("Change_State", 4);
  animator->Play("Change_State");
  // Ten frames make 2.5 s, so normalized time is 2.5 / 4 = 0.625. With the clip's own length of 1
  // s the exit-time transition would have left the state by now.
  h.RunFrames(10);
  auto info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_FLOAT_EQ(info.length, 4);
  EXPECT_NEAR(info.normalizedTime, static_cast<float>(engine::Time::timeAsDouble()) / 4, 1e-5);
  // A negative length drops the override. Playing the state again with a zero update then shows
  // the clip's length without moving time.
  animator->OverrideStateLength("Change_State", -1);
  animator->Play("Change_State");
  animator->Update(0);
  EXPECT_NE(animator->GetCurrentAnimatorStateInfo(0).length, 4) << "back to the clip's length";
}

TEST_F(Animators, SpeedParameterScalesTheStateAndADisabledAnimatorStands) {
  animator->SetFloat("Speed", 2);
  animator->Play("Change_State");
  // At speed 2 a 0.25 s frame moves the clip 0.5 s, so Start and Middle fall in one frame.
  h.RunFrames(1);
  const auto info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_FLOAT_EQ(info.speed, 2);
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);

  animator->SetEnabled(false);
  // Four more frames would carry the clip past End if the disabled animator still advanced.
  h.RunFrames(4);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  EXPECT_THAT(listener->got, ElementsAre("Start@1", "Middle@1:7")) << "no late End";
}

TEST_F(Animators, UnknownStatesAndReceiverlessEventsWarn) {
  LogCapture log;
  EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("Nope")));
  EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Level_Up")));
  animator->Play("Nope");
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  // Fires an event directly, without a clip. The name is not among those the Listener registers.
  animator->FireEvent(Ev(0, "Unheard"));
  EXPECT_TRUE(log.ContainsPart("has no state 'Nope'"));
  EXPECT_TRUE(log.ContainsPart("'Unheard' has no receiver"));
}

TEST_F(Animators, StepAfterTweensAndBeforeLateUpdate) {
  std::vector<std::string> order;
  float v = 0;
  // The tween lasts ten seconds, so it is still running in the one frame tested and adds one
  // entry.
  tween::To([&] { return v; },
            [&](float x) {
              v = x;
              order.push_back("tween");
            },
            1.0f, 10.0f);
  listener->OnAnimationEvent("Start", [&](const AnimationEvent&) { order.push_back("animator"); });
  h.player().lateUpdate.Add([&] { order.push_back("late"); });
  animator->Play("Change_State");
  h.RunFrames(1);
  EXPECT_THAT(order, ElementsAre("tween", "animator", "late"));
  // The tween is unfinished and its callbacks refer to this test's locals, so it must end before
  // they go.
  tween::KillAll();
}

TEST_F(Animators, PlayAtTheEndWithAZeroUpdateShowsTheEndPoseAtOnceAndFiresNothing) {
  animator->Play("Change_State", 0, 1);
  // A zero update applies the pose, scale 3 at the clip's end, but covers no time, so even the End
  // event at exactly that point stays unfired.
  animator->Update(0);
  EXPECT_FLOAT_EQ(animator->transform().localScale().x, 3);
  EXPECT_TRUE(listener->got.empty());
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1);
}

// Walk (looping, x = 4 × time) to Run (x held at 100) by trigger, blended over one second.
AnimatorControllerPtr BlendingController() {
  auto c = std::make_shared<AnimatorController>();
  c->parameters = {Param("Change", AnimatorControllerParameterType::Trigger)};
  ClipCurve walkX;
  walkX.property = ClipProperty::LocalPositionX;
  walkX.curve = AnimationCurve::Linear(0, 0, 2, 8);
  // Copied for the property: both curves must drive the same x for the blend to show.
  ClipCurve runX = walkX;
  runX.curve = AnimationCurve::Constant(0, 1, 100);
  AnimatorControllerLayer base;
  base.defaultState = "Walk";
  base.states = {
      State("Walk", Clip("walk", 2, true, {Ev(0.5f, "Step")}, {walkX})),
      State("Run", Clip("run", 1, false, {Ev(0, "Start"), Ev(0.5f, "Middle"), Ev(1, "End")}, {runX}))};
  AnimatorStateTransition toRun = Transition("Walk", "Run", "Change");
  // The shared builder doesn't set a duration, so the blend time is added here.
  toRun.duration = 1;
  base.transitions = {toRun};
  c->layers = {base};
  return c;
}

TEST_F(Animators, ATimedTransitionBlendsBothPosesByItsProgressAndFiresBothStatesEvents) {
  animator->SetController(BlendingController());
  animator->SetTrigger("Change");
  struct Frame {
    float x;
    bool inTransition;
  };
  // The transition starts at frame 1 (walk at 0.25 s), then runs 0.25 of its second a frame: x mixes
  // walk's 4 × t and run's 100 by (1 − p, p) until run alone shows.
  const Frame frames[] = {
      {1, true},                        // p 0
      {0.75f * 2 + 0.25f * 100, true},  // p 0.25, walk at 0.5 s
      {0.5f * 3 + 0.5f * 100, true},
      {0.25f * 4 + 0.75f * 100, true},
      {100, false},
      {100, false},
  };
  // Entry i holds what frame i + 1 must show: x goes 1, 26.5, 51.5, 76 and then stays at 100.
  for (std::size_t i = 0; i < std::size(frames); ++i) {
    h.RunFrames(1);
    EXPECT_NEAR(animator->transform().localPosition().x, frames[i].x, 1e-4f) << "frame " << i + 1;
    EXPECT_EQ(animator->IsInTransition(0), frames[i].inTransition) << "frame " << i + 1;
  }
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
  // Walk still fires its Step at 0.5 s while it fades out. Run's clock starts to move in frame 2,
  // so its 0.5 s comes in frame 3 and its end in frame 5.
  EXPECT_THAT(listener->got, ElementsAre("Step@2", "Start@2", "Middle@3", "End@5"));
}

TEST(AnimatorHash, IsAFixedCrc32) {
  // Ids computed once into statics must be the same on every run and platform.
  EXPECT_EQ(Animator::StringToHash("Show"), static_cast<int>(0x923C763Fu));
  EXPECT_NE(Animator::StringToHash("Show"), Animator::StringToHash("Hide"));
}

}  // namespace animator_tests
