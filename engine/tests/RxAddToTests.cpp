/*
 * Checks that AddTo ends a subscription together with the GameObject it is bound to. By default it
 * lasts until the object is destroyed, and with Until::Disable it ends on deactivation. Running
 * sums of the emitted values show which of them arrived.
 */
#include "engine/rx/AddTo.h"

#include <gtest/gtest.h>

#include "engine/rx/Subject.h"
#include "engine/scene/GameObject.h"
#include "tests/support/Harness.h"

using engine::GameObject;
using engine::rx::AddTo;
using engine::rx::Subject;
using engine::rx::Until;

TEST(RxAddTo, SubscriptionsEndWithTheirObject) {
  testing_support::Harness h;
  Subject<int> values;
  int destroyBound = 0, disableBound = 0;
  GameObject& owner = GameObject::Create("Owner");
  AddTo(values.Subscribe([&](int v) { destroyBound += v; }), owner);
  AddTo(values.Subscribe([&](int v) { disableBound += v; }), owner, Until::Disable);

  values.OnNext(1);
  owner.SetActive(false);
  values.OnNext(2);
  EXPECT_EQ(disableBound, 1) << "deactivation ends the Until::Disable subscription";
  // The default binding ignores deactivation and gets both values: 1 + 2 = 3.
  EXPECT_EQ(destroyBound, 3);

  owner.SetActive(true);
  GameObject::Destroy(owner);
  values.OnNext(4);
  // Destroy takes effect only when a frame runs, so 4 still arrives (3 + 4 = 7) and the 8 sent
  // after the frame does not.
  EXPECT_EQ(destroyBound, 7) << "a pending destroy still reads alive";
  h.RunFrames(1);
  values.OnNext(8);
  EXPECT_EQ(destroyBound, 7);
  EXPECT_FALSE(values.HasObservers());
}

TEST(RxAddTo, AnInactiveOwnerEndsAnUntilDisableSubscriptionAtOnce) {
  testing_support::Harness h;
  Subject<int> values;
  int seen = 0;
  GameObject& hidden = GameObject::Create("Hidden");
  hidden.SetActive(false);
  AddTo(values.Subscribe([&](int v) { seen += v; }), hidden, Until::Disable);
  values.OnNext(1);
  EXPECT_EQ(seen, 0);
}
