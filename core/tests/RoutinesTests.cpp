/*
 * Runs lerps, frame waits, timed waits and async operations on a scene host and checks the frame
 * in which their callbacks come. A test starts a routine, steps the harness by a counted number of
 * frames, then reads what the callbacks recorded. Starting a routine already runs its first step,
 * so a callback can come before a frame has run. The time scale and the app-wide routine host are
 * global state: the fixture restores the scale, and the last test destroys the host it makes.
 */
#include "core/RoutineUtils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Exception.h"
#include "engine/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/support/Harness.h"

namespace routines_tests {

using ::testing::ElementsAreArray;

class Host : public engine::Component {};

// Starts both frame waits from its Update, where "the end of this frame" and "the next frame" differ.
class FrameWaiter : public engine::Component {
 public:
  std::vector<std::string>* journal = nullptr;
  // The default -1 matches no frame, so Update returns before touching journal until the test has
  // set both fields.
  int startOnFrame = -1;

 protected:
  void Update() override {
    if (engine::Time::frameCount() != startOnFrame) return;
    StartRoutine(RoutineUtils::WaitFrames(1, [this] { journal->push_back("end of frame"); }));
    StartRoutine(VezaRoutines::WaitFrames(1, [this] { journal->push_back("next frame"); }));
  }
};

class RoutinesTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::Time::SetTimeScale(1.0f); }

  Host& MakeHost() { return engine::GameObject::Create("host").AddComponent<Host>(); }

  // 1/64 s steps keep every lerp step exact in binary.
  testing_support::Harness harness{1.0 / 64.0};
  std::vector<float> progress;
  std::vector<std::string> journal;
};

TEST_F(RoutinesTest, LerpReportsZeroFirstExactlyOneLastAndThenFinishes) {
  Host& host = MakeHost();
  host.StartRoutine(RoutineUtils::Lerp01(
      0.5f, false,
      [this](float t) {
        progress.push_back(t);
        journal.push_back("report");
      },
      [this] { journal.push_back("finish"); }));
  // At 1/64 s a step, 0.5 s takes 32 frames. The 8 frames left over would show a report or a
  // finish that came again.
  harness.RunFrames(40);

  std::vector<float> expected;
  for (int i = 0; i < 32; ++i) expected.push_back(static_cast<float>(i) / 32.0f);
  expected.push_back(1.0f);
  EXPECT_THAT(progress, ElementsAreArray(expected));
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.back(), "finish");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "finish"), 1);
}

TEST_F(RoutinesTest, LerpCountsTheFrameClockItIsGiven) {
  struct Case {
    std::string name;
    // A plain function pointer, which a lambda converts to only without captures; the output
    // vector therefore comes in as an argument.
    engine::Routine (*make)(std::vector<float>&);
    // 0.25 s is 16 steps of 1/64 s in real time. At scale 0.5 a step counts for 1/128 s, hence 32.
    int framesToOne;
  };
  // At time scale 0.5 a scaled lerp takes twice the frames of a real-time one.
  const std::vector<Case> cases = {
      {"scaled",
       [](std::vector<float>& out) {
         return VezaRoutines::Lerp01(0.25f, DeltaTime::Normal, [&out](float t) { out.push_back(t); });
       },
       32},
      {"unscaled",
       [](std::vector<float>& out) {
         return VezaRoutines::Lerp01(0.25f, DeltaTime::Unscaled, [&out](float t) { out.push_back(t); });
       },
       16},
      {"real-time flag",
       [](std::vector<float>& out) {
         return RoutineUtils::Lerp01(0.25f, true, [&out](float t) { out.push_back(t); });
       },
       16},
  };
  engine::Time::SetTimeScale(0.5f);
  harness.RunFrames(1);
  Host& host = MakeHost();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    progress.clear();
    host.StartRoutine(c.make(progress));
    harness.RunFrames(c.framesToOne - 1);
    ASSERT_FALSE(progress.empty());
    EXPECT_LT(progress.back(), 1.0f);
    harness.RunFrames(1);
    EXPECT_EQ(progress.back(), 1.0f);
    // One report of 0 on the start plus one a frame: 16 frames give 17 values.
    EXPECT_EQ(progress.size(), static_cast<std::size_t>(c.framesToOne) + 1);
  }
}

