/*
 * Checks four ways of reusing scene objects, which differ mainly in the order idle instances come
 * back. The global pool and the per-template queues work first in, first out, while the two pools
 * bound to a single template work last in, first out. The fixtures share a base that starts a
 * harness, keeps templates under an inactive holder and offers an active parent for live
 * instances. Tests compare pointers, parents and active flags to tell reuse from creation, and
 * step frames by hand where creation is spread over time.
 */
#include "core/Pool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ComponentPool.h"
#include "core/ObjectPool.h"
#include "core/SimplePool.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneWorld.h"
#include "engine/scene/Transform.h"
#include "tests/support/Harness.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;
using ::testing::ElementsAre;

// Counts the hook calls and then forwards to the base, so that the base's own handling is kept.
// The class name is part of the expectations: it shows up in the pool parent's name and in the
// error text.
class WorldPopup : public PoolObject {
 public:
  int pops = 0;
  int pushes = 0;
  void OnPop() override {
    ++pops;
    PoolObject::OnPop();
  }
  void OnPush() override {
    ++pushes;
    PoolObject::OnPush();
  }
};

class Card : public engine::Component {};

class PoolTestBase : public ::testing::Test {
 protected:
  // Templates live inactive under one holder, as build data would.
  template <typename T>
  T& MakeTemplate(const std::string& name, bool active = true) {
    GameObject& go = GameObject::Create(name, &holder);
    // This is the template's own flag. The inactive holder keeps the template out of play either
    // way, but a clone takes over the flag and shows it once it sits under an active parent.
    go.SetActive(active);
    return go.AddComponent<T>();
  }

  // Must stay the first member: members are built in declaration order, and the two transforms
  // below create game objects that need the running harness.
  testing_support::Harness harness;
  // The reference has to be bound at initialisation, so the lambda creates and deactivates the
  // object in one expression.
  Transform& holder = []() -> Transform& {
    GameObject& go = GameObject::Create("templates");
    go.SetActive(false);
    return go.transform();
  }();
  Transform& parent = GameObject::Create("view").transform();
};

class PoolTest : public PoolTestBase {
 protected:
  // Puts the template straight into the list, so it has to run before Init for the spawn count to
  // take effect. Get later finds the template by its class and this subtype.
  WorldPopup& AddTemplate(const std::string& subtype, int initialSpawnCount) {
    auto& tmpl = MakeTemplate<WorldPopup>("popup_" + subtype);
    tmpl.poolObjectSubtype = subtype;
    tmpl.initialSpawnCount = initialSpawnCount;
    pool.templates.emplace_back(tmpl);
    return tmpl;
  }

  // Destroyed before the base fixture's members, so the harness outlives the pool.
  Pool pool;
};

TEST_F(PoolTest, InitPreCreatesIdleInstancesUnderTheClassParentThatSurvivesSceneLoads) {
  AddTemplate("popup_vovurido", 2);
  AddTemplate("none_ahead", 0);
  // An empty entry in the list must not stop Init or add an instance.
  pool.templates.emplace_back(nullptr);
  pool.Init();

  // Init also makes this pool the global one, which the static Get calls in the other tests rely
  // on.
  ASSERT_EQ(Pool::Instance(), &pool);
  GameObject* root = GameObject::Find("Pools");
  ASSERT_NE(root, nullptr);
  // Lying in the persistent scene is what keeps the root alive when another scene is loaded.
  EXPECT_EQ(engine::SceneWorld::Current().PersistentScene()->handle, root->scene().handle());
  Transform* classParent = root->transform().Find("WorldPopupPool");
  ASSERT_NE(classParent, nullptr);
  // The parent is shared by all subtypes of the class: 2 instances from the first template and 0
  // from the second.
  ASSERT_EQ(classParent->childCount(), 2);
  for (Transform* idle : classParent->children()) {
    EXPECT_FALSE(idle->gameObject().activeSelf());
    // Pre-created instances go through the push hook once, so a counter in OnPush is already 1
    // before first use.
    EXPECT_EQ(idle->gameObject().GetComponent<WorldPopup>()->pushes, 1);
  }
}

