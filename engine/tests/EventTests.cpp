/*
 * Pins down how an event treats its handlers: the order they run in, what a change or an exception
 * during a raise does, the ways to unsubscribe, use from several threads, and heap use. The tests
 * follow one path: handlers append to a log or bump a counter, the event is raised, and the record
 * is compared with an exact sequence or number. Handlers capture those locals by reference, so the
 * locals have to outlive the last raise. The threaded test joins its workers and its raising
 * thread before it takes the final count.
 */
#include "engine/Event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Exception.h"
#include "tests/support/AllocationCounter.h"

namespace event_tests {

using engine::Event;
using engine::ScopedSubscription;
using ::testing::ElementsAre;

using testing_support::AllocationScope;

class Listener {
 public:
  explicit Listener(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  void OnValue(int v) { log_.push_back(name_ + ".OnValue" + std::to_string(v)); }
  void OnOther(int v) { log_.push_back(name_ + ".OnOther" + std::to_string(v)); }
  // The member log_ is a reference, so a const method may still append through it. This gives the
  // tests a handler that can be registered through a pointer to const.
  void OnConst(int v) const { log_.push_back(name_ + ".OnConst" + std::to_string(v)); }

 private:
  // Not owned: the log has to outlive the listener, so the tests declare it first.
  std::vector<std::string>& log_;
  std::string name_;
};

TEST(Event, RaisesInSubscriptionOrderAndCallsDuplicatesEachTime) {
  Event<int> event;
  event.Raise(0);  // nobody listens: nothing happens

  std::vector<std::string> log;
  auto handler = [&](int v) { log.push_back("a" + std::to_string(v)); };
  event.Subscribe(handler);
  event.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
  // Subscribing the same callable again adds a second entry at the end, so one raise logs a, b, a.
  event.Subscribe(handler);
  event.Raise(1);
  event(2);

  EXPECT_THAT(log, ElementsAre("a1", "b1", "a1", "a2", "b2", "a2"));
}

TEST(Event, ChangesMadeDuringARaiseTakeEffectFromTheNextRaise) {
  Event<int> event;
  std::vector<std::string> log;
  engine::SubscriptionToken later = 0;
  bool changed = false;
  event.Subscribe([&](int v) {
    log.push_back("first" + std::to_string(v));
    // The second raise runs this handler again; without the flag it would subscribe one more
    // handler then.
    if (changed) return;
    changed = true;
    // The token is read through the reference during the raise. It is still 0 when this lambda is
    // subscribed, as its handler is added further down.
    event.Unsubscribe(later);
    event.Subscribe([&](int x) { log.push_back("added" + std::to_string(x)); });
  });
  later = event.Subscribe([&](int v) { log.push_back("later" + std::to_string(v)); });

  event.Raise(1);
  event.Raise(2);

  // The removed handler was in the first raise's snapshot; the added one waits for the second.
  EXPECT_THAT(log, ElementsAre("first1", "later1", "first2", "added2"));
}

TEST(Event, NestedRaiseRunsToTheEndBeforeTheOuterOneGoesOn) {
  Event<int> event;
  std::vector<std::string> log;
  event.Subscribe([&](int v) {
    log.push_back("a" + std::to_string(v));
    // Raising only on 1 ends the recursion at the second level. The inner raise gives 2 to both
    // handlers before b gets its 1.
    if (v == 1) event.Raise(2);
  });
  event.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });

  event.Raise(1);

  EXPECT_THAT(log, ElementsAre("a1", "a2", "b2", "b1"));
}

TEST(Event, HandlerExceptionReachesTheRaiserAndSkipsLaterHandlers) {
  Event<int> event;
  std::vector<std::string> log;
  event.Subscribe([&](int v) { log.push_back("before" + std::to_string(v)); });
  event.Subscribe([&](int v) {
    if (v == 1) throw std::runtime_error("boom");
  });
  event.Subscribe([&](int v) { log.push_back("after" + std::to_string(v)); });

  EXPECT_THROW(event.Raise(1), std::runtime_error);
  event.Raise(2);

  EXPECT_THAT(log, ElementsAre("before1", "before2", "after2"));
}

TEST(Event, RaiseAllCallsEveryHandlerThenRethrowsTheFirstError) {
  Event<> event;
  int calls = 0;
  event.Subscribe([&] {
    ++calls;
    // The two throwing handlers use different exception types, so the catch below can tell which
    // error came out.
    throw engine::InvalidOperation("first");
  });
  event.Subscribe([&] { ++calls; });
  event.Subscribe([&] {
    ++calls;
    throw std::runtime_error("second");
  });

  try {
    event.RaiseAll();
    FAIL() << "RaiseAll did not throw";
  } catch (const engine::InvalidOperation& e) {
    EXPECT_STREQ(e.what(), "first");
  }
  EXPECT_EQ(calls, 3);

  Event<> quiet;
  EXPECT_NO_THROW(quiet.RaiseAll());
}

TEST(Event, UnsubscribeByTokenRemovesThatSubscriptionOnce) {
  Event<int> event;
  std::vector<std::string> log;
  const auto a = event.Subscribe([&](int) { log.push_back("a"); });
  event.Subscribe([&](int) { log.push_back("b"); });

  EXPECT_TRUE(event.Unsubscribe(a));
  // A token works once: the second try returns false, as does a number that belongs to no
  // subscription.
  EXPECT_FALSE(event.Unsubscribe(a));
  EXPECT_FALSE(event.Unsubscribe(engine::SubscriptionToken{9'999'999}));
  event.Raise(0);

  EXPECT_THAT(log, ElementsAre("b"));
}

