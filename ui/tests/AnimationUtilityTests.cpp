/*
 * Tests the animation helpers: AsyncAnimator's waits, the markers AnimationStateHelper relays,
 * FXAnimator's tweens and the vibration setting in front of FX::Vibrate. State and Controller
 * build animator data in code, so no content is loaded. The animator and effect tests run on a
 * Harness with a fixed frame length; they start something, run a known number of frames or
 * seconds, then read back transforms, tasks and log lines. A wait can only end on a frame, so the
 * timing checks allow one frame of slack.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Waits.h"
#include "engine/ui/Graphic.h"
#include "hud/HudLink.h"
#include "platform/services/DefaultHapticsController.h"
#include "platform/UserSettingsStorage.h"
#include "sdk/haptics/Haptics.h"
#include "tests/support/Harness.h"
#include "ui/anim/AnimationStateHelper.h"
#include "ui/anim/AsyncAnimator.h"
#include "ui/anim/FX.h"
#include "ui/anim/FXAnimator.h"

namespace animation_utility_tests {

using engine::Animator;
using engine::GameObject;
using engine::LogType;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr double kStep = 0.1;

engine::AnimatorState State(std::string name, float length, float speed = 1,
                            std::vector<engine::AnimationEvent> events = {}) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  clip->length = length;
  clip->events = std::move(events);
  engine::AnimatorState s;
  // Moved only now, after the clip has taken its copy; the other way round the clip would be named
  // from a moved-from string.
  s.name = std::move(name);
  s.clip = clip;
  s.speed = speed;
  return s;
}

// Idle, and one state per case reached from any state by the trigger "To" + its name.
engine::AnimatorControllerPtr Controller() {
  auto c = std::make_shared<engine::AnimatorController>();
  engine::AnimatorControllerLayer base;
  base.defaultState = "Idle";
  base.states = {State("Idle", 1),      State("Open", 2),        State("Fast", 2, 2),
                 State("Frozen", 2, 0), State("Reverse", 2, -1), State("Endless", kInf)};
  // Starts at 1 to skip Idle itself. Each transition leaves from Idle, so a test has to bring the
  // animator back there before it fires the next trigger.
  for (std::size_t i = 1; i < base.states.size(); ++i) {
    const std::string& name = base.states[i].name;
    engine::AnimatorControllerParameter p;
    p.name = "To" + name;
    c->parameters.push_back(p);
    engine::AnimatorStateTransition t;
    t.from = "Idle";
    t.to = name;
    t.conditions.push_back({engine::AnimatorConditionMode::If, p.name, 0});
    base.transitions.push_back(t);
  }
  c->layers = {base};
  return c;
}

class AsyncAnimatorTest : public ::testing::Test {
 protected:
  AsyncAnimatorTest() : h(kStep) {
    h.Boot();
    animator = &GameObject::Create("View").AddComponent<Animator>();
    animator->SetController(Controller());
    // One frame with the controller in place before the test body fires a trigger.
    h.RunFrames(1);
  }

  // Starts the play inside a frame's update pass, as views do, and answers the frame time from there until
  // the play completed.
  template <typename Start>
  double SecondsUntilDone(Start start) {
    double startedAt = -1;
    // Kept in a named local because the coroutine reads its captures through the lambda object: if
    // that were a temporary, the captures would dangle after the first suspension.
    auto flow = [&]() -> engine::Task<> {
      co_await engine::NextFrame();
      startedAt = engine::Time::timeAsDouble();
      engine::Task<> play = start();
      co_await play;
    };
    engine::Task<> run = flow();
    // The bound of 200 makes a play that never completes fail here instead of hanging the test
    // run.
    EXPECT_TRUE(h.RunUntil([&] { return run.IsCompleted(); }, 200));
    return engine::Time::timeAsDouble() - startedAt;
  }

  testing_support::Harness h;
  Animator* animator = nullptr;
  // Constructed before the fixture's constructor body runs, so it can also hold lines from Boot
  // and the first frame.
  engine::LogCapture log;
};

// Only the start of the line: the rest carries length and speed, which differ by case, so it is
// matched with ContainsPart.
const char* kDegenerate = "[AsyncAnimator] Degenerate state duration";

TEST_F(AsyncAnimatorTest, ATriggeredPlayWaitsItsShareOfTheNextStateAfterOneFrame) {
  struct Case {
    const char* state;
    float threshold;
    double wait;
    bool degenerate;
  };
  // The wait is length / speed times the threshold held to 0..1: Open at 0.75 gives 2 * 0.75 = 1.5
  // s, at 1.5 still 2 s, and Fast gives 2 / 2 = 1 s. A speed of 0 counts as 1, so Frozen waits 2
  // s. A negative speed or an endless clip gives no wait and logs the degenerate line; a threshold
  // of 0 or less gives no wait without that line.
  const Case cases[] = {
      {"Open", 1, 2, false},      {"Open", 1.5f, 2, false}, {"Open", 0.75f, 1.5, false},
      {"Open", 0.4f, 0.8, false}, {"Open", 0, 0, false},    {"Open", -1, 0, false},
      {"Fast", 1, 1, false},      {"Frozen", 1, 2, false},  {"Reverse", 1, 0, true},
      {"Endless", 1, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " at " + std::to_string(c.threshold));
    // Back to Idle, where the transitions start. The log is cleared after that, so the degenerate
    // check sees the lines of this case alone.
    animator->Play("Idle", 0);
    h.RunFrames(1);
    log.Clear();
    AsyncAnimator async(animator);
    const int trigger = Animator::StringToHash(std::string("To") + c.state);
    const double seconds = SecondsUntilDone([&] { return async.PlayAsync(trigger, 0, c.threshold); });
    // One frame for the animator to enter the state, then the wait, which ends on the frame that reaches it.
    EXPECT_GE(seconds, kStep + c.wait - 1e-6);
    // For Open at 0.75 the two bounds are 1.6 s and 1.7 s; the 1e-6 absorbs rounding in the summed
    // frame times.
    EXPECT_LE(seconds, kStep + c.wait + kStep + 1e-6);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(c.state));
    EXPECT_EQ(log.ContainsPart(kDegenerate), c.degenerate);
  }
}

TEST_F(AsyncAnimatorTest, AStatePlayWaitsTheWholeStateAndTheDegenerateLineNamesLengthAndSpeed) {
  AsyncAnimator async(animator);
  // No threshold is given, so the whole state is waited for: 2 / 2 = 1 s, after one frame to enter
  // it.
  double seconds = SecondsUntilDone([&] { return async.PlayAsync(std::string("Fast"), 0); });
  EXPECT_GE(seconds, kStep + 1 - 1e-6);
  EXPECT_LE(seconds, kStep + 1 + kStep + 1e-6);

  seconds = SecondsUntilDone([&] { return async.PlayAsync(std::string("Reverse"), 0); });
  // The state's own time adds nothing here: one frame to enter it and one of slack make 0.2 s at
  // most.
  EXPECT_LE(seconds, kStep + kStep + 1e-6);
  EXPECT_TRUE(log.Contains(LogType::Error,
                           "[AsyncAnimator] Degenerate state duration (length=2, speed=-1) — skipping wait"));
  // No frame is run after Play: GetStateDuration has to see the new state at once, answer 0 for it
  // and log the line itself, without any wait being started.
  animator->Play("Endless", 0);
  EXPECT_FLOAT_EQ(async.GetStateDuration(0), 0);
  EXPECT_TRUE(
      log.Contains(LogType::Error,
                   "[AsyncAnimator] Degenerate state duration (length=Infinity, speed=1) — skipping wait"));
}

TEST_F(AsyncAnimatorTest, AMissingAnimatorCompletesAtOnceWithTheErrorLine) {
  AsyncAnimator async(animator);
  Animator* gone = animator;
  // Destroyed at once and not at the end of the frame, so both plays below already meet a missing
  // animator. `async` was made while it still existed and has to notice the loss itself.
  engine::Object::DestroyImmediate(&gone->gameObject());
  engine::Task<> play = async.PlayAsync(Animator::StringToHash("ToOpen"));
  EXPECT_TRUE(play.IsCompleted());
  engine::Task<> state = async.PlayAsync(std::string("Open"));
  EXPECT_TRUE(state.IsCompleted());
  // One line for each of the two plays, counted before the two calls below so that they cannot
  // change the number.
  EXPECT_EQ(log.Count("[AsyncAnimator] Animator is missing — skipping animation"), 2u);
  EXPECT_FLOAT_EQ(async.GetStateDuration(0), 0);
  // Nothing is checked after this call: it only has to return with the animator gone.
  async.SetTrigger("ToOpen");
}

TEST(AnimationStateHelperTest, RelaysTheStartAndEndMarkersOfItsClips) {
  testing_support::Harness h(0.25);
  h.Boot();
  GameObject& go = GameObject::Create("Panel");
  auto& helper = go.AddComponent<AnimationStateHelper>();
  std::vector<std::string> got;
  helper.OnAnimationStart.Subscribe(
      [&] { got.push_back("start@" + std::to_string(engine::Time::frameCount())); });
  helper.OnAnimationEnd.Subscribe(
      [&] { got.push_back("end@" + std::to_string(engine::Time::frameCount())); });
  auto c = std::make_shared<engine::AnimatorController>();
  engine::AnimatorControllerLayer base;
  base.defaultState = "Show";
  engine::AnimationEvent start, end;
  start.functionName = "AnimationStart";
  // The start marker keeps its default time; only the end marker is moved, to the middle of the 1
  // s clip.
  end.time = 0.5f;
  end.functionName = "AnimationEnd";
  base.states = {State("Show", 1, 1, {start, end})};
  c->layers = {base};
  auto& animator = go.AddComponent<Animator>();
  animator.SetController(c);
  // Three frames of 0.25 s pass the end marker at 0.5 s but stay short of the clip's 1 s, so each
  // marker is expected exactly once.
  h.RunFrames(3);
  ASSERT_EQ(got.size(), 2u);
  // The order of the markers is what counts; the frame numbers after the @ are not compared.
  EXPECT_EQ(got[0].substr(0, 6), "start@");
  EXPECT_EQ(got[1].substr(0, 4), "end@");
}

// The rays: an effect object with a pivot that carries the canvas group.
class FXAnimatorTest : public ::testing::Test {
 protected:
  FXAnimatorTest() : h(kStep) {
    h.Boot();
    GameObject& go = GameObject::Create("Rays");
    GameObject& pivotObject = GameObject::Create("Pivot", &go.transform());
    pivot = &pivotObject.transform();
    group = &pivotObject.AddComponent<engine::ui::CanvasGroup>();
    fx = &go.AddComponent<FXAnimator>();
    // Set by hand before the first frame, as the effect is added here without a template to fill
    // its references.
    fx->_pivot = pivot;
    fx->_raysCanvasGroup = group;
    h.RunFrames(1);
  }

  // Folds the angle from 0..360 into -180..180. A turn of 200 reads as -160 and one of 400 as 40,
  // and an angle a hair below zero reads as about 0 and not as 360, which the checks near 0 need.
  float TurnZ() const {
    const float z = pivot->localEulerAngles().z;
    return z > 180 ? z - 360 : z;
  }
  float Scale() const { return pivot->localScale().x; }

  testing_support::Harness h;
  engine::Transform* pivot = nullptr;
  engine::ui::CanvasGroup* group = nullptr;
  FXAnimator* fx = nullptr;
  engine::LogCapture log;
};

TEST_F(FXAnimatorTest, ADefaultPlayTurnsFourHundredDegreesGrowingInTheFirstSecondAndShrinkingInTheLast) {
  fx->PlayDefault();
  EXPECT_TRUE(pivot->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(Scale(), 0);
  h.RunFor(2.0);
  EXPECT_NEAR(Scale(), 1, 1e-4);
  EXPECT_NEAR(TurnZ(), -160, 5) << "200 degrees in, mod 360";
  // 4.2 s in total, by which the play has to be over and its sequence no longer active.
  h.RunFor(2.2);
  EXPECT_NEAR(Scale(), 0, 1e-4);
  EXPECT_NEAR(TurnZ(), 40, 1e-2) << "400 degrees";
  EXPECT_TRUE(pivot->gameObject().activeSelf()) << "the pivot stays active at the end";
  EXPECT_FALSE(fx->sequence()->IsActive());
}

TEST_F(FXAnimatorTest, AFadingPlayMovesTheRaysAlphaAndLeavesTheScale) {
  fx->_fadeType = EAnimationInOutType::Fading;
  // A play is refused when fade in + fade out > duration. Here 1 + 1 > 2 is false, so this is the
  // shortest duration that still plays with these fades.
  fx->Play(100, 2, 1, 1);
  EXPECT_FLOAT_EQ(group->alpha, 0) << "a duration equal to both fades plays";
  h.RunFor(1.05);
  EXPECT_NEAR(group->alpha, 1, 0.02);
  EXPECT_FLOAT_EQ(Scale(), 1);
  h.RunFor(1.1);
  EXPECT_NEAR(group->alpha, 0, 1e-4);
}

TEST_F(FXAnimatorTest, ATooShortPlayIsRefusedAndTheRunningPlayGoesOn) {
  fx->Play(100, 2, 1, 1);
  h.RunFor(0.5);
  const engine::tween::SequencePtr running = fx->sequence();
  // 1 + 1 > 1.9, so this call is refused, and it has to be refused before it touches the running
  // sequence: the same one must still be there and playing.
  fx->Play(100, 1.9f, 1, 1);
  EXPECT_TRUE(
      log.Contains(LogType::Log,
                   "FXAnimator: effect duration is too short (fadeInDuration + fadeOutDuration > duration)"));
  EXPECT_EQ(fx->sequence(), running);
  EXPECT_TRUE(running->IsPlaying());
}

TEST_F(FXAnimatorTest, PlayingAgainKillsTheFirstPlayAndRestartsTheTurnFromNone) {
  fx->PlayDefault();
  h.RunFor(1.0);
  const engine::tween::SequencePtr first = fx->sequence();
  // Makes sure the first play has really turned the pivot; otherwise the check for 0 after the
  // restart would prove nothing.
  ASSERT_GT(std::abs(TurnZ()), 10);
  bool firstCompleted = false;
  // Tells a kill from a completion: the replaced sequence has to end without running its
  // completion callback.
  first->OnComplete([&] { firstCompleted = true; });
  fx->PlayDefault();
  EXPECT_FALSE(first->IsActive());
  EXPECT_NE(fx->sequence(), first);
  EXPECT_NEAR(TurnZ(), 0, 1e-4);
  EXPECT_FLOAT_EQ(Scale(), 0);
  // Longer than a whole default play, so a late completion of the first one would have shown by
  // now.
  h.RunFor(5);
  EXPECT_FALSE(firstCompleted);
}

TEST_F(FXAnimatorTest, ALoopTurnsOnceEveryThreePointSixSecondsUntilStoppedAndStopResetsTheRays) {
  fx->PlayLoop();
  ASSERT_TRUE(fx->loopingRotation());
  EXPECT_FLOAT_EQ(fx->loopingRotation()->Duration(), 3.6f);
  EXPECT_EQ(fx->loopingRotation()->Loops(), -1);
  // 9 frames are 0.9 s, a quarter of the 3.6 s turn, hence 90 degrees. The 36 frames further down
  // are 3.6 s, a full turn back to the same angle.
  h.RunFrames(9);
  EXPECT_NEAR(TurnZ(), 90, 1e-2);
  EXPECT_NEAR(Scale(), 1, 0.02) << "the pulse has overshot and settled";
  h.RunFrames(36);
  EXPECT_NEAR(TurnZ(), 90, 1e-2) << "one more full turn";
  EXPECT_TRUE(fx->loopingRotation()->IsPlaying());
  EXPECT_FALSE(fx->loopingPulse()->IsActive()) << "the pulse runs once";

  // A single play runs beside the loop here, so that StopLoop is seen to end both.
  fx->PlayDefault();
  // Both handles are copied first because StopLoop empties the effect's own; without the copies
  // there would be nothing left to ask whether the tweens were killed.
  const engine::tween::SequencePtr single = fx->sequence();
  const engine::tween::TweenPtr rotation = fx->loopingRotation();
  fx->StopLoop();
  EXPECT_FALSE(single->IsActive());
  EXPECT_FALSE(rotation->IsActive());
  EXPECT_FALSE(fx->sequence() || fx->loopingRotation() || fx->loopingPulse());
  EXPECT_FALSE(pivot->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(Scale(), 1);
  EXPECT_NEAR(TurnZ(), 0, 1e-4);
  EXPECT_FLOAT_EQ(group->alpha, 0);
}

TEST_F(FXAnimatorTest, HideStopsOnlyTheSingleAndADelayedPlayStillStarts) {
  fx->PlayLoop();
  fx->PlayWithDelay(0.5f);
  fx->Hide();
  EXPECT_FALSE(pivot->gameObject().activeSelf());
  EXPECT_FALSE(fx->sequence());
  EXPECT_TRUE(fx->loopingRotation()->IsPlaying());
  // 0.6 s is one frame past the delay of 0.5 s.
  h.RunFor(0.6);
  ASSERT_TRUE(fx->sequence()) << "the delayed play was not cancelled";
  EXPECT_TRUE(pivot->gameObject().activeSelf());
}

TEST_F(FXAnimatorTest, PlaysOnEnableWhenTheTemplateAsks) {
  fx->_playOnEnable = true;
  // The fixture enabled the effect while the flag was still off, so it takes a switch off and on
  // to get an enable that sees the flag.
  fx->gameObject().SetActive(false);
  fx->gameObject().SetActive(true);
  EXPECT_TRUE(fx->sequence() && fx->sequence()->IsActive());
}

class VibrateTest : public ::testing::Test {
 protected:
  // Has to run before the first Vibrate: that is a static call which is handed no services, so the
  // settings and haptics bound here must be in place for it. ResolveNonLazy comes last, once all
  // bindings are made.
  void Build() {
    container.Bind<IUserSettingsStorage>().FromInstance(settings);
    container.Bind<IHapticsController>().FromInstance(std::make_shared<DefaultHapticsController>(haptics));
    container.Install<ServiceLocatorInstaller>();
    container.Install<HudInstaller>();
    container.ResolveNonLazy();
  }
  engine::di::Container container;
  std::shared_ptr<UserSettingsStorage> settings = std::make_shared<UserSettingsStorage>();
  std::shared_ptr<sdk::haptics::FakeHaptics> haptics = std::make_shared<sdk::haptics::FakeHaptics>();
};

TEST_F(VibrateTest, EachTypePlaysItsPulseOnlyWhileVibrationIsOn) {
  using sdk::haptics::Pulse;
  Build();
  FX::Vibrate(EVibrationType::Light);
  FX::Vibrate(EVibrationType::Medium);
  FX::Vibrate(EVibrationType::Heavy);
  FX::Vibrate(EVibrationType::Heavy);
  EXPECT_EQ(haptics->Count(Pulse::Light), 1);
  EXPECT_EQ(haptics->Count(Pulse::Medium), 1);
  EXPECT_EQ(haptics->Count(Pulse::Heavy), 2);

  settings->SetVibrationEnabled(false);
  FX::Vibrate(EVibrationType::Heavy);
  FX::Vibrate(EVibrationType::Light);
  // A value with no pulse of its own. It is tried with vibration off and again with it on, where
  // the setting no longer stops it and only the unknown type can.
  FX::Vibrate(static_cast<EVibrationType>(7));
  // The total stays at the 1 + 1 + 2 pulses played before the setting was turned off.
  EXPECT_EQ(haptics->Total(), 4);
  settings->SetVibrationEnabled(true);
  FX::Vibrate(static_cast<EVibrationType>(7));
  EXPECT_EQ(haptics->Total(), 4) << "an unknown type does nothing";
}

}  // namespace animation_utility_tests