TEST_F(PoolTest, HandsOutPushedInstancesFirstInFirstOutWithTheTemplatesLocalPose) {
  WorldPopup& tmpl = AddTemplate("coin", 0);
  tmpl.transform().SetLocalPosition(Vector3(1, 2, 3));
  tmpl.transform().SetLocalScale(Vector3(2, 2, 2));
  pool.Init();

  // The spawn count is 0, so both instances are made on demand.
  WorldPopup* a = Pool::Get<WorldPopup>("coin", &parent);
  WorldPopup* b = Pool::Get<WorldPopup>("coin", &parent);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->transform().parent(), &parent);
  EXPECT_TRUE(a->gameObject().activeInHierarchy());
  EXPECT_EQ(a->transform().localPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(a->transform().localScale(), Vector3(2, 2, 2));

  // Moved away from the template's position before the push, so that the later position check can
  // tell a reset from an untouched pose.
  a->transform().SetLocalPosition(Vector3(9, 9, 9));
  a->Push();
  b->Push();
  EXPECT_FALSE(a->gameObject().activeSelf());
  EXPECT_EQ(a->transform().parent()->name(), "WorldPopupPool");

  // The instance pushed first comes back first; a last-in, first-out pool would give b here.
  EXPECT_EQ(Pool::Get<WorldPopup>("coin", &parent), a);
  WorldPopup* second = Pool::Get<WorldPopup>("coin");
  EXPECT_EQ(second, b);
  EXPECT_EQ(second->transform().parent()->name(), "WorldPopupPool") << "no parent: the class's pool parent";
  EXPECT_EQ(a->transform().localPosition(), Vector3(1, 2, 3)) << "placement is reset from the template";
  // The pop hook runs for a freshly made instance as well as for a reused one, which makes two.
  EXPECT_EQ(a->pops, 2);
}

// A template a scene brings after the start is made ahead of use at once; before Init it waits for Init; a
// second listing changes nothing.
TEST_F(PoolTest, ATemplateAddedLaterIsPrewarmedOnceAndThenHandedOut) {
  auto& early = MakeTemplate<WorldPopup>("early");
  early.poolObjectSubtype = "early";
  early.initialSpawnCount = 1;
  // Before Init this only lists the template; the single instance is made by the Init call below.
  pool.AddTemplate(early);
  EXPECT_EQ(GameObject::Find("Pools"), nullptr) << "nothing is made before Init";
  pool.Init();
  auto& late = MakeTemplate<WorldPopup>("late");
  late.poolObjectSubtype = "late";
  late.initialSpawnCount = 2;
  pool.AddTemplate(late);
  pool.AddTemplate(late);
  pool.AddTemplate(early);
  // Three further calls add one entry, because a template that is already listed is not added
  // again.
  EXPECT_EQ(pool.templates.size(), 2u);
  Transform* classParent = GameObject::Find("Pools")->transform().Find("WorldPopupPool");
  ASSERT_NE(classParent, nullptr);
  EXPECT_EQ(classParent->childCount(), 3) << "one early and two late instances";

  WorldPopup* first = Pool::Get<WorldPopup>("late", &parent);
  WorldPopup* second = Pool::Get<WorldPopup>("late", &parent);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->pushes, 1) << "handed out from the prewarmed ones";
  EXPECT_EQ(second->pushes, 1);
  // Three instances minus the two handed out leaves the early one, so Get created nothing new.
  EXPECT_EQ(classParent->childCount(), 1);
}

TEST_F(PoolTest, AMissingTemplateIsLoggedAndAnswersNull) {
  AddTemplate("coin", 0);
  pool.Init();
  engine::LogCapture log;
  EXPECT_EQ(Pool::Get<WorldPopup>("gem"), nullptr);
  // The lookup uses class and subtype together, and a call without a subtype is logged with both
  // parts too.
  EXPECT_EQ(Pool::Get<MPoolObject>(), nullptr);
  EXPECT_THAT(log.Lines(engine::LogType::Error),
              ElementsAre("[Pool] No pool template found for 'WorldPopup':'gem'",
                          "[Pool] No pool template found for 'MPoolObject':''"));
}

TEST_F(PoolTest, PushesThatThePoolCannotTakeAreIgnored) {
  auto& effect = MakeTemplate<MPoolObject>("effect");
  // Cloned outside the pool, so the pool knows neither the instance nor a parent for its class.
  auto& stray = engine::Instantiate(effect, &parent);
  stray.gameObject().SetActive(true);

  stray.Push();  // no global pool yet
  pool.Init();
  pool.Push(&stray);  // a class the pool never made a parent for
  pool.Push(nullptr);
  // Checked once after the three pushes, as a push that took effect would have moved or hidden the
  // object.
  EXPECT_EQ(stray.transform().parent(), &parent);
  EXPECT_TRUE(stray.gameObject().activeSelf());
}

