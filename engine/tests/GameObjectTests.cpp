/*
 * Drives scene objects through whole frames and checks which component callbacks run, and in what
 * order. Small component classes append lines to a shared journal, or count, throw or switch other
 * objects. A test builds its objects, often clears the journal to drop the wake-up lines, advances
 * the harness and compares what was written. Because Destroy is deferred, its effects show only
 * after a frame has run, whereas DestroyImmediate shows them on return. The remaining tests cover
 * component look-up, references to destroyed objects, cancellation tokens and the absence of
 * allocations on repeated paths.
 */
#include "engine/scene/GameObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <cstdint>
#include <vector>

#include "engine/Exception.h"
#include "engine/LogCapture.h"
#include "engine/Player.h"
#include "engine/scene/Transform.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/Harness.h"

namespace game_object_tests {

using engine::Component;
using engine::GameObject;
using engine::Object;
using engine::Ref;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::Harness;

using Journal = std::vector<std::string>;

// Writes "<label>.<Callback>" for every callback it gets.
class Probe : public Component {
 public:
  Probe(Journal& journal, std::string label) : journal_(&journal), label_(std::move(label)) {}

  // Runs inside Update once, then clears.
  std::function<void()> onUpdate;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    // The exchange empties onUpdate before the call, so the function runs from a local that stays
    // alive for the whole call, and a hook it sets for a later Update is not wiped afterwards.
    if (auto fn = std::exchange(onUpdate, nullptr)) fn();
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
  void OnApplicationFocus(bool focused) override { Note(focused ? "Focus(true)" : "Focus(false)"); }
  void OnApplicationQuit() override { Note("Quit"); }

  void Note(const std::string& what) { journal_->push_back(label_ + "." + what); }

 private:
  Journal* journal_;
  std::string label_;
};

// Wakes before default-order components.
class EarlyProbe : public Probe {
 public:
  static constexpr int kExecutionOrder = -100;
  using Probe::Probe;
};

// Only Awake/OnEnable/Update are recorded: enough to see order without the noise.
class Waker : public Component {
 public:
  Waker(Journal& journal, std::string label) : journal_(&journal), label_(std::move(label)) {}

 protected:
  void Awake() override { journal_->push_back(label_ + ".Awake"); }
  void Update() override { journal_->push_back(label_ + ".Update"); }

 private:
  Journal* journal_;
  std::string label_;
};

// Order 50 puts it behind default-order components, whichever was created first.
class LateWaker : public Waker {
 public:
  static constexpr int kExecutionOrder = 50;
  using Waker::Waker;
};

// Not a Component, so finding it on an object means crossing from the component part to a
// different base of the same instance.
struct IGreeter {
  virtual ~IGreeter() = default;
  virtual std::string Greet() const = 0;
};

class Greeter : public Component, public IGreeter {
 public:
  std::string Greet() const override { return "hello from " + name(); }
};

class LoudGreeter : public Greeter {};

// The greeting part further from the component part than in Greeter.
struct Payload {
  virtual ~Payload() = default;
  std::int64_t words[5] = {};
};
class FarGreeter : public Component, public Payload, public IGreeter {
 public:
  std::string Greet() const override { return "far from " + name(); }
};

// Fails on every Update, not just the first, so the number of logged failures tells how many
// frames called it.
class Throwing : public Component {
 protected:
  void Update() override { throw std::runtime_error("boom"); }
};

// Leaves every frame hook to the default; its subclass updates.
class Quiet : public Component {};
class SpeaksUp : public Quiet {
 public:
  explicit SpeaksUp(Journal& journal) : journal_(&journal) {}

 protected:
  void Update() override { journal_->push_back(name() + ".Update"); }
  void LateUpdate() override { journal_->push_back(name() + ".LateUpdate"); }

