/*
 * Checks how long objects made by di::Container live and what the container calls on them:
 * fallback to a parent, disposal, late ticks and the notifications around Build. The helper
 * classes write to a shared journal when they are made, ticked or disposed, and a test compares
 * the whole journal, so order and number of calls are checked together. A container acts on an
 * object only through contracts it was bound under; several classes implement an interface they
 * are not bound to in order to show this.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Exception.h"
#include "engine/IDisposable.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"

namespace di = engine::di;

namespace {

std::vector<std::string> journal;

class DiLifetimeTest : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
  di::Container container;
};

struct IFirst {
  virtual ~IFirst() = default;
};
struct First : IFirst {};
struct ISecond {
  virtual ~ISecond() = default;
};
struct Second : ISecond {};
struct OtherSecond : ISecond {};
struct IUser {
  virtual ~IUser() = default;
};
struct User : IUser {
  using Inject = di::Deps<ISecond>;
  explicit User(std::shared_ptr<ISecond> second) : second(std::move(second)) {}
  std::shared_ptr<ISecond> second;
};
struct ICdn {
  virtual ~ICdn() = default;
};
struct Cdn : ICdn {};

TEST_F(DiLifetimeTest, ChildFallsBackToItsParentAndShadowsItForSingleResolves) {
  container.Bind<IFirst>().To<First>().AsSingle();
  container.Bind<ISecond>().To<Second>().AsSingle();
  container.Bind<IUser>().To<User>().AsSingle();
  // Two equal bindings make a single resolve in the parent ambiguous, so it throws. The child has
  // exactly one of its own and does not look further.
  container.Bind<ICdn>().To<Cdn>();
  container.Bind<ICdn>().To<Cdn>();
  const auto child = container.CreateChild();
  child->Bind<ISecond>().To<OtherSecond>().AsSingle();
  child->Bind<ICdn>().To<Cdn>().AsSingle();

  EXPECT_EQ(child->Parent(), &container);
  EXPECT_EQ(child->Resolve<IFirst>(), container.Resolve<IFirst>());
  EXPECT_NE(dynamic_cast<OtherSecond*>(child->Resolve<ISecond>().get()), nullptr);
  EXPECT_NE(dynamic_cast<Second*>(container.Resolve<ISecond>().get()), nullptr);
  // The parent's object is made in the parent, out of the parent's bindings.
  EXPECT_EQ(std::static_pointer_cast<User>(child->Resolve<IUser>())->second, container.Resolve<ISecond>());
  EXPECT_NO_THROW(child->Resolve<ICdn>()) << "the nearest container decides";
  EXPECT_THROW(container.Resolve<ICdn>(), di::ResolveError);
}

struct IResource {
  virtual ~IResource() = default;
};
struct Resource : IResource, engine::IDisposable {
  using Inject = di::Deps<std::string>;
  explicit Resource(std::string name) : name(std::move(name)) {}
  void Dispose() override { journal.push_back(name); }
  std::string name;
};
// Keeps no pointer to its dependency, but the dependency must be made first to be passed in. That
// alone puts "owner" before "dependency" when disposal runs backwards.
struct Owner : engine::IDisposable {
  using Inject = di::Deps<di::Id<"dependency", IResource>>;
  explicit Owner(std::shared_ptr<IResource>) {}
  void Dispose() override { journal.push_back("owner"); }
};

TEST_F(DiLifetimeTest, DisposeReachesObjectsMadeUnderTheContractOnceEachLastMadeFirst) {
  // The name serves as argument and as id, so a journal entry can be matched with the resolve call
  // that caused it.
  const auto bindResource = [this](const char* name) {
    container.Bind<IResource, engine::IDisposable>().To<Resource>().AsSingle().WithArguments(name).WithId(
        name);
  };
  bindResource("a");
  bindResource("b");
  bindResource("never made");
  bindResource("dependency");
  // This object is made below, but IDisposable is not among its contracts, so its Dispose is not
  // called and its name is missing from the journal.
  container.Bind<IResource>()
      .To<Resource>()
      .AsSingle()
      .WithArguments("not under the contract")
      .WithId("hidden");
  container.Bind<engine::IDisposable>().To<Owner>().AsSingle().WithId("owner");
  container.Bind<IResource, engine::IDisposable>()
      .To<Resource>()
      .WithArguments("transient")
      .WithId("transient");
  // Both bindings lead to one object, which must be disposed once. It is resolved first and
  // therefore comes last in the journal.
  const auto shared = std::make_shared<Resource>("one object, two bindings");
  container.Bind<engine::IDisposable>().FromInstance(shared).WithId("shared 1");
  container.Bind<IResource, engine::IDisposable>().FromInstance(shared).WithId("shared 2");

  container.Resolve<engine::IDisposable>("shared 1");
  container.Resolve<IResource>("shared 2");
  container.Resolve<IResource>("b");
  container.Resolve<IResource>("a");
  container.Resolve<IResource>("hidden");
  container.Resolve<engine::IDisposable>("owner");
  container.Resolve<IResource>("transient");
  container.Resolve<IResource>("transient");
  // "a" exists already, so this resolve does not change its place in the order.
  container.Resolve<IResource>("a");

  container.Dispose();
  // The order of making was shared, b, a, hidden, dependency, owner, transient, transient.
  // Reversed and without "hidden", that gives these seven entries; each transient object is
  // tracked on its own.
  EXPECT_EQ(journal, (std::vector<std::string>{"transient", "transient", "owner", "dependency", "a", "b",
                                               "one object, two bindings"}));
  container.Dispose();
  EXPECT_EQ(journal.size(), 7u);
  EXPECT_TRUE(container.IsDisposed());
  EXPECT_THROW(container.Resolve<IResource>("a"), engine::ObjectDisposed);
}

struct Faulty : engine::IDisposable {
  void Dispose() override { throw engine::InvalidOperation("boom"); }
};
struct Odd : engine::IDisposable {
  void Dispose() override { throw std::runtime_error("odd"); }
};

// Disposal runs from "4" back to "1", so Odd fails before Faulty and the errors come in that
// order. One failure is an engine exception and the other a standard one; neither may keep "first"
// from being disposed.
TEST_F(DiLifetimeTest, AFailedDisposeIsLoggedAndTheRestGoOn) {
  engine::LogCapture capture;
  container.Bind<IResource, engine::IDisposable>().To<Resource>().AsSingle().WithArguments("first").WithId(
      "1");
  container.Bind<engine::IDisposable>().To<Faulty>().AsSingle().WithId("2");
  container.Bind<engine::IDisposable>().To<Odd>().AsSingle().WithId("3");
  container.Bind<IResource, engine::IDisposable>().To<Resource>().AsSingle().WithArguments("last").WithId(
      "4");
  for (const char* id : {"1", "2", "3", "4"}) container.Resolve<engine::IDisposable>(id);

  container.Dispose();

  EXPECT_EQ(journal, (std::vector<std::string>{"last", "first"}));
  EXPECT_EQ(capture.Lines(engine::LogType::Error),
            (std::vector<std::string>{"[DI] Dispose of Odd failed: runtime_error: odd",
                                      "[DI] Dispose of Faulty failed: InvalidOperationException: boom"}));
}

struct IStorage {
  virtual ~IStorage() = default;
};
struct Storage : IStorage, engine::IDisposable {
  Storage() { journal.push_back("storage made"); }
  void Dispose() override { journal.push_back("storage disposed"); }
};
// Lazy puts off making the storage until Value is called, which happens here only inside Dispose.
struct Saver : engine::IDisposable {
  using Inject = di::Deps<di::Lazy<IStorage>>;
  explicit Saver(di::Lazy<IStorage> storage) : storage(std::move(storage)) {}
  void Dispose() override {
    storage.Value();
    journal.push_back("saved");
  }
  di::Lazy<IStorage> storage;
};

// Build makes just the Saver. Its Dispose then creates the storage while the container is already
// disposing, so the container must still resolve at that point and must pick up objects added
// during the run.
TEST_F(DiLifetimeTest, ADisposeMayStillResolveAndWhatItMakesIsDisposedToo) {
  container.Bind<IStorage, engine::IDisposable>().To<Storage>().AsSingle();
  container.Bind<engine::IDisposable>().To<Saver>().AsSingle().NonLazy();
  container.Build({});

  container.Dispose();
  EXPECT_EQ(journal, (std::vector<std::string>{"storage made", "saved", "storage disposed"}));
}

TEST_F(DiLifetimeTest, ChildDisposesOnlyWhatItMade) {
  container.Bind<IResource, engine::IDisposable>().To<Resource>().AsSingle().WithArguments("parent's");
  di::Container child(container);
  child.Bind<engine::IDisposable>().To<Owner>().AsSingle();
  child.Bind<IResource>().To<Resource>().AsSingle().WithArguments("child's").WithId("dependency");
  // Resolved through the child but made by the parent, so it belongs to the parent and must
  // outlive the child.
  child.Resolve<IResource>();
  child.Resolve<engine::IDisposable>();

  child.Dispose();
  // The child also made "child's", but bound it as IResource alone, so only the owner is disposed.
  EXPECT_EQ(journal, std::vector<std::string>{"owner"});
  EXPECT_NO_THROW(container.Resolve<IResource>());
  container.Dispose();
  EXPECT_EQ(journal, (std::vector<std::string>{"owner", "parent's"}));
}

struct Ticker : di::ILateTickable {
  using Inject = di::Deps<std::string>;
  // The parameter has been moved from by the time the body runs, so the text is built from the
  // member.
  explicit Ticker(std::string name) : name(std::move(name)) { journal.push_back("made " + this->name); }
  void LateTick() override { journal.push_back(name); }
  std::string name;
};
struct ITickingService {
  virtual ~ITickingService() = default;
};
struct TickingService : ITickingService, di::ILateTickable {
  void LateTick() override { journal.push_back("not under the contract"); }
};

TEST_F(DiLifetimeTest, LateTickReachesOwnBindingsUnderTheContractInBindingOrder) {
  container.Bind<di::ILateTickable>().To<Ticker>().AsSingle().WithArguments("parent");
  di::Container child(container);
  // Not single, yet the journal has "made a" once for two ticks: the container keeps the objects
  // it ticks instead of resolving them again.
  child.Bind<di::ILateTickable>().To<Ticker>().WithArguments("a");
  child.Bind<ITickingService>().To<TickingService>().AsSingle();
  child.Bind<di::ILateTickable>().To<Ticker>().AsSingle().WithArguments("b");
  child.Resolve<ITickingService>();

  // The first call makes both tickers before it ticks either, hence "made a", "made b", "a", "b".
  // The parent's ticker is not touched, and TickingService was resolved but is not bound as
  // ILateTickable.
  child.LateTick();
  child.LateTick();
  EXPECT_EQ(journal, (std::vector<std::string>{"made a", "made b", "a", "b", "a", "b"}));

  journal.clear();
  child.Dispose();
  // A late tick after disposal does nothing and does not throw, unlike a resolve.
  child.LateTick();
  EXPECT_TRUE(journal.empty());
}

struct IRecorder {
  virtual ~IRecorder() = default;
};
struct Recorder : IRecorder {
  Recorder() { journal.push_back("non-lazy made"); }
};

TEST_F(DiLifetimeTest, BuildRaisesTheNotificationsAroundInstallAndResolve) {
  struct Bindings : di::Installer {
    void InstallBindings(di::Container& c) override {
      journal.push_back("installing");
      c.Bind<IRecorder>().To<Recorder>().AsSingle().NonLazy();
      // AB is declared further down; the body of a member function sees the complete class, so
      // this compiles.
      c.Bind<IFirst, ISecond>().To<AB>().AsSingle();
    }
    struct AB : IFirst, ISecond {};
  } bindings;

  // The App events are static and outlast the test. The scoped subscriptions end with this vector,
  // so the handlers do not run in later tests.
  std::vector<engine::ScopedSubscription> subscriptions;
  const auto note = [](std::string text) { return [text] { journal.push_back(text); }; };
  subscriptions.emplace_back(di::Container::AppInstallStarted,
                             di::Container::AppInstallStarted.Subscribe(note("app install started")));
  subscriptions.emplace_back(di::Container::AppInstallFinished,
                             di::Container::AppInstallFinished.Subscribe([](int count) {
                               journal.push_back("app install finished b=" + std::to_string(count));
                             }));
  subscriptions.emplace_back(di::Container::AppResolveFinished,
                             di::Container::AppResolveFinished.Subscribe(note("app resolve finished")));

  container.Build({&bindings});
  // The count of 3 is IRecorder, IFirst and ISecond: contracts, although there are two statements.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"app install started", "installing", "app install finished b=3",
                                      "non-lazy made", "app resolve finished"}));

  journal.clear();
  di::Container scene(container);
  scene.InstallFinished.Subscribe(note("scene install finished"));
  scene.ResolveFinished.Subscribe(note("scene resolve finished"));
  // The App handlers are still subscribed, yet none of their entries appears: a container with a
  // parent raises its own events instead.
  scene.Build({&bindings});
  EXPECT_EQ(journal, (std::vector<std::string>{"installing", "scene install finished", "non-lazy made",
                                               "scene resolve finished"}));
}

}  // namespace