// Prewarms its pool from Update on a chosen frame, where the frame's post-late-update pass is still ahead.
class PrewarmFromUpdate : public engine::Component {
 public:
  ComponentPool<Card>* pool = nullptr;
  // No frame has this number, so nothing starts until a test sets it.
  int onFrame = -1;
  engine::Task<> task;

 protected:
  void Update() override {
    // The exact match starts the prewarm on a single frame. The task is kept so that the test can
    // look at its outcome.
    if (engine::Time::frameCount() == onFrame) task = pool->PrewarmAsync(10);
  }
};

class ComponentPoolTest : public PoolTestBase {
 protected:
  Card& tmpl = MakeTemplate<Card>("card");
};

TEST_F(ComponentPoolTest, KeepsIdleInstancesInAHiddenStorageAndHandsOutTheLastReturnedFirst) {
  ComponentPool<Card> pool(tmpl, parent);
  // Idle instances sit under an inactive child of the parent, named after the component class.
  Transform* storage = parent.Find("_PoolStorage_Card");
  ASSERT_NE(storage, nullptr);
  EXPECT_FALSE(storage->gameObject().activeSelf());

  Card* a = pool.Get();
  Card* b = pool.Get();
  EXPECT_EQ(a->transform().parent(), &parent);
  EXPECT_TRUE(a->gameObject().activeInHierarchy()) << "the clone keeps the active template's state";
  pool.Return(a);
  pool.Return(b);
  pool.Return(static_cast<Card*>(nullptr));
  // The null return is ignored, so the count is 2 and not 3.
  EXPECT_EQ(pool.AvailableCount(), 2);
  EXPECT_EQ(a->transform().parent(), storage);
  EXPECT_FALSE(a->gameObject().activeSelf());

  // The idle instances form a stack: b went in last and comes out first.
  EXPECT_EQ(pool.Get(), b);
  EXPECT_EQ(pool.Get(), a);
  EXPECT_EQ(a->transform().parent(), &parent);
  EXPECT_TRUE(a->gameObject().activeSelf());
}