 private:
  Journal* journal_;
};

// The harness member gives each test its own player, without which GameObject::Create throws.
class SceneObjects : public ::testing::Test {
 protected:
  Harness h{0.02};
  Journal journal;
};

TEST_F(SceneObjects, CallbacksFollowTheLifeOfAnObject) {
  GameObject& go = GameObject::Create("hero");
  go.AddComponent<Probe>(journal, "p");
  EXPECT_THAT(journal, ElementsAre("p.Awake", "p.OnEnable")) << "an active object wakes a component at once";

  h.RunFrames(2);
  Object::Destroy(go);
  EXPECT_TRUE(go.IsAlive()) << "destroy is deferred";
  h.RunFrames(1);

  // Three frames ran, so Update and LateUpdate appear three times and Start once. The third pair
  // comes after the Destroy request and before OnDisable.
  EXPECT_THAT(journal, ElementsAre("p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate", "p.Update",
                                   "p.LateUpdate",
                                   // the frame of the destroy still runs the object's callbacks
                                   "p.Update", "p.LateUpdate", "p.OnDisable", "p.OnDestroy"));
}

TEST_F(SceneObjects, DestroyTakesEffectAfterLateUpdateAndKeepsTheSiblingsUntilThen) {
  GameObject& parent = GameObject::Create("parent");
  GameObject& a = GameObject::Create("a", &parent.transform());
  GameObject& b = GameObject::Create("b", &parent.transform());
  auto& driver = parent.AddComponent<Probe>(journal, "driver");
  b.AddComponent<Probe>(journal, "b");
  h.RunFrames(1);
  journal.clear();

  int childrenSeenInLoop = 0;
  // The loop reads childCount afresh on each pass. If Destroy detached a child at once, the count
  // would fall from 2 to 1 after the first pass and the loop would stop at i = 1, having seen one
  // child instead of two.
  driver.onUpdate = [&] {
    // Destroying every child inside a loop over them: the loop sees them all.
    for (int i = 0; i < parent.transform().childCount(); ++i) {
      Object::Destroy(parent.transform().GetChild(i).gameObject());
      ++childrenSeenInLoop;
    }
  };
  // Taken before the frame, because afterwards the plain references a and b no longer name living
  // objects.
  Ref<GameObject> refA(a), refB(b);
  h.RunFrames(1);

  EXPECT_EQ(childrenSeenInLoop, 2);
  EXPECT_EQ(parent.transform().childCount(), 0);
  EXPECT_FALSE(refA);
  EXPECT_FALSE(refB);
  // b was marked during the driver's Update and still gets its own Update and LateUpdate in that
  // frame. Object a carries no probe, so it leaves no lines.
  EXPECT_THAT(journal, ElementsAre("driver.Update", "b.Update", "driver.LateUpdate", "b.LateUpdate",
                                   "b.OnDisable", "b.OnDestroy"));
}

TEST_F(SceneObjects, RefsReadEmptyOnceTheObjectOrItsOwnerIsDestroyed) {
  GameObject& go = GameObject::Create("holder");
  auto& greeter = go.AddComponent<Greeter>();
  Ref<GameObject> object(go);
  Ref<Greeter> component(greeter);
  // Refers to the component through an interface that is not itself an engine type, and still has
  // to notice the destruction.
  Ref<IGreeter> asInterface(&greeter);
  Ref<Greeter> never;

  EXPECT_TRUE(object && component && asInterface);
  EXPECT_EQ(asInterface->Greet(), "hello from holder");
  EXPECT_TRUE(never == nullptr);
  // The two sides hold different static types, so equality is about the object referred to, not
  // the type of the Ref.
  EXPECT_TRUE(component == Ref<Component>(&greeter)) << "identity across Ref types";

  Object::Destroy(go);
  Object::Destroy(go);  // a second request is a no-op
  h.RunFrames(1);

  EXPECT_FALSE(object);
  EXPECT_FALSE(component) << "a component dies with its object";
  EXPECT_FALSE(asInterface);
  EXPECT_EQ(component.get(), nullptr);
  // A Ref whose target is gone equals one that was never set, so callers need a single test for
  // both.
  EXPECT_TRUE(component == never) << "destroyed reads like absent";
}

TEST_F(SceneObjects, DestroyingAComponentLeavesTheObjectAndATransformCannotBeDestroyed) {
  GameObject& go = GameObject::Create("x");
  auto& probe = go.AddComponent<Probe>(journal, "p");
  Ref<Probe> ref(probe);
  engine::LogCapture log;

  Object::Destroy(probe);
  // The request is refused with a log message and the object lives on, since every object keeps
  // its transform.
  Object::Destroy(go.transform());
  h.RunFrames(1);

  EXPECT_FALSE(ref);
  EXPECT_TRUE(go.IsAlive());
  EXPECT_EQ(go.GetComponent<Probe>(), nullptr);
  // The one component left is the transform.
  EXPECT_EQ(go.ComponentCount(), 1u);
  EXPECT_TRUE(log.ContainsPart("Can't destroy Transform component of 'x'"));
  EXPECT_THAT(journal, ElementsAre("p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate",
                                   "p.OnDisable", "p.OnDestroy"));
}

// The sleeper is inactive before its probe is added, and the dreamer is switched on itself but
// sits below the sleeper. Neither probe woke, so the teardown gives them no OnDisable and no
// OnDestroy.
TEST_F(SceneObjects, DestroyedSubtreeCallsOnDestroyOnlyOnComponentsThatWoke) {
  GameObject& root = GameObject::Create("root");
  GameObject& sleeper = GameObject::Create("sleeper", &root.transform());
  sleeper.SetActive(false);
  GameObject& dreamer = GameObject::Create("dreamer", &sleeper.transform());
  root.AddComponent<Probe>(journal, "root");
  sleeper.AddComponent<Probe>(journal, "sleeper");
  dreamer.AddComponent<Probe>(journal, "dreamer");
  journal.clear();

  Object::DestroyImmediate(&root);

  EXPECT_THAT(journal, ElementsAre("root.OnDisable", "root.OnDestroy"));
}

// Destroys another object at once from its own OnDestroy.
class TakesAlong : public Probe {
 public:
  TakesAlong(Journal& journal, std::string label, GameObject& other)
      : Probe(journal, std::move(label)), other_(&other) {}

