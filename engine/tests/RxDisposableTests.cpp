/*
 * Checks the handles that end subscriptions: single actions, a slot that is filled later, and
 * groups. The shared rule is that disposing is idempotent, and that whatever reaches an already
 * disposed holder is disposed on arrival. DisposeLog makes handles that write their name when
 * disposed, so the tests can check both the order and the number of disposals.
 */
#include "engine/rx/Disposable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace rx_disposable_tests {

using engine::rx::CompositeDisposable;
using engine::rx::CreateDisposable;
using engine::rx::Disposable;
using engine::rx::SingleAssignmentDisposable;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Handles that write their name to a shared log when disposed.
struct DisposeLog {
  std::vector<std::string> lines;
  // The action captures this, so the DisposeLog must outlive the handles. The tests declare it
  // ahead of the groups, which dispose what they hold when they are destroyed.
  Disposable Make(const std::string& name) {
    return CreateDisposable([this, name] { lines.push_back(name); });
  }
};

TEST(RxDisposable, CreatedHandleRunsItsActionOnce) {
  int calls = 0;
  Disposable handle;
  // Declared first and assigned afterwards so that the action can reach its own handle. The nested
  // Dispose must neither recurse nor count as a second run.
  handle = CreateDisposable([&] {
    ++calls;
    handle->Dispose();  // from inside its own action
  });
  handle->Dispose();
  handle->Dispose();
  EXPECT_EQ(calls, 1);
}

TEST(RxDisposable, SingleAssignmentDisposedEarlyDisposesTheHandleOnArrival) {
  DisposeLog log;
  SingleAssignmentDisposable early;
  early.Dispose();
  // The slot was disposed while empty and remembers it, so this handle is disposed inside Set.
  early.Set(log.Make("early"));

  SingleAssignmentDisposable normal;
  normal.Set(log.Make("normal"));
  EXPECT_THAT(log.lines, ElementsAre("early"));
  normal.Dispose();
  normal.Dispose();
  EXPECT_THAT(log.lines, ElementsAre("early", "normal"));
}

TEST(RxCompositeDisposable, DisposeDisposesEveryItemOnceAndLaterAddsAtOnce) {
  DisposeLog log;
  CompositeDisposable group;
  group.Add(log.Make("a"));
  group.Add(log.Make("b"));
  EXPECT_EQ(group.Count(), 2u);

  group.Dispose();
  group.Dispose();
  EXPECT_THAT(log.lines, ElementsAre("a", "b"));
  EXPECT_TRUE(group.IsDisposed());

  // A disposed group does not store the item: it is disposed within Add and Count stays 0.
  group.Add(log.Make("late"));
  EXPECT_THAT(log.lines, ElementsAre("a", "b", "late"));
  EXPECT_EQ(group.Count(), 0u);
}

TEST(RxCompositeDisposable, ClearDisposesTheItemsAndTheGroupStaysUsable) {
  DisposeLog log;
  CompositeDisposable group;
  group.Add(log.Make("a"));
  group.Clear();
  group.Add(log.Make("b"));

  EXPECT_THAT(log.lines, ElementsAre("a"));
  EXPECT_FALSE(group.IsDisposed());
  EXPECT_EQ(group.Count(), 1u);
}

TEST(RxCompositeDisposable, RemoveDisposesOnlyThatItem) {
  DisposeLog log;
  CompositeDisposable group;
  auto a = log.Make("a");
  group.Add(a);
  group.Add(log.Make("b"));

  EXPECT_TRUE(group.Remove(a));
  EXPECT_FALSE(group.Remove(a));
  // An item the group does not hold is refused and not disposed. The log stays at "a" although
  // this temporary handle is then dropped, so letting a handle go does not run its action.
  EXPECT_FALSE(group.Remove(log.Make("stranger")));
  EXPECT_THAT(log.lines, ElementsAre("a"));
  EXPECT_EQ(group.Count(), 1u);
}

TEST(RxCompositeDisposable, ItemsAddedWhileTheGroupDisposes) {
  // Clearing keeps what an item adds meanwhile; disposing disposes it too.
  DisposeLog log;
  CompositeDisposable cleared;
  cleared.Add(CreateDisposable([&] { cleared.Add(log.Make("added in clear")); }));
  cleared.Clear();
  EXPECT_THAT(log.lines, IsEmpty());
  EXPECT_EQ(cleared.Count(), 1u);

  CompositeDisposable disposed;
  disposed.Add(CreateDisposable([&] { disposed.Add(log.Make("added in dispose")); }));
  disposed.Dispose();
  // The cleared group still holds its new item here and disposes it only at the end of the scope,
  // so the log has just this one line.
  EXPECT_THAT(log.lines, ElementsAre("added in dispose"));
}

TEST(RxCompositeDisposable, FailingItemDoesNotKeepTheOthersAlive) {
  DisposeLog log;
  CompositeDisposable group;
  group.Add(log.Make("a"));
  group.Add(CreateDisposable([] { throw std::runtime_error("first"); }));
  group.Add(CreateDisposable([] { throw std::logic_error("second"); }));
  group.Add(log.Make("d"));

  // Disposal carries on past both failures, as "d" shows, and then throws the first one. The later
  // std::logic_error is not what the caller sees.
  EXPECT_THROW(group.Dispose(), std::runtime_error);
  EXPECT_THAT(log.lines, ElementsAre("a", "d"));
}

TEST(RxCompositeDisposable, DestroyingTheGroupDisposesItsItems) {
  DisposeLog log;
  {
    CompositeDisposable group;
    group.Add(log.Make("a"));
  }
  EXPECT_THAT(log.lines, ElementsAre("a"));
}

}  // namespace rx_disposable_tests
