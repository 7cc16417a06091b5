/*
 * Checks the stream operators: filtering and mapping, early completion, detaching from the source,
 * custom streams, and the hop to the main thread. Values are pushed into a Subject and what comes
 * out of the chain is compared in arrival order. HasObservers on the source then tells whether a
 * finished or disposed chain has really let go of it. The main-thread tests add a Harness, because
 * those values are delivered only when a frame runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Exception.h"
#include "engine/MainThread.h"
#include "engine/Player.h"
#include "engine/Time.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "tests/support/Harness.h"

namespace rx_operator_tests {

using engine::rx::Disposable;
using engine::rx::Observable;
using engine::rx::ObserverPtr;
using engine::rx::Subject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Values and completion as text, in arrival order.
struct Recorder {
  std::vector<std::string> log;
  template <typename T>
  Disposable Follow(const Observable<T>& stream) {
    return stream.Subscribe([this](const T& v) { log.push_back(Text(v)); },
                            [this] { log.push_back("done"); });
  }
  // For a string the non-template overload wins over the template, which matters because
  // std::to_string does not accept one.
  static std::string Text(const std::string& v) { return v; }
  template <typename T>
  static std::string Text(const T& v) {
    return std::to_string(v);
  }
};

TEST(RxOperators, WhereAndSelectFilterAndMapInOrder) {
  Subject<int> subject;
  Recorder rec;
  rec.Follow(
      subject.Where([](int v) { return v % 2 == 1; }).Select([](int v) { return "#" + std::to_string(v); }));

  for (int v = 1; v <= 5; ++v) subject.OnNext(v);
  subject.OnCompleted();

  EXPECT_THAT(rec.log, ElementsAre("#1", "#3", "#5", "done"));
}

TEST(RxOperators, TakeCompletesAfterCountAndLeavesTheSource) {
  Subject<int> subject;
  Recorder rec;
  rec.Follow(subject.Take(2));

  subject.OnNext(1);
  // The second value also brings the completion and the unsubscribe, so the 3 below finds no
  // observer.
  subject.OnNext(2);
  subject.OnNext(3);

  EXPECT_THAT(rec.log, ElementsAre("1", "2", "done"));
  EXPECT_FALSE(subject.HasObservers());
}

TEST(RxOperators, TakeZeroCompletesAtOnceWithoutSubscribing) {
  Subject<int> subject;
  Recorder rec;
  rec.Follow(subject.Take(0));
  EXPECT_THAT(rec.log, ElementsAre("done"));
  EXPECT_FALSE(subject.HasObservers());
  // The negative count is rejected by Take itself, before anyone subscribes.
  EXPECT_THROW(subject.Take(-1), engine::ArgumentError);
}

TEST(RxOperators, FirstEndsEvenWhenTheObserverThrows) {
  Subject<int> subject;
  int calls = 0;
  subject.First().Subscribe([&](int) {
    ++calls;
    throw std::runtime_error("boom");
  });

  // The observer's exception travels back through OnNext to the emitter. First has to have left
  // the source even so, or the next value would call the observer again.
  EXPECT_THROW(subject.OnNext(1), std::runtime_error);
  subject.OnNext(2);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(subject.HasObservers());
}

TEST(RxOperators, FirstWithPredicateSkipsToTheFirstMatch) {
  Subject<int> subject;
  Recorder rec;
  rec.Follow(subject.First([](int v) { return v > 2; }));
  for (int v = 1; v <= 5; ++v) subject.OnNext(v);
  EXPECT_THAT(rec.log, ElementsAre("3", "done"));
}

TEST(RxOperators, DisposingAChainDetachesItFromTheSource) {
  Subject<int> subject;
  Recorder rec;
  auto handle = rec.Follow(subject.Where([](int) { return true; }).Select([](int v) { return v; }));
  subject.OnNext(1);
  handle->Dispose();
  subject.OnNext(2);

  EXPECT_THAT(rec.log, ElementsAre("1"));
  EXPECT_FALSE(subject.HasObservers());
}

TEST(RxOperators, ChainDisposedFromItsOwnCallbackStopsAtOnce) {
  Subject<int> subject;
  std::vector<int> seen;
  Disposable handle;
  // The handle is declared beforehand so that the callback can use it. A Subject emits nothing
  // during Subscribe, so the handle is set before the first value arrives.
  handle = subject.Select([](int v) { return v; }).Subscribe([&](int v) {
    seen.push_back(v);
    handle->Dispose();
  });
  subject.OnNext(1);
  subject.OnNext(2);
  EXPECT_THAT(seen, ElementsAre(1));
}

TEST(RxOperators, CreateRunsTheSubscribeFunctionPerSubscriber) {
  int subscriptions = 0;
  // Runs once for each subscription and emits before it returns, so the observer has its value and
  // completion while Subscribe is still in progress.
  auto stream = Observable<int>::Create([&](ObserverPtr<int> observer) -> Disposable {
    ++subscriptions;
    observer->OnNext(subscriptions);
    observer->OnCompleted();
    return nullptr;  // stands for "nothing to release"
  });
  Recorder rec;
  rec.Follow(stream.Take(5));
  // The subscribe function returned null, yet the handle that comes back can be used. This second
  // run emits 2, because the counter is shared between subscribers.
  rec.Follow(stream)->Dispose();
  EXPECT_THAT(rec.log, ElementsAre("1", "done", "2", "done"));

  Recorder never;
  // A default-constructed Observable neither emits nor completes.
  never.Follow(Observable<int>());
  EXPECT_THAT(never.log, IsEmpty());
}

class RxObserveOnMainThread : public ::testing::Test {
 protected:
  testing_support::Harness harness;
};

TEST_F(RxObserveOnMainThread, MainThreadValuesArriveInTheNextUpdatePass) {
  Subject<int> subject;
  std::vector<std::string> log;
  subject.ObserveOnMainThread().Subscribe(
      [&](int v) {
        log.push_back(std::to_string(v) + "@" + std::to_string(engine::Time::frameCount()) + ":" +
                      engine::FrameStageName(engine::Player::CurrentStage()));
      },
      [&] { log.push_back("done@" + std::to_string(engine::Time::frameCount())); });

  // Brings the frame count to 1, so the values below are emitted between frames and are due in
  // frame 2.
  harness.RunFrames(1);
  subject.OnNext(1);
  subject.OnNext(2);
  subject.OnCompleted();
  EXPECT_THAT(log, IsEmpty());  // never inside the emitter's call

  harness.RunFrames(1);
  // Completion goes through the same queue as the values, so it cannot overtake them.
  EXPECT_THAT(log, ElementsAre("1@2:TaskUpdate", "2@2:TaskUpdate", "done@2"));
}

TEST_F(RxObserveOnMainThread, ValueEmittedDuringTheUpdatePassWaitsForTheNextFrame) {
  Subject<int> subject;
  std::vector<int> frames;
  subject.ObserveOnMainThread().Subscribe([&](int) { frames.push_back(engine::Time::frameCount()); });
  // The posted action emits from within frame 1's Update pass. Delivery must wait for frame 2, or
  // an observer that emits again could keep one pass going without end.
  harness.player().Post(engine::PlayerLoopTiming::Update, [&] { subject.OnNext(1); });

  harness.RunFrames(3);
  EXPECT_THAT(frames, ElementsAre(2));
}

TEST_F(RxObserveOnMainThread, DisposedBeforeThePassDeliversNothing) {
  Subject<int> subject;
  std::vector<int> seen;
  auto handle = subject.ObserveOnMainThread().Subscribe([&](int v) { seen.push_back(v); });
  subject.OnNext(1);
  // The 1 is already queued at this point, so disposing has to suppress the pending delivery as
  // well as detach from the subject.
  handle->Dispose();
  subject.OnNext(2);

  harness.RunFrames(2);
  EXPECT_THAT(seen, IsEmpty());
  EXPECT_FALSE(subject.HasObservers());
}

TEST_F(RxObserveOnMainThread, WorkerValuesArriveOnTheMainThreadInOrder) {
  // The worker owns the subject while it emits; the main thread only reads what arrives.
  auto subject = std::make_shared<Subject<int>>();
  std::vector<int> seen;
  bool allOnMain = true;
  subject->ObserveOnMainThread().Subscribe([&](int v) {
    seen.push_back(v);
    allOnMain = allOnMain && engine::MainThread::IsMainThread();
  });

  // The lambda copies the shared pointer, so the worker holds its own share of the subject.
  std::thread worker([subject] {
    for (int v = 0; v < 100; ++v) subject->OnNext(v);
  });
  // After the join all the emissions are queued. The list is still empty because the worker's
  // OnNext calls did not run the callback on its own thread.
  worker.join();
  EXPECT_THAT(seen, IsEmpty());

  harness.RunFrames(1);
  // ASSERT and not EXPECT, since the loop below indexes up to 99. One frame is enough to deliver
  // the whole backlog.
  ASSERT_EQ(seen.size(), 100u);
  for (int v = 0; v < 100; ++v) EXPECT_EQ(seen[static_cast<std::size_t>(v)], v);
  EXPECT_TRUE(allOnMain);
}

}  // namespace rx_operator_tests