 protected:
  void OnDestroy() override {
    // Notes its own line first, so the journal shows root.OnDestroy ahead of everything the nested
    // teardown writes.
    Probe::OnDestroy();
    Object::DestroyImmediate(other_);
  }

 private:
  GameObject* other_;
};

TEST_F(SceneObjects, ATeardownThatDestroysAnotherTreeAtOnceFinishesBoth) {
  GameObject& other = GameObject::Create("other");
  GameObject& otherChild = GameObject::Create("otherChild", &other.transform());
  other.AddComponent<Probe>(journal, "other");
  otherChild.AddComponent<Probe>(journal, "otherChild");
  GameObject& root = GameObject::Create("root");
  GameObject& child = GameObject::Create("child", &root.transform());
  root.AddComponent<TakesAlong>(journal, "root", other);
  child.AddComponent<Probe>(journal, "child");
  const Ref<GameObject> refs[] = {Ref<GameObject>(&other), Ref<GameObject>(&otherChild),
                                  Ref<GameObject>(&root), Ref<GameObject>(&child)};
  journal.clear();

  Object::DestroyImmediate(&root);

  // A tree is disabled as a whole before its first OnDestroy, hence child.OnDisable before
  // root.OnDestroy. The other tree is then taken down completely, both phases, inside root's
  // OnDestroy, and only afterwards does the outer teardown go on to child.OnDestroy.
  EXPECT_THAT(journal, ElementsAre("root.OnDisable", "child.OnDisable", "root.OnDestroy", "other.OnDisable",
                                   "otherChild.OnDisable", "other.OnDestroy", "otherChild.OnDestroy",
                                   "child.OnDestroy"));
  for (const auto& ref : refs) EXPECT_FALSE(ref);
  h.RunFrames(1);
}

TEST_F(SceneObjects, ActivationWakesParentsFirstInExecutionOrderAndOnlyOnce) {
  GameObject& root = GameObject::Create("root");
  root.SetActive(false);
  GameObject& child = GameObject::Create("child", &root.transform());
  // Probes are added in the reverse of the expected wake order (child, root, early), so the order
  // in which they were added cannot produce the expected result by accident.
  child.AddComponent<Probe>(journal, "child");
  root.AddComponent<Probe>(journal, "root");
  root.AddComponent<EarlyProbe>(journal, "early");
  EXPECT_THAT(journal, IsEmpty()) << "nothing wakes on an inactive object";

  root.SetActive(true);
  // Order -100 puts early ahead of root on the same object, and the child object follows its
  // parent. Each component gets Awake and OnEnable together before the next one wakes.
  EXPECT_THAT(journal, ElementsAre("early.Awake", "early.OnEnable", "root.Awake", "root.OnEnable",
                                   "child.Awake", "child.OnEnable"));

  journal.clear();
  root.SetActive(true);
  EXPECT_THAT(journal, IsEmpty()) << "setting the current value does nothing";

  root.SetActive(false);
  root.SetActive(true);
  // Switching off follows the order in which the components were added (root, then early), while
  // switching on again follows execution order (early, then root).
  EXPECT_THAT(journal, ElementsAre("root.OnDisable", "early.OnDisable", "child.OnDisable", "early.OnEnable",
                                   "root.OnEnable", "child.OnEnable"))
      << "Awake runs once";
}

// Switches a nested object on from its own OnEnable, as a view that shows its parts when it is shown.
class ShowsPart : public Component {
 public:
  GameObject* part = nullptr;

