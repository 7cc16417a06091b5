/*
 * Fixes when ReactiveProperty and ReactiveList call their subscribers, in what order and with
 * which arguments. Property handlers receive the old and the new value, while list handlers
 * receive an event that describes the change. Recorders collect these calls so that a test can
 * compare the whole sequence and notice an extra, missing or reordered one. The last test covers
 * the JSON form, which carries the value or the items but no subscribers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/ReactiveList.h"
#include "core/ReactiveProperty.h"
#include "engine/math/Vector2.h"
#include "engine/serialization/JsonSerializer.h"

namespace reactive_tests {

using engine::Vector2;

template <typename T>
struct Recorder {
  std::vector<std::pair<T, T>> calls;
  auto Callback() {
    // The lambda keeps a pointer to this recorder, so the recorder must stay in place for as long
    // as the property can still call it.
    return [this](const T& oldValue, const T& newValue) { calls.emplace_back(oldValue, newValue); };
  }
};

// Starting from 1, setting 1 is silent, 2 reports {1, 2}, the second 2 is silent, and 5 reports
// {2, 5}.
TEST(ReactivePropertyTest, NotifiesOnlyRealChangesWithOldAndNew) {
  ReactiveProperty<int> p(1);
  Recorder<int> r;
  p.Subscribe(r.Callback());
  p.SetValue(1);
  p.SetValue(2);
  p.SetValue(2);
  p.SetValue(5);
  EXPECT_EQ(r.calls, (std::vector<std::pair<int, int>>{{1, 2}, {2, 5}}));
  EXPECT_EQ(p.Value(), 5);
}

// The forced form skips the equality check, so "a" over "a" is reported. A real change still gives
// one call, not one for the change and another for the force.
TEST(ReactivePropertyTest, ForceNotifyAlwaysRaisesOnce) {
  ReactiveProperty<std::string> p("a");
  Recorder<std::string> r;
  p.Subscribe(r.Callback());
  p.SetValueForceNotify("a");
  p.SetValueForceNotify("b");
  EXPECT_EQ(r.calls, (std::vector<std::pair<std::string, std::string>>{{"a", "a"}, {"a", "b"}}));
}

TEST(ReactivePropertyTest, VectorsCompareExactly) {
  ReactiveProperty<Vector2> p(Vector2(1.0f, 0.0f));
  int changes = 0;
  p.Subscribe([&](const Vector2&, const Vector2&) { ++changes; });
  p.SetValue(Vector2(1.0f, 0.0f));
  EXPECT_EQ(changes, 0);
  // The smallest float step counts, although the engine's vector == would call these equal.
  p.SetValue(Vector2(std::nextafter(1.0f, 2.0f), 0.0f));
  EXPECT_EQ(changes, 1);
  // NaN is unequal even to itself, so storing the same NaN twice counts as two changes and takes
  // the total from 1 to 3.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  p.SetValue(Vector2(nan, 0.0f));
  p.SetValue(Vector2(nan, 0.0f));
  EXPECT_EQ(changes, 3);
}

TEST(ReactivePropertyTest, ImmediateCallReachesOnlyTheNewSubscriber) {
  ReactiveProperty<int> p(7);
  Recorder<int> existing, added;
  p.Subscribe(existing.Callback());
  // The immediate call passes the current value as both old and new, because nothing has changed.
  p.Subscribe(added.Callback(), true);
  EXPECT_TRUE(existing.calls.empty());
  EXPECT_EQ(added.calls, (std::vector<std::pair<int, int>>{{7, 7}}));
  // An empty handler is not registered: the token is 0 and no immediate call is attempted.
  EXPECT_EQ(p.Subscribe(nullptr, true), 0u);
}

struct Listener {
  void OnChanged(const int& oldValue, const int& newValue) { calls.emplace_back(oldValue, newValue); }
  std::vector<std::pair<int, int>> calls;
};

// Removal looks for the object and method pair and takes out one entry at a time. The call count
// goes 2, then 3 with one entry left, then stays at 3.
TEST(ReactivePropertyTest, SameMethodTwiceIsCalledTwiceAndRemovedOneAtATime) {
  ReactiveProperty<int> p(0);
  Listener l;
  p.Subscribe(&l, &Listener::OnChanged);
  p.Subscribe(&l, &Listener::OnChanged);
  p.SetValue(1);
  EXPECT_EQ(l.calls.size(), 2u);
  p.Unsubscribe(&l, &Listener::OnChanged);
  p.SetValue(2);
  EXPECT_EQ(l.calls.size(), 3u);
  p.Unsubscribe(&l, &Listener::OnChanged);
  p.SetValue(3);
  EXPECT_EQ(l.calls.size(), 3u);
}

// Setting 2 inside the first handler runs a full round for 1->2 before the outer round goes on.
// The second handler therefore hears 1->2 first and 0->1 last, so its latest arguments can be
// older than the property's value.
TEST(ReactivePropertyTest, NestedChangeRunsBeforeTheRemainingHandlers) {
  ReactiveProperty<int> p(0);
  std::vector<std::string> order;
  p.Subscribe([&](const int& o, const int& n) {
    order.push_back("first " + std::to_string(o) + "->" + std::to_string(n));
    if (n == 1) p.SetValue(2);
  });
  p.Subscribe([&](const int& o, const int& n) {
    order.push_back("second " + std::to_string(o) + "->" + std::to_string(n));
  });
  p.SetValue(1);
  EXPECT_EQ(order, (std::vector<std::string>{"first 0->1", "first 1->2", "second 1->2", "second 0->1"}));
}

using IntList = ReactiveList<int>;

struct ListRecorder {
  std::vector<std::string> events;
  auto Callback() {
    return [this](const IntList::Event& e) { events.push_back(e.ToString()); };
  }
};

TEST(ReactiveListTest, EventsCarryItemsAndIndices) {
  IntList list;
  ListRecorder r;
  list.Subscribe(r.Callback());
  list.Add(10);
  list.Add(20);
  list.Add(30);
  list.Remove(0);
  EXPECT_EQ(list[0], 20);
  // Putting 30 over 30 still raises an Update, because the list does not compare items the way
  // SetValue compares values.
  list.Set(1, 30);
  list.RemoveItem(20);
  list.Clear();
  // Clearing an already empty list raises an event too. A clear has no text of its own and prints
  // as the unknown event.
  list.Clear();
  EXPECT_EQ(r.events, (std::vector<std::string>{
                          "ReactiveList Event:Add NewItem:10 Index:0",
                          "ReactiveList Event:Add NewItem:20 Index:1",
                          "ReactiveList Event:Add NewItem:30 Index:2",
                          "ReactiveList Event:Remove OldItem:10 Index:0",
                          "ReactiveList Event:Update OldItem:30 NewItem:30 Index:1",
                          "ReactiveList Event:Remove OldItem:20 Index:0",
                          "Unknown ReactiveList Event",
                          "Unknown ReactiveList Event",
                      }));
  EXPECT_EQ(list.Count(), 0);
}

TEST(ReactiveListTest, HandlersSeeTheListAlreadyChanged) {
  ReactiveList<std::string> list;
  std::vector<int> counts;
  list.Subscribe([&](const ReactiveList<std::string>::Event& e) {
    counts.push_back(list.Count());
    EXPECT_EQ(e.type, ReactiveList<std::string>::EventType::Add);
    // Reading the list by the event's index works inside the handler only because the item is
    // stored before the event is raised.
    EXPECT_EQ(list[e.index], e.newItem);
  });
  list.Add("a");
  list.Add("b");
  EXPECT_EQ(counts, (std::vector<int>{1, 2}));
  list.Unsubscribe(0);  // no such subscription
  EXPECT_EQ(list.Find([](const std::string& s) { return s == "b"; }), "b");
  // Without a match Find returns a default value, so a caller cannot tell a miss from a stored
  // empty string.
  EXPECT_EQ(list.Find([](const std::string& s) { return s == "z"; }), "");
}

TEST(ReactiveListTest, BadIndicesFailWithoutChangeOrEvent) {
  IntList list;
  ListRecorder r;
  list.Add(1);
  // Subscribing after the Add keeps the record empty, so anything in it later would come from a
  // failing call.
  list.Subscribe(r.Callback());
  EXPECT_THROW(list.Remove(1), engine::ArgumentOutOfRange);
  EXPECT_THROW(list.Remove(-1), engine::ArgumentOutOfRange);
  // RemoveItem takes a value, not an index, and a value that is not in the list fails with the
  // same exception.
  EXPECT_THROW(list.RemoveItem(5), engine::ArgumentOutOfRange);
  EXPECT_THROW(list.Set(3, 1), engine::ArgumentOutOfRange);
  EXPECT_THROW(static_cast<void>(list[1]), engine::ArgumentOutOfRange);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_TRUE(r.events.empty());
}

TEST(ReactiveListTest, FireOnStartAndUnsubscribe) {
  IntList list;
  ListRecorder first, second;
  const auto token = list.Subscribe(first.Callback());
  list.Subscribe(second.Callback(), true);
  EXPECT_TRUE(first.events.empty());
  EXPECT_EQ(second.events, (std::vector<std::string>{"Unknown ReactiveList Event"}));
  list.Unsubscribe(token);
  list.Add(4);
  EXPECT_TRUE(first.events.empty());
  // The two events are the one fired on subscribing and the Add. The starting event went to the
  // new subscriber alone.
  EXPECT_EQ(second.events.size(), 2u);
}

TEST(ReactiveListTest, ItemsOfOtherTypesRemoveByValue) {
  ReactiveList<std::string> list;
  list.Add("x");
  list.Add("y");
  // With string items Remove can take the value itself. In a list of int the same call means an
  // index, hence the separate RemoveItem.
  list.Remove(std::string("x"));
  EXPECT_EQ(list.Items(), (std::vector<std::string>{"y"}));
}


TEST(ReactiveStoredFormTest, ValueAndItemsAreStoredWithoutSubscribers) {
  using engine::serialization::Deserialize;
  using engine::serialization::JsonSettings;
  using engine::serialization::Serialize;

  ReactiveProperty<int> offset(4);
  int calls = 0;
  offset.Subscribe([&](const int&, const int&) { ++calls; });
  EXPECT_EQ(Serialize(offset, JsonSettings::Save()), R"({"m_Value":4})");
  // Copying takes the value but leaves the subscribers behind, so changing the copy does not reach
  // the handler on the original.
  ReactiveProperty<int> copy = offset;
  copy.SetValue(5);
  EXPECT_EQ(calls, 0);

  const auto list = Deserialize<ReactiveList<std::string>>(R"({"list":["a","b"]})", JsonSettings::Save());
  ASSERT_TRUE(list);
  EXPECT_EQ(list->Items(), (std::vector<std::string>{"a", "b"}));
}

}  // namespace reactive_tests