TEST(Event, UnsubscribeOwnerMethodRemovesTheMostRecentMatchingRegistration) {
  Event<int> event;
  std::vector<std::string> log;
  Listener x(log, "x");
  Listener y(log, "y");
  event.Subscribe(&x, &Listener::OnValue);
  event.Subscribe([&](int) { log.push_back("lambda"); });
  event.Subscribe(&x, &Listener::OnValue);
  event.Subscribe(&x, &Listener::OnOther);
  event.Subscribe(&y, &Listener::OnValue);
  const Listener& cx = x;
  event.Subscribe(&cx, &Listener::OnConst);

  // The handler list is x.OnValue, lambda, x.OnValue, x.OnOther, y.OnValue, x.OnConst. Removing
  // the first entry instead of the third would make the log start with the lambda.
  EXPECT_TRUE(event.Unsubscribe(&x, &Listener::OnValue));
  EXPECT_TRUE(event.Unsubscribe(&cx, &Listener::OnConst));
  EXPECT_FALSE(event.Unsubscribe(&y, &Listener::OnOther));
  event.Raise(1);

  // The earlier x.OnValue stays before the lambda: the later one went. Other methods and owners stay.
  EXPECT_THAT(log, ElementsAre("x.OnValue1", "lambda", "x.OnOther1", "y.OnValue1"));
}

TEST(Event, UnsubscribeAllRemovesEverythingOfOneOwner) {
  Event<int> event;
  std::vector<std::string> log;
  Listener x(log, "x");
  Listener y(log, "y");
  event.Subscribe(&x, &Listener::OnValue);
  event.Subscribe(&y, &Listener::OnValue);
  // A lambda subscribed with an owner has no method to match on, yet it goes with that owner. The
  // lambda without an owner stays.
  event.Subscribe(&x, [&](int) { log.push_back("x.lambda"); });
  event.Subscribe([&](int) { log.push_back("anonymous"); });
  event.Subscribe(&x, &Listener::OnOther);

  event.UnsubscribeAll(&x);
  event.Raise(1);

  EXPECT_THAT(log, ElementsAre("y.OnValue1", "anonymous"));
  EXPECT_EQ(event.SubscriberCount(), 2u);
}

TEST(Event, ClearDropsAllHandlersAndTheEventStaysUsable) {
  Event<int> event;
  int calls = 0;
  EXPECT_FALSE(event.HasSubscribers());
  event.Subscribe([&](int) { ++calls; });
  event.Subscribe([&](int) { ++calls; });
  EXPECT_TRUE(event.HasSubscribers());

  event.Clear();
  event.Raise(1);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(event.HasSubscribers());

  event.Subscribe([&](int) { ++calls; });
  event.Raise(1);
  EXPECT_EQ(calls, 1);
}

TEST(Event, ScopedSubscriptionUnsubscribesWhenItsLastOwnerGoes) {
  Event<> event;
  int calls = 0;
  ScopedSubscription outer;
  {
    ScopedSubscription inner(event, event.Subscribe([&] { ++calls; }));
    // Adds 100 rather than 1, so a subscription that outlived its scope would show as 101 in the
    // count.
    ScopedSubscription dropped(event, event.Subscribe([&] { calls += 100; }));
    outer = std::move(inner);
  }
  event.Raise();
  EXPECT_EQ(calls, 1);  // the moved-from scope released nothing; `dropped` unsubscribed

  // The second Reset finds nothing left to release and must do no harm.
  outer.Reset();
  outer.Reset();
  event.Raise();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(event.HasSubscribers());
}

TEST(Event, SubscribingFromManyThreadsLosesNoHandler) {
  Event<> event;
  std::atomic<int> calls{0};
  constexpr int kThreads = 8;
  constexpr int kPerThread = 200;
  std::atomic<bool> stop{false};
  // The main thread keeps raising while the lists are replaced under it.
  std::thread raiser([&] {
    while (!stop.load()) event.Raise();
  });
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      std::vector<engine::SubscriptionToken> mine;
      for (int i = 0; i < kPerThread; ++i) mine.push_back(event.Subscribe([&] { ++calls; }));
      // Every second token is given back, so each thread leaves 100 of its 200 handlers and the
      // eight threads leave 800.
      for (int i = 0; i < kPerThread; i += 2) event.Unsubscribe(mine[i]);
    });
  }
  for (auto& t : threads) t.join();
  stop = true;
  // The raiser has to be finished before the counter is set to 0, or its last raise would add to
  // the 800 calls expected from the single raise below.
  raiser.join();

  EXPECT_EQ(event.SubscriberCount(), static_cast<std::size_t>(kThreads * kPerThread / 2));
  calls = 0;
  event.Raise();
  EXPECT_EQ(calls.load(), kThreads * kPerThread / 2);
}

TEST(Event, RaiseAllocatesNothing) {
  Event<int, float> event;
  int sum = 0;
  for (int i = 0; i < 10; ++i) event.Subscribe([&sum](int v, float) { sum += v; });
  event.Raise(1, 0.0f);

  {
    AllocationScope probe;  // the counter itself works
    // The volatile pointer keeps the compiler from removing the new and delete pair, which would
    // leave nothing to count.
    int* volatile p = new int(1);
    delete p;
    ASSERT_EQ(probe.Count(), 1u);
  }

  AllocationScope scope;
  for (int i = 0; i < 100; ++i) {
    event.Raise(1, 0.0f);
    event.RaiseAll(1, 0.0f);
  }
  EXPECT_EQ(scope.Count(), 0u);
  // One raise before the scope and 200 inside it make 201, each adding 1 through ten handlers:
  // 2010.
  EXPECT_EQ(sum, 2010);
}

}  // namespace event_tests