 protected:
  void OnEnable() override {
    // The check for null matters: AddComponent on an active object runs OnEnable before the caller
    // has had a chance to set part.
    if (part) part->SetActive(true);
  }
  void OnDisable() override {
    if (part) part->SetActive(false);
  }
};

TEST_F(SceneObjects, SwitchingATreeOffAndOnAgainAllocatesNothingOnceItHasBeenSwitchedOnce) {
  // A pooled object taken and put back (a sound, a flying coin), here with a part switched from a callback.
  GameObject& root = GameObject::Create("pooled");
  // Created without a parent, so switching root does not reach it directly. Only the ShowsPart
  // callbacks do, which starts a second activation while root's is still running.
  GameObject& part = GameObject::Create("part");
  for (int i = 0; i < 3; ++i) GameObject::Create("child", &root.transform()).AddComponent<Waker>(journal, "w");
  root.AddComponent<LateWaker>(journal, "late");
  root.AddComponent<ShowsPart>().part = &part;
  part.AddComponent<EarlyProbe>(journal, "part");
  // This first round trip is the one allowed to allocate. It also switches part for the first time
  // from a callback, so any storage needed for the nested case exists before counting starts.
  root.SetActive(false);
  root.SetActive(true);
  journal.clear();
  // The journal must not allocate while allocations are counted. Wakers write nothing when
  // switched, so each round adds two lines from part, ten over five rounds, well within 64. The
  // lines, at most 14 characters, fit the in-place storage of the common std::string
  // implementations.
  journal.reserve(64);
  testing_support::AllocationScope allocations;
  for (int i = 0; i < 5; ++i) {
    root.SetActive(false);
    root.SetActive(true);
  }
  EXPECT_EQ(allocations.Count(), 0u);
  EXPECT_TRUE(part.activeInHierarchy());
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "part.OnEnable"), 5);
}

TEST_F(SceneObjects, AnObjectUnderAnInactiveParentStaysAsleepWhenItselfIsActivated) {
  GameObject& root = GameObject::Create("root");
  GameObject& child = GameObject::Create("child", &root.transform());
  root.SetActive(false);
  child.AddComponent<Probe>(journal, "child");
  child.SetActive(false);
  // Switching the child back on changes only its own flag. The inactive root still decides, so
  // activeSelf is true, activeInHierarchy is false and even Awake holds off.
  child.SetActive(true);
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_THAT(journal, IsEmpty());
}

