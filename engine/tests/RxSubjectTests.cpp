/*
 * Pins down the delivery rules of a subject: who hears a value, in which order, and what changes
 * when observers come, go or throw in the middle of a delivery. The tests emit values by hand and
 * compare what the callbacks recorded; where release matters, they read the use count of a
 * captured shared pointer. Delivery happens inside the emitting call, so no player loop is needed.
 */
#include "engine/rx/Subject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace rx_subject_tests {

using engine::rx::Disposable;
using engine::rx::Subject;
using engine::rx::Unit;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(RxSubject, DeliversToCurrentObserversInOrderWithoutReplay) {
  Subject<int> subject;
  std::vector<std::string> log;
  subject.OnNext(1);  // nobody listens yet
  subject.Subscribe([&](int v) { log.push_back("a" + std::to_string(v)); });
  subject.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
  subject.OnNext(2);
  subject.Subscribe([&](int v) { log.push_back("c" + std::to_string(v)); });
  subject.OnNext(3);

  EXPECT_THAT(log, ElementsAre("a2", "b2", "a3", "b3", "c3"));
}

TEST(RxSubject, SubscriptionsChangedDuringADelivery) {
  Subject<int> subject;
  std::vector<std::string> log;
  // Declared first so that the first observer can capture it by reference. It is assigned before
  // any value is emitted, so the callback never sees it empty.
  Disposable later;
  subject.Subscribe([&](int v) {
    log.push_back("first" + std::to_string(v));
    // Only value 1 changes the subscriptions; without this return, value 2 would add yet another
    // observer.
    if (v != 1) return;
    later->Dispose();
    subject.Subscribe([&](int x) { log.push_back("added" + std::to_string(x)); });
  });
  later = subject.Subscribe([&](int v) { log.push_back("later" + std::to_string(v)); });

  subject.OnNext(1);
  subject.OnNext(2);

  // A disposed observer hears nothing more, even from the delivery that disposed it; an added one starts
  // with the next value.
  EXPECT_THAT(log, ElementsAre("first1", "first2", "added2"));
}

TEST(RxSubject, ObserverDisposedInANestedDeliveryMissesTheOuterOne) {
  Subject<int> subject;
  std::vector<int> seenByLast;
  Disposable last;
  subject.Subscribe([&](int v) {
    // Emits 2 while 1 is still being delivered. The last observer therefore sees 2 first and
    // disposes itself, and the outer delivery must skip it when it goes on with 1.
    if (v == 1) subject.OnNext(2);
  });
  last = subject.Subscribe([&](int v) {
    seenByLast.push_back(v);
    last->Dispose();
  });

  subject.OnNext(1);

  EXPECT_THAT(seenByLast, ElementsAre(2));
}

TEST(RxSubject, ObserverExceptionReachesTheEmitterAndSkipsLaterObservers) {
  Subject<int> subject;
  std::vector<std::string> log;
  subject.Subscribe([&](int v) { log.push_back("before" + std::to_string(v)); });
  subject.Subscribe([&](int v) {
    // Throws for 1 only, so that the next emission shows whether the failed one has removed or
    // blocked an observer.
    if (v == 1) throw std::runtime_error("boom");
  });
  subject.Subscribe([&](int v) { log.push_back("after" + std::to_string(v)); });

  EXPECT_THROW(subject.OnNext(1), std::runtime_error);
  subject.OnNext(2);

  EXPECT_THAT(log, ElementsAre("before1", "before2", "after2"));
}

TEST(RxSubject, CompletesOnceAndLaterSubscribersAreCompletedAtOnce) {
  Subject<int> subject;
  std::vector<std::string> log;
  subject.Subscribe([&](int v) { log.push_back(std::to_string(v)); }, [&] { log.push_back("done"); });

  subject.OnNext(1);
  subject.OnCompleted();
  // Neither a second completion nor a value after it may reach the observer.
  subject.OnCompleted();
  subject.OnNext(2);
  EXPECT_FALSE(subject.HasObservers());

  // On a completed subject, Subscribe itself runs the completion callback and stores no observer.
  subject.Subscribe([&](int v) { log.push_back("late" + std::to_string(v)); },
                    [&] { log.push_back("late done"); });
  EXPECT_THAT(log, ElementsAre("1", "done", "late done"));
  EXPECT_FALSE(subject.HasObservers());
}

TEST(RxSubject, DisposeDropsObserversSilentlyAndLaterCallsDoNothing) {
  Subject<int> subject;
  std::vector<std::string> log;
  subject.Subscribe([&](int v) { log.push_back(std::to_string(v)); }, [&] { log.push_back("done"); });

  // Unlike completion, disposal runs no completion callback, neither for the present observer nor
  // for one that subscribes afterwards. Subscribing to a disposed subject is accepted without an
  // exception.
  subject.Dispose();
  subject.OnNext(1);
  subject.OnCompleted();
  subject.Subscribe([&](int v) { log.push_back("late" + std::to_string(v)); },
                    [&] { log.push_back("late done"); });
  subject.OnNext(2);

  EXPECT_THAT(log, IsEmpty());
  EXPECT_FALSE(subject.HasObservers());
}

TEST(RxSubject, HandleControlsTheSubscriptionAndReleasesTheObserver) {
  Subject<int> subject;
  // Each stored callback holds one reference to this pointer, so the use count tells when an
  // observer has been released.
  auto probe = std::make_shared<int>(0);
  {
    // Dropping the handle does not end the subscription.
    (void)subject.Subscribe([probe](int v) { *probe += v; });
  }
  subject.OnNext(1);
  EXPECT_EQ(*probe, 1);
  EXPECT_TRUE(subject.HasObservers());

  auto second = subject.Subscribe([probe](int v) { *probe += 10 * v; });
  subject.OnNext(1);
  // 1 from the first emission, then 1 from the first observer and 10 from the second: 12.
  EXPECT_EQ(*probe, 12);

  second->Dispose();
  // Disposing twice must do no more than once. The first observer stays and adds the last 1, which
  // gives 13.
  second->Dispose();
  subject.OnNext(1);
  EXPECT_EQ(*probe, 13);
  EXPECT_EQ(probe.use_count(), 2);  // the disposed observer's capture is gone
}

TEST(RxSubject, DestroyingTheSubjectReleasesItsObservers) {
  auto probe = std::make_shared<int>(0);
  Disposable handle;
  {
    Subject<int> subject;
    handle = subject.Subscribe([probe](int) {});
    EXPECT_EQ(probe.use_count(), 2);
  }
  // The handle is still alive here, yet the callback's reference is gone: the subject owns the
  // callback, and a handle does not prolong its life.
  EXPECT_EQ(probe.use_count(), 1);
  handle->Dispose();  // harmless after the subject is gone
}

TEST(RxSubject, UnitStreamTakesCallbacksWithOrWithoutTheValue) {
  Subject<Unit> subject;
  int calls = 0;
  subject.Subscribe([&] { ++calls; });
  subject.Subscribe([&](Unit) { calls += 10; });
  subject.OnNext();
  subject.OnNext(Unit{});
  // Each of the two emissions reaches both observers: 2 x 1 + 2 x 10 = 22. OnNext without an
  // argument counts as emitting a Unit.
  EXPECT_EQ(calls, 22);
}

}  // namespace rx_subject_tests
