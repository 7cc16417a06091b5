/*
 * Checks a static event bus that keeps a list of subscriptions per event class and delivers an
 * event to the list of its run-time class. A subscription joins a callback to a listener address,
 * which serves as an identity for unsubscribing. The lists outlive a test, so the fixture clears
 * them before and after each one. Callbacks write to a shared log, and comparing it in full checks
 * the order as well as who was called.
 */
#include "core/MEvent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/AppEvent.h"
#include "engine/Exception.h"
#include "tests/support/AllocationCounter.h"

namespace m_event_tests {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The shapes of the game's events: an abstract family base with tag 1, concrete members of the family,
// and an event outside it that keeps the base tag 0.
class PlayEvent : public AppEvent {
 public:
  std::int32_t tag() const override { return 1; }
  // Pure, which makes the class abstract; the definition below is still needed, because the
  // derived destructors call it.
  ~PlayEvent() override = 0;
};
PlayEvent::~PlayEvent() = default;

class DiceRolled final : public PlayEvent {
 public:
  // The default argument lets ClearWithTag make an instance, which it needs to read the tag.
  explicit DiceRolled(int v = 0) : value(v) {}
  int value;
};

class KioskBought final : public PlayEvent {};

class InteriorOpened final : public AppEvent {};

class NeedsArgument final : public AppEvent {
 public:
  explicit NeedsArgument(int) {}
};

class MEventTest : public ::testing::Test {
 protected:
  void SetUp() override { MEvent::ClearAll(); }
  // The callbacks capture the fixture, so they must be gone before it is destroyed.
  void TearDown() override { MEvent::ClearAll(); }

  // Subscribes `listener` with a callback that logs "name" + the rolled value.
  void OnDice(const void* listener, const std::string& name) {
    MEvent::Subscribe<DiceRolled>(
        listener, [this, name](const DiceRolled& e) { log.push_back(name + std::to_string(e.value)); });
  }
  template <typename T>
  void On(const void* listener, const std::string& name) {
    MEvent::Subscribe<T>(listener, [this, name](const T&) { log.push_back(name); });
  }