TEST_F(SceneObjects, EnabledFlagGatesUpdateAndStartButNotAwake) {
  GameObject& go = GameObject::Create("x");
  go.SetActive(false);
  auto& probe = go.AddComponent<Probe>(journal, "p");
  // Has to come before SetActive(true), otherwise the probe would be enabled when it wakes and
  // OnEnable would be in the journal.
  probe.SetEnabled(false);
  go.SetActive(true);
  h.RunFrames(2);
  EXPECT_THAT(journal, ElementsAre("p.Awake")) << "a disabled component wakes but neither starts nor updates";

  journal.clear();
  probe.SetEnabled(true);
  h.RunFrames(1);
  probe.SetEnabled(false);
  h.RunFrames(1);
  // Start was held back through the two earlier frames and comes with the first enabled one. The
  // frame run after disabling adds no Update.
  EXPECT_THAT(journal, ElementsAre("p.OnEnable", "p.Start", "p.Update", "p.LateUpdate", "p.OnDisable"));
  EXPECT_FALSE(probe.isActiveAndEnabled());
}

// Counts its starts.
class Starter : public Component {
 public:
  explicit Starter(int& starts) : starts_(&starts) {}

 protected:
  void Start() override { ++*starts_; }

 private:
  int* starts_;
};

TEST_F(SceneObjects, ComponentsEnabledForTheFirstTimeStartWithoutAllocatingOnceTheQueueHasRoom) {
  int starts = 0;
  std::vector<Starter*> made;
  for (int i = 0; i < 6; ++i) {
    auto& starter = GameObject::Create("spare").AddComponent<Starter>(starts);
    // Switched off before any frame has run, so the Start that would have come with the first
    // frame stays owed until the spare is enabled.
    starter.SetEnabled(false);
    made.push_back(&starter);
  }
  h.RunFrames(1);
  // The first start makes the queue's room; the next ones, one a frame as spares are taken, use it.
  made[0]->SetEnabled(true);
  h.RunFrames(1);
  testing_support::AllocationScope allocations;
  for (std::size_t i = 1; i < made.size(); ++i) {
    made[i]->SetEnabled(true);
    h.RunFrames(1);
  }
  EXPECT_EQ(allocations.Count(), 0u);
  // One start from the uncounted first spare and five from the counted loop. Without this check,
  // zero allocations could also mean that nothing had started.
  EXPECT_EQ(starts, 6);
}

TEST_F(SceneObjects, AComponentAddedDuringUpdateStartsAtTheNextUpdateStage) {
  GameObject& go = GameObject::Create("x");
  auto& driver = go.AddComponent<Probe>(journal, "driver");
  h.RunFrames(1);
  journal.clear();
  // Adds a component while the update pass is running, to a list that pass may be going through.
  driver.onUpdate = [&] { go.AddComponent<Probe>(journal, "late"); };
  h.RunFrames(2);
  // The newcomer wakes inside the driver's Update but gets neither Update nor LateUpdate in that
  // frame. In the next frame its Start comes before the driver's Update, so pending starts are
  // handled before any component updates.
  EXPECT_THAT(journal,
              ElementsAre("driver.Update", "late.Awake", "late.OnEnable", "driver.LateUpdate", "late.Start",
                          "driver.Update", "late.Update", "driver.LateUpdate", "late.LateUpdate"));
}

TEST_F(SceneObjects, UpdatesRunByExecutionOrderThenCreationOrder) {
  GameObject& a = GameObject::Create("a");
  GameObject& b = GameObject::Create("b");
  b.AddComponent<LateWaker>(journal, "b-late");
  a.AddComponent<Waker>(journal, "a");
  b.AddComponent<Waker>(journal, "b");
  a.AddComponent<LateWaker>(journal, "a-late");
  journal.clear();
  h.RunFrames(1);
  // Order outranks creation: b-late was made first yet runs third. Within order 50, b-late
  // precedes a-late because it was created earlier, although object a is older than object b.
  EXPECT_THAT(journal, ElementsAre("a.Update", "b.Update", "b-late.Update", "a-late.Update"));
}