TEST_F(ComponentPoolTest, PrewarmCreatesOnlyWhatIsMissingAtMostOneBatchPerFrame) {
  struct Case {
    int idleBefore;
    std::vector<int> availablePerFrame;
  };
  // The first value is right after the call, then one per frame.
  const std::vector<Case> cases = {
      {4, {8, 10, 10}},
      {12, {12}},
      {0, {4, 8, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.idleBefore);
    ComponentPool<Card> pool(tmpl, parent);
    std::vector<Ref<Card>> made;
    // Taking and returning instances is how the test gets its idle ones without a frame passing.
    pool.RequireCount(c.idleBefore, made);
    pool.ReturnAll(made);

    // The first batch of up to four runs inside the call. From 4 idle, six are missing: four are
    // made at once, giving 8, and two on the next frame, giving 10. With 12 idle nothing is made,
    // and the surplus stays.
    auto task = pool.PrewarmAsync(10);
    std::vector<int> seen{pool.AvailableCount()};
    // The limit of 10 samples keeps a task that does not finish from hanging the test.
    while (!task.IsCompleted() && seen.size() < 10) {
      harness.RunFrames(1);
      seen.push_back(pool.AvailableCount());
    }
    EXPECT_TRUE(task.IsSucceeded());
    std::vector<int> expected = c.availablePerFrame;
    // The task may complete with its last batch or a frame later, so the expected list is cut or
    // padded to the observed length. The size check below still rejects a run that takes too long.
    expected.resize(seen.size(), expected.back());
    EXPECT_EQ(seen, expected);
    ASSERT_LE(seen.size(), c.availablePerFrame.size());
  }
}

TEST_F(ComponentPoolTest, ABatchStartedInUpdateWaitsForTheNextFrameNotTheRestOfThisOne) {
  ComponentPool<Card> pool(tmpl, parent);
  auto& starter = GameObject::Create("starter").AddComponent<PrewarmFromUpdate>();
  starter.pool = &pool;
  // Puts the start inside the second of the two frames run next, leaving just the rest of that
  // frame before the first check.
  starter.onFrame = engine::Time::frameCount() + 2;
  harness.RunFrames(2);
  // A value of 8 here would mean that the second batch had resumed later in the starting frame.
  EXPECT_EQ(pool.AvailableCount(), 4);
  harness.RunFrames(1);
  EXPECT_EQ(pool.AvailableCount(), 8);
  harness.RunFrames(1);
  EXPECT_EQ(pool.AvailableCount(), 10);
  EXPECT_TRUE(starter.task.IsSucceeded());
}

TEST_F(ComponentPoolTest, EnsureCapacityUsesIdleInstancesAtOnceAndSpreadsNewOnesOverFrames) {
  ComponentPool<Card> pool(tmpl, parent);
  std::vector<Ref<Card>> list;
  // The task goes on filling this list in later frames, so the list must outlive it. Ten instances
  // arrive as 4, 4 and 2.
  auto task = pool.EnsureCapacityAsync(10, list);
  EXPECT_EQ(list.size(), 4u);
  harness.RunFrames(1);
  EXPECT_EQ(list.size(), 8u);
  EXPECT_FALSE(task.IsCompleted());
  harness.RunFrames(1);
  EXPECT_EQ(list.size(), 10u);
  EXPECT_TRUE(task.IsSucceeded());

  // Shrinking returns from the end; growing again takes those idle ones without waiting.
  const std::vector<Ref<Card>> before = list;
  // Shrinking needs no new instances, so the task is already complete on return, with 10 - 3 = 7
  // idle.
  auto shrink = pool.EnsureCapacityAsync(3, list);
  EXPECT_TRUE(shrink.IsSucceeded());
  EXPECT_EQ(pool.AvailableCount(), 7);
  EXPECT_FALSE(before.back()->gameObject().activeSelf());
  auto grow = pool.EnsureCapacityAsync(10, list);
  EXPECT_TRUE(grow.IsSucceeded());
  // Returned from the end (10th first) and taken back last in, first out: the same order again.
  EXPECT_EQ(list, before);
}

TEST_F(ComponentPoolTest, RequireCountResizesAtOnce) {
  ComponentPool<Card> pool(tmpl, parent);
  std::vector<Ref<Card>> list;
  pool.RequireCount(6, list);
  EXPECT_EQ(list.size(), 6u);
  // Kept aside because the shrink below drops it from the list.
  const Ref<Card> third = list[2];
  // Returns the sixth, fifth, fourth and third in that order, which leaves 4 idle.
  pool.RequireCount(2, list);
  EXPECT_EQ(list.size(), 2u);
  EXPECT_EQ(pool.AvailableCount(), 4);
  EXPECT_FALSE(third->gameObject().activeSelf());
  pool.RequireCount(3, list);
  EXPECT_EQ(list[2], third) << "the surplus went back from the end, so the third was returned last";
}

TEST_F(ComponentPoolTest, FrameSpreadWorkEndsWithThePoolOrItsTemplate) {
  std::unique_ptr<ComponentPool<Card>> pool = std::make_unique<ComponentPool<Card>>(tmpl, parent, 25, 4);
  auto task = pool->PrewarmAsync();
  // Destroys the pool while its prewarm still has frames to go. The task must end without it;
  // completion is enough here, as the work was cut short.
  pool.reset();
  harness.RunFrames(10);
  EXPECT_TRUE(task.IsCompleted());

  ComponentPool<Card> second(tmpl, parent, 25, 4);
  second.Prewarm();
  EXPECT_EQ(second.AvailableCount(), 4);
  // Removed immediately, so the template is already gone when the next batch would be due, and the
  // count stays at the first four.
  engine::Object::DestroyImmediate(&tmpl.gameObject());
  harness.RunFrames(3);
  EXPECT_EQ(second.AvailableCount(), 4);
}

class ObjectPoolTest : public PoolTestBase {};

TEST_F(ObjectPoolTest, ShrinksFromTheEndAndRegrowsWithTheLastDeactivatedFirst) {
  Card& tmpl = MakeTemplate<Card>("reward", false);
  ObjectPool<Card> pool(tmpl, parent);
  pool.EnsureCount(3);
  ASSERT_EQ(pool.Active().size(), 3u);
  // Copies of the handles, because Active() changes with each resize.
  const auto a = pool.Active()[0], b = pool.Active()[1], c = pool.Active()[2];
  EXPECT_EQ(a->transform().parent(), &parent);
  EXPECT_FALSE(a->gameObject().activeSelf()) << "a new clone keeps the template's inactive state";

  // New clones of this template start inactive. Switching them on makes the later inactive checks
  // show the pool's doing.
  for (const auto& item : pool.Active()) item->gameObject().SetActive(true);
  pool.EnsureCount(1);
  EXPECT_THAT(pool.Active(), ElementsAre(a));
  EXPECT_FALSE(c->gameObject().activeSelf());

  pool.EnsureCount(0);
  pool.EnsureCount(2);
  EXPECT_THAT(pool.Active(), ElementsAre(a, b)) << "deactivated c, b, a: a and b come back";
  // A reused item is switched on by the pool, unlike a new clone, which keeps the template's
  // state.
  EXPECT_TRUE(a->gameObject().activeSelf());
  EXPECT_TRUE(b->gameObject().activeSelf());
  EXPECT_FALSE(c->gameObject().activeSelf());

  pool.DeactivateAll();
  EXPECT_TRUE(pool.Active().empty());
  EXPECT_FALSE(a->gameObject().activeSelf());
  pool.EnsureCount(1);
  EXPECT_THAT(pool.Active(), ElementsAre(b)) << "DeactivateAll goes in list order, so b is the last idle";
}

class SimplePoolTest : public PoolTestBase {};

TEST_F(SimplePoolTest, OneFirstInFirstOutQueuePerTemplate) {
  Card& tile = MakeTemplate<Card>("tile");
  Card& perk = MakeTemplate<Card>("perk");
  Transform& idle = GameObject::Create("idle").transform();
  Misc::SimplePool<Card> pool(&idle);
  pool.Prepare(tile, 2);
  ASSERT_EQ(idle.childCount(), 2);
  // Children are in creation order, so the first child is also the front of the queue.
  Card* first = idle.GetChild(0).gameObject().GetComponent<Card>();
  Card* second = idle.GetChild(1).gameObject().GetComponent<Card>();
  EXPECT_FALSE(first->gameObject().activeSelf());

  EXPECT_EQ(pool.Get(tile), first);
  EXPECT_TRUE(first->gameObject().activeSelf());
  EXPECT_EQ(first->transform().parent(), &idle) << "Get does not reparent";
  // The tile queue still holds an idle instance at this point, so a shared queue would hand that
  // one out.
  Card* newPerk = pool.Get(perk);
  EXPECT_NE(newPerk, second) << "each template has its own queue";
  EXPECT_EQ(newPerk->name(), "perk(Clone)");

  // Moved elsewhere so that the check below shows Return bringing it back under the idle parent.
  first->transform().SetParent(&parent);
  // Return gets no template: the pool remembers which one each instance came from.
  pool.Return(first);
  EXPECT_EQ(first->transform().parent(), &idle);
  EXPECT_FALSE(first->gameObject().activeSelf());
  // The second tile was already waiting when the first was returned, so it is ahead in the queue.
  EXPECT_EQ(pool.Get(tile), second);
  EXPECT_EQ(pool.Get(tile), first);
}

TEST_F(SimplePoolTest, ClearDestroysIdleInstancesAndForgetsThoseInUse) {
  Card& tile = MakeTemplate<Card>("tile");
  Misc::SimplePool<Card> pool;
  pool.Prepare(tile, 2);
  Card* inUse = pool.Get(tile);
  // Held as a Ref because it turns false once its object is destroyed, which the check after Clear
  // needs.
  const Ref<Card> stillIdle(pool.Get(tile));
  pool.Return(stillIdle.get());
  pool.Clear();
  // Gives a deferred destroy the frame it needs before the check.
  harness.RunFrames(1);
  EXPECT_FALSE(stillIdle);
  ASSERT_TRUE(inUse->IsAlive());

  engine::LogCapture log;
  // Clear dropped the link from this instance to its template, so the return is logged and the
  // object stays as it was.
  pool.Return(inUse);
  EXPECT_THAT(log.Lines(engine::LogType::Error),
              ElementsAre("[SimplePool] No template found for tile(Clone)"));
  EXPECT_TRUE(inUse->gameObject().activeSelf());
}

}  // namespace
