/*
 * Checks how routines follow the life of the component that hosts them. The fixture runs one frame
 * first, then each test starts the endless Tick on a Blinker and watches it through a Counter:
 * ticks shows whether the routine still resumes, and ended shows whether its coroutine frame was
 * destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Routine.h"
#include "engine/task/Waits.h"
#include "tests/support/Harness.h"

namespace routine_component_tests {

using engine::Component;
using engine::GameObject;
using engine::Object;
using engine::Routine;
using engine::RoutineHandle;
using testing_support::Harness;

class Blinker : public Component {};

struct Counter {
  int ticks = 0;
  bool ended = false;
};

// Lives inside the coroutine frame, so its destructor runs when the routine is torn down. Tick's
// loop has no exit of its own.
struct EndMark {
  Counter* counter;
  ~EndMark() { counter->ended = true; }
};

Routine Tick(Counter& counter) {
  EndMark mark{&counter};
  for (;;) {
    ++counter.ticks;
    co_await engine::NextFrame();
  }
}

class RoutinesOnComponents : public ::testing::Test {
 protected:
  void SetUp() override { h.RunFrames(1); }
  Harness h;
  Counter counter;
};

TEST_F(RoutinesOnComponents, DisablingKeepsThemRunningDeactivatingStopsThem) {
  GameObject& go = GameObject::Create("lamp");
  auto& host = go.AddComponent<Blinker>();
  RoutineHandle handle = engine::StartRoutine(host, Tick(counter));
  auto token = host.RoutineToken();
  h.RunFrames(2);
  // One tick comes from StartRoutine itself, which runs to the first wait, and one from each of
  // the two frames: 1 + 2 = 3.
  EXPECT_EQ(counter.ticks, 3);

  host.SetEnabled(false);
  h.RunFrames(2);
  EXPECT_EQ(counter.ticks, 5) << "a disabled component keeps its routines";

  go.SetActive(false);
  // The teardown has already happened inside SetActive, with no frame run in between.
  EXPECT_TRUE(counter.ended);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(token.IsCancellationRequested());
  go.SetActive(true);
  h.RunFrames(2);
  EXPECT_EQ(counter.ticks, 5) << "nothing restarts them";
}

TEST_F(RoutinesOnComponents, DestroyStopsThemAndAnInactiveHostStartsNone) {
  GameObject& go = GameObject::Create("lamp");
  auto& host = go.AddComponent<Blinker>();
  RoutineHandle handle = host.StartRoutine(Tick(counter));
  Object::Destroy(host);
  h.RunFrames(1);
  EXPECT_TRUE(counter.ended);
  EXPECT_FALSE(handle.IsRunning());

  engine::LogCapture log;
  GameObject& sleeping = GameObject::Create("sleeping");
  sleeping.SetActive(false);
  Counter other;
  RoutineHandle refused = sleeping.AddComponent<Blinker>().StartRoutine(Tick(other));
  EXPECT_FALSE(refused.IsRunning());
  // Tick increments before its first wait, so zero proves that the body never began.
  EXPECT_EQ(other.ticks, 0);
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
}

}  // namespace routine_component_tests