// Once a class is seen to leave a hook to the default, its later objects are not called for it; a subclass
// that overrides the hook is a class of its own and keeps being called, before and after.
TEST_F(SceneObjects, AHookLeftToTheDefaultIsLearntPerClassAndASubclassKeepsItsOwn) {
  GameObject::Create("early").AddComponent<SpeaksUp>(journal);
  GameObject::Create("quiet").AddComponent<Quiet>();
  // These frames let the engine call the hooks of both classes once and see that Quiet overrides
  // none.
  h.RunFrames(2);
  GameObject& later = GameObject::Create("later");
  // A second Quiet, made after the class was learnt, sits next to a SpeaksUp on one object. If
  // what was learnt about Quiet were applied to classes derived from it, the "later" lines would
  // be missing.
  later.AddComponent<Quiet>();
  later.AddComponent<SpeaksUp>(journal);
  journal.clear();
  h.RunFrames(2);
  EXPECT_THAT(journal, ElementsAre("early.Update", "later.Update", "early.LateUpdate", "later.LateUpdate",
                                   "early.Update", "later.Update", "early.LateUpdate", "later.LateUpdate"));
}

TEST_F(SceneObjects, ApplicationEventsReachActiveComponentsAndQuitEndsEveryObject) {
  GameObject& on = GameObject::Create("on");
  on.AddComponent<Probe>(journal, "on");
  GameObject& off = GameObject::Create("off");
  off.SetActive(false);
  off.AddComponent<Probe>(journal, "off");
  h.RunFrames(1);
  journal.clear();

  h.SetFocus(false);
  h.Background(1.0);
  h.player().QueueQuit();
  h.RunFrames(1);

  // Pause(false) comes before Focus(true) on the way back. Quit follows the last LateUpdate, and
  // the object is then disabled and destroyed although the test never asked for its destruction.
  EXPECT_THAT(journal, ElementsAre("on.Focus(false)", "on.Update", "on.LateUpdate", "on.Pause(true)",
                                   "on.Pause(false)", "on.Focus(true)", "on.Update", "on.LateUpdate",
                                   "on.Quit", "on.OnDisable", "on.OnDestroy"));
  // rfind with position 0 can match only at the start of the line, so this tests for the prefix
  // "off.". The inactive object never woke and gets no event, not even Quit.
  for (const auto& line : journal) EXPECT_EQ(line.rfind("off.", 0), std::string::npos) << line;
}

TEST_F(SceneObjects, AFailingCallbackIsLoggedAndTheOthersStillRun) {
  engine::LogCapture log;
  GameObject::Create("bad").AddComponent<Throwing>();
  GameObject::Create("good").AddComponent<Waker>(journal, "good");
  journal.clear();
  h.RunFrames(2);
  EXPECT_THAT(journal, ElementsAre("good.Update", "good.Update"));
  // One failure per frame over two frames gives 2, so the throwing component is still called after
  // its first failure. Both log types are added up, which leaves open under which of them a
  // failure is logged.
  EXPECT_EQ(log.Count(engine::LogType::Exception) + log.Count(engine::LogType::Error), 2u) << log.Dump();
}

// A type's look-up is remembered, so each object of it must still give its own part, at that type's own
// distance, and a type without the part keeps answering none.
TEST_F(SceneObjects, RepeatedLookUpsByInterfaceFindEachObjectsOwnPart) {
  // Near and far greeters alternate so that a remembered result from one object or class would be
  // wrong for the next. In FarGreeter the Payload part, with its 40 bytes of words, lies between
  // the component and the greeter, so the pointer adjustment differs from Greeter's.
  std::vector<GameObject*> objects;
  for (const char* name : {"a", "b", "c", "d"}) objects.push_back(&GameObject::Create(name));
  auto& nearA = objects[0]->AddComponent<Greeter>();
  auto& farB = objects[1]->AddComponent<FarGreeter>();
  auto& nearC = objects[2]->AddComponent<Greeter>();
  auto& farD = objects[3]->AddComponent<FarGreeter>();
  objects[0]->AddComponent<Quiet>();
  // The second round repeats the same look-ups once their answers may be remembered, including the
  // null for Payload on the first object.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // The static_cast yields the address of the interface part inside that very instance, so a
    // pointer to another object, or one adjusted by the wrong distance, fails the comparison.
    EXPECT_EQ(objects[0]->GetComponent<IGreeter>(), static_cast<IGreeter*>(&nearA));
    EXPECT_EQ(objects[1]->GetComponent<IGreeter>(), static_cast<IGreeter*>(&farB));
    EXPECT_EQ(objects[2]->GetComponent<IGreeter>(), static_cast<IGreeter*>(&nearC));
    EXPECT_EQ(objects[3]->GetComponent<IGreeter>(), static_cast<IGreeter*>(&farD));
    EXPECT_EQ(objects[3]->GetComponent<IGreeter>()->Greet(), "far from d");
    EXPECT_EQ(objects[1]->GetComponent<Payload>(), static_cast<Payload*>(&farB));
    EXPECT_EQ(objects[0]->GetComponent<Payload>(), nullptr);
    EXPECT_THAT(objects[0]->GetComponents<Component>(), ::testing::SizeIs(3)) << "transform, greeter, quiet";
    EXPECT_EQ(objects[0]->GetComponents<IGreeter>().size(), 1u);
  }
}

