/*
 * Checks when a suspended coroutine frame is destroyed without being resumed, and when it is left
 * alone. Each test parks a flow on some awaitable and hands it a probe's strong pointer. It then
 * removes, or deliberately keeps, whatever could complete the awaitable. Expiry of the weak
 * pointer shows that the frame's locals were destroyed, while the flag shows whether code past the
 * await ran. A flow torn down this way also never reports completion through its task handle.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Player.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/task/Routine.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/Waits.h"
#include "engine/task/WhenAny.h"
#include "tests/support/Harness.h"

namespace task_teardown_tests {

using engine::Task;
using engine::TaskCompletionSource;
using testing_support::Harness;

// What a suspended flow shows of itself: its locals' destructors ran (`held` expired), or its code went on
// past the await (`resumed`).
struct Probe {
  std::shared_ptr<int> held = std::make_shared<int>(0);
  // Initialised from the member above, so the declaration order matters. Once a test moves the
  // strong pointer into a flow, this is all the probe keeps.
  std::weak_ptr<int> watch = held;
  bool resumed = false;
};

// The coroutine owns the only strong pointer, so it expires exactly when the frame goes.
template <typename T>
Task<> Hold(std::shared_ptr<int> held, Task<T> awaited, bool& resumed) {
  // Moves the pointer out of the parameter into a body local, so expiry means that the body's
  // locals were destroyed. The template parameter lets the same helper await a race, whatever
  // result type that task carries.
  auto local = std::move(held);
  co_await awaited;
  resumed = true;
}

// Awaits the wait itself rather than a task made from it, so the frame loop is what has to resume
// this frame.
Task<> HoldWait(std::shared_ptr<int> held, engine::Wait wait, bool& resumed) {
  auto local = std::move(held);
  co_await std::move(wait);
  resumed = true;
}

// Waits on a task that only it could complete: its own source, or one of an object that only it holds.
// Nothing outside reaches the frame, and the frame keeps the source.
Task<> HoldOwnSource(std::shared_ptr<int> held, bool& resumed) {
  auto local = std::move(held);
  TaskCompletionSource<> own;
  Task<> awaited = own.Task();
  co_await awaited;
  resumed = true;
}

// Shared owner of a source. Whoever holds the last pointer to the latch decides how long that
// source lives.
struct Latch {
  TaskCompletionSource<> opened;
};

Task<> AwaitLatch(std::shared_ptr<int> held, std::shared_ptr<Latch> latch, bool& resumed) {
  auto local = std::move(held);
  Task<> awaited = latch->opened.Task();
  // The task has to be taken first, because it is reached through the latch. Dropping the pointer
  // afterwards leaves the caller's frame as the latch's owner; if this frame kept it, it would
  // hold its own source just as HoldOwnSource does.
  latch.reset();
  co_await awaited;
  resumed = true;
}

Task<> HoldThroughObject(std::shared_ptr<int> held, bool& resumed) {
  auto latch = std::make_shared<Latch>();
  // Closes a ring across two frames: this frame owns the latch, the inner flow waits on the
  // latch's source, and this frame waits on the inner flow. The inner flow gets a throwaway
  // pointer since only the outer one is watched, but both share the flag, so a resumption of
  // either would show.
  Task<> inner = AwaitLatch(std::make_shared<int>(1), latch, resumed);
  auto local = std::move(held);
  co_await inner;
  resumed = true;
}

// Runs each case through the same steps: start the flow, let two frames pass, check that it is
// still suspended, take away what could resume it, then check that the frame is gone. In the two
// ring cases no source is dropped from outside, so the end of the frame loop has to release the
// frame.
TEST(TaskTeardown, AFlowThatNothingCanResumeAnyMoreIsDestroyedUnresumedAndNeverEnds) {
  struct Case {
    const char* name;
    // Starts the flow; `end` then takes away what could resume it.
    std::function<Task<>(Probe&, Harness&)> start;
    std::function<void(Harness&)> end;
  };
  // The case lambdas capture these three by reference, so they are declared first. Being optional
  // lets an `end` step destroy one at a chosen moment, the harness included.
  std::optional<TaskCompletionSource<>> source;
  std::optional<TaskCompletionSource<>> other;
  std::optional<Harness> harness;
  const std::vector<Case> cases = {
      {"its completion source goes",
       [&](Probe& p, Harness&) {
         source.emplace();
         return Hold(std::move(p.held), source->Task(), p.resumed);
       },
       [&](Harness&) { source.reset(); }},
      {"the flow it awaits is torn down",
       [&](Probe& p, Harness&) {
         source.emplace();
         // Static because the flow keeps a reference to it after this lambda has returned; a local
         // would be gone by then.
         static bool sink;
         auto inner = Hold(std::make_shared<int>(1), source->Task(), sink);
         // The outer frame now holds the inner task. Dropping the source has to destroy the inner
         // frame first and then carry on to this one, which is the one the probe watches.
         return Hold(std::move(p.held), std::move(inner), p.resumed);
       },
       [&](Harness&) { source.reset(); }},
      {"every input of the race it awaits can no longer end",
       [&](Probe& p, Harness&) {
         source.emplace();
         other.emplace();
         auto race = engine::WhenAny(source->Task(), other->Task());
         return Hold(std::move(p.held), std::move(race), p.resumed);
       },
       [&](Harness&) {
         // Losing one input is not enough to tear the race down, as the next test shows; here both
         // go.
         source.reset();
         other.reset();
       }},
      {"its frame loop quits",
       [&](Probe& p, Harness& h) {
         h.RunFrames(1);
         return HoldWait(std::move(p.held), engine::Delay(60.0), p.resumed);
       },
       [&](Harness& h) {
         h.player().RequestQuit();
         h.RunFrames(1);
       }},
      {"its frame loop is destroyed",
       [&](Probe& p, Harness& h) {
         h.RunFrames(1);
         return HoldWait(std::move(p.held), engine::WaitUntil([] { return false; }), p.resumed);
       },
       [&](Harness&) { harness.reset(); }},
      {"it holds the source of the task it awaits, and its frame loop quits",
       [&](Probe& p, Harness&) { return HoldOwnSource(std::move(p.held), p.resumed); },
       [&](Harness& h) {
         h.player().RequestQuit();
         h.RunFrames(1);
       }},
      {"the flow it awaits holds an object that owns the source it awaits, and its frame loop goes",
       [&](Probe& p, Harness&) { return HoldThroughObject(std::move(p.held), p.resumed); },
       [&](Harness&) { harness.reset(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    harness.emplace();
    Probe probe;
    Task<> flow = c.start(probe, *harness);
    harness->RunFrames(2);
    // Without this check, a frame destroyed too early would satisfy the expectations below for the
    // wrong reason.
    ASSERT_FALSE(probe.watch.expired()) << "suspended while it can still resume";

    // Two of the cases destroy the harness in here. Their lambdas ignore the reference passed in,
    // and the loop does not use it again.
    c.end(*harness);
    EXPECT_TRUE(probe.watch.expired()) << "its frame was destroyed";
    EXPECT_FALSE(probe.resumed);
    EXPECT_FALSE(flow.IsCompleted());
    // Does nothing when the case has already destroyed the harness, and otherwise ends it before
    // the next case creates a new one.
    harness.reset();
  }
}

TEST(TaskTeardown, AFlowThatCanStillResumeIsLeftToRun) {
  Harness h;
  // A race keeps going while one input may still end.
  TaskCompletionSource<> gone, kept;
  Probe racing;
  auto race = Hold(std::move(racing.held), engine::WhenAny(gone.Task(), kept.Task()), racing.resumed);
  // No handle left on the flow, but its source lives.
  TaskCompletionSource<> gate;
  Probe detached;
  Hold(std::move(detached.held), gate.Task(), detached.resumed).Forget();

  { auto drop = std::move(gone); }
  // The first source is already destroyed here, so these frames give a wrong teardown of the race
  // time to happen before the checks.
  h.RunFrames(2);
  EXPECT_FALSE(racing.watch.expired());
  EXPECT_FALSE(detached.watch.expired());

  // No frame runs between these calls and the checks, so completing a source resumes its waiter
  // inside the call. The pointers then expire because the bodies ran to their end, which the flags
  // tell apart from a teardown.
  kept.TrySetResult();
  gate.TrySetResult();
  EXPECT_TRUE(racing.resumed);
  EXPECT_TRUE(race.IsSucceeded());
  EXPECT_TRUE(detached.resumed);
  EXPECT_TRUE(racing.watch.expired() && detached.watch.expired());
}

// Covers the reverse order: the awaited flow is already dead when somebody starts to wait on it.
// There is no harness, so the teardown cannot depend on a frame pass and has to happen before the
// Hold call returns.
TEST(TaskTeardown, AwaitingAFlowThatWasTornDownTearsTheAwaiterDownAtOnce) {
  std::optional<TaskCompletionSource<>> source(std::in_place);
  static bool sink;
  auto dead = Hold(std::make_shared<int>(0), source->Task(), sink);
  source.reset();

  Probe late;
  auto flow = Hold(std::move(late.held), dead, late.resumed);
  EXPECT_TRUE(late.watch.expired());
  EXPECT_FALSE(late.resumed);
  EXPECT_FALSE(flow.IsCompleted());
}

// A scene object whose work ends when it says so: flows wait on its source.
class Door : public engine::Component {
 public:
  TaskCompletionSource<> opened;
};

TEST(TaskTeardown, FlowsWaitingOnWhatAnUnloadedSceneOwnedAreTornDownWithIt) {
  Harness h;
  // Filled in by the scene's builder when the scene loads. It points into the scene, so it is not
  // used once the unload has begun.
  Door* door = nullptr;
  engine::SceneManager::RegisterScene("Scn_Teardown", [&](engine::Scene) {
    door = &engine::GameObject::Create("Door").AddComponent<Door>();
  });
  engine::SceneManager::LoadScene("Scn_Teardown");
  h.RunFrames(1);
  ASSERT_NE(door, nullptr);
  Probe probe;
  // The flow itself belongs to no scene object. It is tied to the scene only through the door's
  // source, which is destroyed along with the component.
  auto flow = Hold(std::move(probe.held), door->opened.Task(), probe.resumed);
  h.RunFrames(2);
  ASSERT_FALSE(probe.watch.expired());

  auto unload = engine::SceneManager::UnloadSceneAsync("Scn_Teardown");
  h.RunFrames(2);
  ASSERT_TRUE(unload.isDone());
  EXPECT_TRUE(probe.watch.expired());
  EXPECT_FALSE(probe.resumed);
  EXPECT_FALSE(flow.IsCompleted());
}

engine::Routine HoldInRoutine(std::shared_ptr<int> held, Task<> awaited, bool& resumed) {
  auto local = std::move(held);
  co_await awaited;
  resumed = true;
}

// A routine is owned by its host, so losing the awaited source does not destroy its frame as it
// would for a task. It stays suspended and counted as running until the host stops it, and only
// then are its locals released.
TEST(TaskTeardown, ARoutineIsLeftToItsHost) {
  Harness h;
  engine::RoutineHost host;
  std::optional<TaskCompletionSource<>> source(std::in_place);
  Probe probe;
  host.StartRoutine(HoldInRoutine(std::move(probe.held), source->Task(), probe.resumed));
  source.reset();
  EXPECT_FALSE(probe.watch.expired());
  EXPECT_EQ(host.RunningCount(), 1u);

  host.StopAllRoutines();
  EXPECT_TRUE(probe.watch.expired());
  EXPECT_FALSE(probe.resumed);
}

}  // namespace task_teardown_tests