TEST_F(RoutinesTest, AZeroLengthLerpEndsAtItsSecondStep) {
  Host& host = MakeHost();
  int finished = 0;
  host.StartRoutine(RoutineUtils::Lerp01(
      0.0f, false, [this](float t) { progress.push_back(t); }, [&] { ++finished; }));
  // No frame has run yet: the 0 was reported inside StartRoutine.
  EXPECT_THAT(progress, ElementsAreArray({0.0f}));
  harness.RunFrames(3);
  EXPECT_THAT(progress, ElementsAreArray({0.0f, 1.0f}));
  EXPECT_EQ(finished, 1);
}

TEST_F(RoutinesTest, FrameWaitsCountEndsOfFramesOrNextFrames) {
  Host& host = MakeHost();
  int now = 0;
  int afterThree = 0;
  RoutineExt::Wait_Frames(
      host, [&] { ++now; }, 0);
  EXPECT_EQ(now, 1) << "no frames to wait: the action runs at the first step";
  RoutineExt::Wait_Frames(
      host, [&] { ++afterThree; }, 3);
  harness.RunFrames(2);
  EXPECT_EQ(afterThree, 0);
  harness.RunFrames(1);
  EXPECT_EQ(afterThree, 1);

  auto& waiter = engine::GameObject::Create("waiter").AddComponent<FrameWaiter>();
  waiter.journal = &journal;
  // Two frames ahead, so Update starts both waits in the second of the next two frames. The
  // end-of-frame wait finishes within that same frame, the other one in the frame after it.
  waiter.startOnFrame = engine::Time::frameCount() + 2;
  harness.RunFrames(2);
  EXPECT_THAT(journal, ElementsAreArray({"end of frame"}));
  harness.RunFrames(1);
  EXPECT_THAT(journal, ElementsAreArray({"end of frame", "next frame"}));
}

TEST_F(RoutinesTest, TimedWaitsCountScaledOrRealTime) {
  Host& host = MakeHost();
  bool scaled = false;
  bool realtime = false;
  engine::Time::SetTimeScale(0.0f);
  // One frame at scale 0 comes first, so the waits start with the game already paused.
  harness.RunFrames(1);
  RoutineExt::Wait(
      host, [&] { scaled = true; }, 0.5f);
  RoutineExt::Wait_Realtime(
      host, [&] { realtime = true; }, 0.5f);
  // 0.5 s is 32 steps: 31 frames fall short, and the 33 reached below leave one to spare.
  harness.RunFrames(31);
  EXPECT_FALSE(realtime);
  harness.RunFrames(2);
  EXPECT_TRUE(realtime);
  EXPECT_FALSE(scaled) << "a paused game holds scaled waits";

  engine::Time::SetTimeScale(1.0f);
  // The scaled wait gained nothing during the pause, so it still needs its whole 0.5 s, 32 frames,
  // with two to spare.
  harness.RunFrames(34);
  EXPECT_TRUE(scaled);
}

TEST_F(RoutinesTest, WhenIsDoneActsAfterTheOperationCompletes) {
  Host& host = MakeHost();
  engine::AsyncOperation operation;
  bool done = false;
  host.StartRoutine(RoutineUtils::WhenIsDone(operation, [&] { done = true; }));
  harness.RunFrames(3);
  EXPECT_FALSE(done);
  operation.Complete();
  harness.RunFrames(1);
  EXPECT_TRUE(done);
}

TEST_F(RoutinesTest, ExecuteOnInstanceNeedsTheAppWideHost) {
  // Holds only while no earlier test has left a RoutineUtils instance alive.
  EXPECT_THROW(RoutineUtils::ExecuteOnInstance(RoutineUtils::Wait(0.1f, {})), engine::InvalidOperation);

  auto& utils = engine::GameObject::Create("RoutineUtils").AddComponent<RoutineUtils>();
  utils.Init();
  bool ran = false;
  const auto handle = RoutineUtils::ExecuteOnInstance(RoutineUtils::Wait(0.1f, [&] { ran = true; }));
  EXPECT_TRUE(handle.IsRunning());
  // 0.1 s is 6.4 steps of 1/64 s, so the seventh frame reaches it and the eighth is spare.
  harness.RunFrames(8);
  EXPECT_TRUE(ran);

  // Destroying the game object has to clear inst as well, so that the last call throws just as the
  // first one did.
  engine::Object::DestroyImmediate(&utils.gameObject());
  EXPECT_FALSE(RoutineUtils::inst);
  EXPECT_THROW(RoutineUtils::ExecuteOnInstance(RoutineUtils::Wait(0.1f, {})), engine::InvalidOperation);
}

}  // namespace routines_tests
