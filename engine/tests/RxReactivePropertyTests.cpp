/*
 * Checks ReactiveProperty, a stored value that can also be subscribed to. A new subscriber is
 * called with the current value inside Subscribe and later with each change, so operators and
 * exceptions have to work before Subscribe has returned. The tests also cover the end of a
 * property, by Dispose and by destruction.
 */
#include "engine/rx/ReactiveProperty.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace rx_reactive_property_tests {

using engine::rx::ReactiveProperty;
using engine::rx::ReadOnlyReactiveProperty;
using ::testing::ElementsAre;

TEST(RxReactiveProperty, SubscriberGetsTheCurrentValueThenEveryChange) {
  ReactiveProperty<int> property(5);
  std::vector<int> seen;
  property.Subscribe([&](int v) { seen.push_back(v); });

  property.SetValue(6);
  property.SetValue(6);  // equal: no notification
  property.SetValueAndForceNotify(6);
  property.SetValue(7);

  // The 5 comes from subscribing, the first 6 from the change and the second 6 from the forced
  // notification. The plain repeat adds nothing.
  EXPECT_THAT(seen, ElementsAre(5, 6, 6, 7));
  EXPECT_EQ(property.Value(), 7);
}

TEST(RxReactiveProperty, ReadOnlyViewFollowsTheOwnersValue) {
  ReactiveProperty<std::string> property;
  // A reference to the same property, not a snapshot, so later changes show through it.
  const ReadOnlyReactiveProperty<std::string>& view = property;
  std::vector<std::string> seen;
  view.Subscribe([&](const std::string& v) { seen.push_back(v); });

  property.SetValue("a");

  EXPECT_EQ(view.Value(), "a");
  // The empty string is the default value, delivered on subscribing.
  EXPECT_THAT(seen, ElementsAre("", "a"));
}

TEST(RxReactiveProperty, OperatorsSeeTheCurrentValueDuringSubscribe) {
  ReactiveProperty<int> property(3);
  std::vector<std::string> log;
  property.Select([](int v) { return v * 10; })
      .First()
      .Subscribe([&](int v) { log.push_back(std::to_string(v)); }, [&] { log.push_back("done"); });

  // First finished inside Subscribe; its subscription to the property is gone too.
  EXPECT_THAT(log, ElementsAre("30", "done"));
  EXPECT_FALSE(property.HasObservers());

  property.Where([](int v) { return v > 3; }).Subscribe([&](int v) {
    log.push_back("big" + std::to_string(v));
  });
  // On subscribing the current value is 3, which fails the filter, and so does 2. Only 4 gets
  // through.
  property.SetValue(2);
  property.SetValue(4);
  EXPECT_THAT(log, ElementsAre("30", "done", "big4"));
}

TEST(RxReactiveProperty, SubscriberThrowingOnTheCurrentValueIsNotKept) {
  ReactiveProperty<int> property(1);
  int calls = 0;
  EXPECT_THROW(property.Subscribe([&](int) {
    ++calls;
    throw std::runtime_error("boom");
  }),
               std::runtime_error);
  // The exception left Subscribe, so the caller has no handle to dispose. The property must drop
  // the observer itself, or SetValue below would call it again.
  EXPECT_FALSE(property.HasObservers());
  property.SetValue(2);
  EXPECT_EQ(calls, 1);
}

TEST(RxReactiveProperty, DisposeCompletesSubscribersAndLaterOnesGetOnlyCompletion) {
  ReactiveProperty<int> property(1);
  std::vector<std::string> log;
  property.Subscribe([&](int v) { log.push_back(std::to_string(v)); }, [&] { log.push_back("done"); });

  property.Dispose();
  // After Dispose the value can still be stored and read, but nobody is notified. A late
  // subscriber gets the completion without the current value.
  property.SetValue(2);
  property.Subscribe([&](int v) { log.push_back("late" + std::to_string(v)); },
                     [&] { log.push_back("late done"); });

  EXPECT_THAT(log, ElementsAre("1", "done", "late done"));
  EXPECT_EQ(property.Value(), 2);
}

TEST(RxReactiveProperty, DestroyingThePropertyReleasesItsSubscribers) {
  auto probe = std::make_shared<int>(0);
  {
    ReactiveProperty<int> property;
    property.Subscribe([probe](int) {});
    // One reference is the test's own and the other is the copy inside the stored callback, so a
    // count of 1 after the block means the callback was released.
    EXPECT_EQ(probe.use_count(), 2);
  }
  EXPECT_EQ(probe.use_count(), 1);
}

}  // namespace rx_reactive_property_tests