  std::vector<std::string> log;
  int a = 0, b = 0, c = 0;  // listener identities
};

TEST_F(MEventTest, TriggerWithoutSubscribersDoesNothing) {
  EXPECT_NO_THROW(MEvent::Trigger(DiceRolled(1)));
  On<KioskBought>(&a, "kiosk");
  EXPECT_NO_THROW(MEvent::Trigger(DiceRolled(1)));
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(MEventTest, DeliversToSubscribersOfTheExactRunTimeClassOnly) {
  On<AppEvent>(&a, "app");
  On<PlayEvent>(&a, "play");
  OnDice(&a, "dice");
  On<KioskBought>(&a, "kiosk");

  const DiceRolled rolled(6);
  // Passing through the base reference shows that the class is found at run time; the subscribers
  // of AppEvent and PlayEvent hear nothing.
  const PlayEvent& asBase = rolled;
  MEvent::Trigger(asBase);

  EXPECT_THAT(log, ElementsAre("dice6"));
}

TEST_F(MEventTest, DeliversInSubscriptionOrderAndTypedUnsubscribeRemovesOneSubscription) {
  OnDice(&a, "a");
  OnDice(&b, "b");
  OnDice(&a, "a'");
  OnDice(nullptr, "anonymous");

  MEvent::Trigger(DiceRolled(1));
  // Drops the oldest subscription of this listener; the later a' stays.
  MEvent::Unsubscribe<DiceRolled>(&a);
  MEvent::Unsubscribe<KioskBought>(&b);  // another class: no effect on the dice list
  MEvent::Unsubscribe<DiceRolled>(&c);   // never subscribed: nothing happens
  // Null is matched like any other listener: the anonymous subscription is gone from the second
  // delivery.
  MEvent::Unsubscribe<DiceRolled>(nullptr);
  MEvent::Trigger(DiceRolled(2));

  EXPECT_THAT(log, ElementsAre("a1", "b1", "a'1", "anonymous1", "b2", "a'2"));
}

TEST_F(MEventTest, UntypedUnsubscribeRemovesAtMostOneSubscriptionPerClass) {
  OnDice(&a, "a");
  OnDice(&b, "b");
  OnDice(&a, "a'");
  On<KioskBought>(&a, "kiosk-a");
  On<KioskBought>(&b, "kiosk-b");

  // Goes through the lists of both classes and takes only the oldest match from each: a from the
  // dice, kiosk-a from the kiosks.
  MEvent::Unsubscribe(&a);
  MEvent::Trigger(DiceRolled(1));
  MEvent::Trigger(KioskBought());

  EXPECT_THAT(log, ElementsAre("b1", "a'1", "kiosk-b"));
}

TEST_F(MEventTest, ChangesDuringADeliveryTakeEffectFromTheNextTrigger) {
  MEvent::Subscribe<DiceRolled>(&a, [this](const DiceRolled& e) {
    log.push_back("first" + std::to_string(e.value));
    if (e.value != 1) return;
    MEvent::Unsubscribe<DiceRolled>(&b);
    OnDice(&c, "added");
  });
  OnDice(&b, "later");

  MEvent::Trigger(DiceRolled(1));
  MEvent::Trigger(DiceRolled(2));

  // During event 1 the removed b is still called and the added c is not; event 2 sees both
  // changes.
  EXPECT_THAT(log, ElementsAre("first1", "later1", "first2", "added2"));
}

TEST_F(MEventTest, NestedTriggerTakesItsOwnSnapshot) {
  MEvent::Subscribe<DiceRolled>(&a, [this](const DiceRolled& e) {
    log.push_back("a" + std::to_string(e.value));
    MEvent::Trigger(KioskBought());
    // The condition ends the recursion. The nested delivery runs to its end, b2 included, before
    // the outer one goes on to b1.
    if (e.value == 1) MEvent::Trigger(DiceRolled(2));
  });
  OnDice(&b, "b");
  On<KioskBought>(&c, "kiosk");

  MEvent::Trigger(DiceRolled(1));

  EXPECT_THAT(log, ElementsAre("a1", "kiosk", "a2", "kiosk", "b2", "b1"));
}

TEST_F(MEventTest, CallbackExceptionReachesThePublisherAndStopsThatDelivery) {
  OnDice(&a, "before");
  MEvent::Subscribe<DiceRolled>(&b, [](const DiceRolled&) { throw engine::InvalidOperation("bad roll"); });
  OnDice(&c, "after");

  EXPECT_THROW(MEvent::Trigger(DiceRolled(1)), engine::InvalidOperation);
  // The failing callback stays subscribed and the bus stays usable after a throw.
  EXPECT_THROW(MEvent::Trigger(DiceRolled(2)), engine::InvalidOperation);
  On<KioskBought>(&a, "kiosk");
  MEvent::Trigger(KioskBought());

  EXPECT_THAT(log, ElementsAre("before1", "before2", "kiosk"));
}

TEST_F(MEventTest, DeliveryKeepsNoReferenceToCallbacksAfterwards) {
  auto probe = std::make_shared<int>(0);
  MEvent::Subscribe<DiceRolled>(&a, [probe](const DiceRolled&) { ++*probe; });
  MEvent::Subscribe<KioskBought>(&a, [probe](const KioskBought&) { throw std::runtime_error("fail"); });

  MEvent::Trigger(DiceRolled(1));
  EXPECT_THROW(MEvent::Trigger(KioskBought()), std::runtime_error);
  // Drops the callbacks held by the lists, so a copy of the pointer left over would be one kept by
  // a delivery, after a normal end or a throw.
  MEvent::ClearAll();

  EXPECT_EQ(*probe, 1);
  EXPECT_EQ(probe.use_count(), 1);
}

TEST_F(MEventTest, TriggerAllocatesNothingOnceWarmedUp) {
  int sum = 0;
  for (int i = 0; i < 10; ++i)
    MEvent::Subscribe<DiceRolled>(&a, [&sum](const DiceRolled& e) { sum += e.value; });
  MEvent::Subscribe<DiceRolled>(&b, [](const DiceRolled& e) {
    if (e.value == 1) MEvent::Trigger(DiceRolled(0));  // a nested delivery needs a second buffer
  });
  // Warm-up: lets the buffers of both the outer and the nested delivery grow before counting
  // starts.
  MEvent::Trigger(DiceRolled(1));

  std::size_t allocations = 0;
  {
    testing_support::AllocationScope scope;
    for (int i = 0; i < 100; ++i) MEvent::Trigger(DiceRolled(1));
    // Read inside the scope; the expectations run outside it, so their own allocations are not
    // counted.
    allocations = scope.Count();
  }
  EXPECT_EQ(allocations, 0u);
  // 101 triggers with ten callbacks adding 1 each; the nested events add 0.
  EXPECT_EQ(sum, 1010);
}

TEST_F(MEventTest, ClearWithTagDropsTheListsOfThatTagOnly) {
  OnDice(&a, "dice");
  On<KioskBought>(&a, "kiosk");
  On<InteriorOpened>(&a, "interior");

  MEvent::ClearWithTag(1);
  MEvent::Trigger(DiceRolled(1));
  MEvent::Trigger(KioskBought());
  MEvent::Trigger(InteriorOpened());
  EXPECT_THAT(log, ElementsAre("interior"));

  OnDice(&a, "again");
  MEvent::Trigger(DiceRolled(2));
  EXPECT_THAT(log, ElementsAre("interior", "again2"));
}

// A class that cannot be made without arguments fails the call; the classes before it stay dropped, the
// ones after it stay registered. Its list counts even when it is empty.
template <typename Unmakeable>
void ExpectClearWithTagFailsOn(std::vector<std::string>& log, const std::string& typeName) {
  int listener = 0;
  MEvent::Subscribe<DiceRolled>(&listener, [&log](const DiceRolled&) { log.push_back("dice"); });
  MEvent::Subscribe<Unmakeable>(&listener, [](const Unmakeable&) {});
  MEvent::Unsubscribe<Unmakeable>(&listener);
  MEvent::Subscribe<KioskBought>(&listener, [&log](const KioskBought&) { log.push_back("kiosk"); });

  try {
    MEvent::ClearWithTag(1);
    ADD_FAILURE() << "ClearWithTag did not fail on " << typeName;
  } catch (const engine::InvalidOperation& e) {
    EXPECT_THAT(e.what(), HasSubstr(typeName));
  }
  // Lists go in the order of first subscription: dice is dropped before the failure, kiosk is
  // never reached.
  MEvent::Trigger(DiceRolled(1));
  MEvent::Trigger(KioskBought());
  EXPECT_THAT(log, ElementsAre("kiosk")) << typeName;
}

TEST_F(MEventTest, ClearWithTagFailsOnAClassItCannotCreate) {
  ExpectClearWithTagFailsOn<PlayEvent>(log, "PlayEvent");
  // The failed call left lists behind; they would change the registration order for the second
  // run, and the old kiosk callback would still write to the log.
  MEvent::ClearAll();
  log.clear();
  ExpectClearWithTagFailsOn<NeedsArgument>(log, "NeedsArgument");
}

TEST_F(MEventTest, ClearAllLeavesTheBusEmptyButUsable) {
  OnDice(&a, "dice");
  On<InteriorOpened>(&a, "interior");

  MEvent::ClearAll();
  MEvent::Trigger(DiceRolled(1));
  MEvent::Trigger(InteriorOpened());
  EXPECT_THAT(log, IsEmpty());

  OnDice(&a, "new");
  MEvent::Trigger(DiceRolled(3));
  EXPECT_THAT(log, ElementsAre("new3"));
}

}  // namespace m_event_tests