TEST_F(SceneObjects, ComponentLookupsFollowTypesAndHierarchyOrder) {
  GameObject& root = GameObject::Create("root");
  GameObject& first = GameObject::Create("first", &root.transform());
  GameObject& deep = GameObject::Create("deep", &first.transform());
  GameObject& second = GameObject::Create("second", &root.transform());
  auto& deepGreeter = deep.AddComponent<LoudGreeter>();
  auto& secondGreeter = second.AddComponent<Greeter>();
  // Hides deep as well, since it lies below first. Without the flag a search from root therefore
  // skips to second, and with true it reaches deep before second.
  first.SetActive(false);

  EXPECT_EQ(root.GetComponent<Greeter>(), nullptr);
  EXPECT_EQ(deep.GetComponent<IGreeter>(), &deepGreeter) << "by interface";
  EXPECT_EQ(deep.GetComponent<Greeter>(), &deepGreeter) << "by base class";
  EXPECT_EQ(root.GetComponentInChildren<Greeter>(), &secondGreeter) << "inactive subtrees skipped";
  EXPECT_EQ(root.GetComponentInChildren<Greeter>(true), &deepGreeter) << "depth first, sibling order";
  EXPECT_THAT(root.GetComponentsInChildren<Greeter>(true), ElementsAre(&deepGreeter, &secondGreeter));
  // The search begins at the object itself, and needs true here because deep is inactive in the
  // hierarchy.
  EXPECT_EQ(deep.GetComponentInParent<Greeter>(true), &deepGreeter) << "self first";
  EXPECT_EQ(deep.transform().GetComponentInParent<engine::Transform>(true), &deep.transform());

  Greeter* found = nullptr;
  EXPECT_TRUE(second.TryGetComponent(found));
  EXPECT_EQ(found, &secondGreeter);
  EXPECT_FALSE(root.TryGetComponent(found));
}

TEST_F(SceneObjects, DestroyTokenIsCancelledWhenTheObjectGoes) {
  GameObject& go = GameObject::Create("x");
  auto token = engine::TokenOnDestroy(go);
  // Taken from a component rather than the object, and cancelled all the same when the owning
  // object is destroyed.
  auto componentToken = engine::TokenOnDestroy(go.transform());
  h.RunFrames(1);
  // A frame passing does not cancel the token, so the cancellation seen below is due to the
  // Destroy.
  EXPECT_FALSE(token.IsCancellationRequested());
  Object::Destroy(go);
  h.RunFrames(1);
  EXPECT_TRUE(token.IsCancellationRequested());
  EXPECT_TRUE(componentToken.IsCancellationRequested());
}

// Uses plain TEST instead of the fixture, so no harness, and with it no player, exists when Create
// is called.
TEST(SceneObjectsWithoutPlayer, CreatingAnObjectNeedsARunningPlayer) {
  EXPECT_THROW(GameObject::Create("orphan"), engine::InvalidOperation);
}

}  // namespace game_object_tests
