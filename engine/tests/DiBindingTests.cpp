/*
 * Checks what a binding statement in di::Container means: which contracts reach it, how many
 * objects it makes, when they are made and where their constructor arguments come from. A test
 * binds small interfaces to small classes, resolves them and compares the pointers, since sharing
 * shows only in object identity. Classes name their dependencies in an Inject alias, in the order
 * of their constructor parameters. The fixture gives each test a new container, and further local
 * containers hold variants that must not mix with it. Where the order of construction matters,
 * Recorder writes it to the shared journal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/IDisposable.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"

namespace di = engine::di;

namespace {

// Names of the Recorder objects in the order they were made. The container does the making, so the
// constructor reports through this global, and SetUp empties it because it outlives a test.
std::vector<std::string> journal;

class DiBindingTest : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
  di::Container container;
};

struct IA {
  virtual ~IA() = default;
};
struct IB {
  virtual ~IB() = default;
};
// The two bases are unrelated, so an IA pointer and an IB pointer to one AB cannot be compared
// directly. The tests cast both back to AB with dynamic_cast, which the virtual destructors make
// possible.
struct AB : IA, IB {};

struct IFirst {
  virtual ~IFirst() = default;
};
struct First : IFirst {};

TEST_F(DiBindingTest, AsSingleSharesOneInstanceAcrossTheContractsOfOneStatement) {
  container.Bind<IA, IB>().To<AB>().AsSingle();
  const auto a = container.Resolve<IA>();
  EXPECT_EQ(a, container.Resolve<IA>());
  EXPECT_EQ(dynamic_cast<AB*>(a.get()), dynamic_cast<AB*>(container.Resolve<IB>().get()));

  di::Container perStatement;
  // AsSingle belongs to the statement and not to the class: two statements naming AB make two
  // objects.
  perStatement.Bind<IA>().To<AB>().AsSingle();
  perStatement.Bind<IB>().To<AB>().AsSingle();
  EXPECT_NE(dynamic_cast<AB*>(perStatement.Resolve<IA>().get()),
            dynamic_cast<AB*>(perStatement.Resolve<IB>().get()));

  di::Container transient;
  transient.Bind<IA, IB>().To<AB>().AsTransient();
  EXPECT_NE(transient.Resolve<IA>(), transient.Resolve<IA>());
  EXPECT_NE(dynamic_cast<AB*>(transient.Resolve<IA>().get()),
            dynamic_cast<AB*>(transient.Resolve<IB>().get()));
}

// Only the first two statements count towards the "2 times" in the message. The third has an id,
// and First is bound as single just once, its other binding being transient.
TEST_F(DiBindingTest, WarnsOnceAboutAClassBoundAsSingleTwiceWithoutIdOrArguments) {
  engine::LogCapture capture;
  container.Bind<IA>().To<AB>().AsSingle();
  container.Bind<IB>().To<AB>().AsSingle();
  container.Bind<IA>().To<AB>().AsSingle().WithId("other");
  container.Bind<IFirst>().To<First>().AsSingle();
  container.Bind<IFirst>().To<First>().AsTransient();

  container.ResolveNonLazy();
  // The second call must not repeat the warning; the comparison below is with the whole list, so a
  // repeat would fail it.
  container.ResolveNonLazy();

  EXPECT_EQ(capture.Lines(engine::LogType::Warning),
            std::vector<std::string>{"[DI] AB is bound AsSingle 2 times without an id or arguments; each "
                                     "binding makes its own instance."});
}

// BindInterfacesTo takes its contracts from the Interfaces alias, not from the base classes. IB is
// a base but not in the list, and so stays unbound.
struct Service : IA, IB, engine::IDisposable {
  using Interfaces = di::Implements<IA, engine::IDisposable>;  // IB left out on purpose
  void Dispose() override {}
};

TEST_F(DiBindingTest, ContractsAreExactlyTheOnesBound) {
  container.BindInterfacesTo<Service>().AsSingle();
  EXPECT_TRUE(container.HasBinding<IA>());
  EXPECT_FALSE(container.HasBinding<IB>());
  EXPECT_FALSE(container.HasBinding<Service>());
  EXPECT_EQ(container.ResolveAll<engine::IDisposable>().size(), 1u);

  di::Container withSelf;
  withSelf.BindInterfacesAndSelfTo<Service>().AsSingle();
  EXPECT_EQ(withSelf.Resolve<Service>().get(), dynamic_cast<Service*>(withSelf.Resolve<IA>().get()));
  EXPECT_FALSE(withSelf.HasBinding<IB>());

  di::Container oneInterface;
  // Service is disposable and says so in Interfaces, but a plain Bind registers just the contract
  // it names, so a search for IDisposable finds nothing.
  oneInterface.Bind<IA>().To<Service>().AsSingle();
  oneInterface.Resolve<IA>();
  EXPECT_TRUE(oneInterface.ResolveAll<engine::IDisposable>().empty());

  di::Container self;
  self.Bind<First>();
  EXPECT_NE(self.Resolve<First>(), nullptr) << "a concrete class binds to itself";
}

struct IRecorder {
  virtual ~IRecorder() = default;
};
// How many more times a Recorder named "flaky" throws. It throws before writing to the journal, so
// a failed attempt leaves no entry. SetUp does not reset the counter; the test that sets it to 1
// uses it up with one throw.
int recorderFailures = 0;
struct Recorder : IRecorder {
  using Inject = di::Deps<std::string>;
  explicit Recorder(std::string name) {
    if (name == "flaky" && recorderFailures > 0) {
      --recorderFailures;
      throw std::runtime_error("not yet");
    }
    journal.push_back(name);
  }
};

// Install runs the nested installer on the spot, so "nested" lands between "early 1" and "early
// 2". "lazy" is missing from the journal because nothing resolves it, while "late" is made
// although it is not single: NonLazy alone is enough.
TEST_F(DiBindingTest, NonLazyBindingsAreMadeAtBuildInInstallerThenStatementOrder) {
  struct Nested : di::Installer {
    void InstallBindings(di::Container& c) override {
      c.Bind<IRecorder>().To<Recorder>().WithArguments("nested").AsSingle().NonLazy();
    }
  };
  struct Early : di::Installer {
    void InstallBindings(di::Container& c) override {
      c.Bind<IRecorder>().To<Recorder>().WithArguments("early 1").AsSingle().NonLazy();
      c.Bind<IRecorder>().To<Recorder>().WithArguments("lazy").AsSingle();
      c.Install<Nested>();
      c.Bind<IRecorder>().To<Recorder>().WithArguments("early 2").AsSingle().NonLazy();
    }
  } early;
  struct Late : di::Installer {
    void InstallBindings(di::Container& c) override {
      c.Bind<IRecorder>().To<Recorder>().WithArguments("late").NonLazy();
      // A default that gives way to earlier installers. It works because installers run in the
      // order of the list and HasBinding already sees what they bound.
      if (!c.HasBinding<IFirst>()) c.Bind<IFirst>().To<First>();
    }
  } late;

  container.Build({&early, &late});
  EXPECT_EQ(journal, (std::vector<std::string>{"early 1", "nested", "early 2", "late"}));
  EXPECT_TRUE(container.HasBinding<IFirst>());
}

TEST_F(DiBindingTest, NonLazyFailureStopsTheBuildAndIsRetriedByTheNextCall) {
  container.Bind<IRecorder>().To<Recorder>().WithArguments("before").AsSingle().NonLazy();
  container.Bind<IRecorder>().To<Recorder>().WithArguments("flaky").AsSingle().NonLazy();
  container.Bind<IRecorder>().To<Recorder>().WithArguments("after").AsSingle().NonLazy();

  recorderFailures = 1;
  // The exception leaves Build at "flaky", so "after" is not reached and the journal holds
  // "before" alone.
  EXPECT_THROW(container.Build({}), std::runtime_error);
  EXPECT_EQ(journal, std::vector<std::string>{"before"});

  // The retry goes through the list again, but "before" is single and already made, so it gets no
  // second entry.
  container.ResolveNonLazy();
  EXPECT_EQ(journal, (std::vector<std::string>{"before", "flaky", "after"}));
}

struct IPlugin {
  virtual ~IPlugin() = default;
  virtual std::string Name() const = 0;
};
struct NamedPlugin : IPlugin {
  using Inject = di::Deps<std::string>;
  explicit NamedPlugin(std::string name) : name(std::move(name)) {}
  std::string Name() const override { return name; }
  std::string name;
};
// Inject and the constructor must agree in order: the plugin with id "x", the plugin without an
// id, then the number with id "Limit", which arrives by value.
struct NamedUser {
  using Inject = di::Deps<di::Id<"x", IPlugin>, IPlugin, di::Id<"Limit", int>>;
  NamedUser(std::shared_ptr<IPlugin> named, std::shared_ptr<IPlugin> plain, int limit)
      : named(std::move(named)), plain(std::move(plain)), limit(limit) {}
  std::shared_ptr<IPlugin> named;
  std::shared_ptr<IPlugin> plain;
  int limit;
};

TEST_F(DiBindingTest, AnIdMakesABindingReachableOnlyByThatId) {
  container.Bind<IPlugin>().To<NamedPlugin>().WithArguments("x").WithId("x");
  container.Bind<IPlugin>().To<NamedPlugin>().WithArguments("plain");
  container.BindInstance(5).WithId("Limit");

  EXPECT_EQ(container.Resolve<IPlugin>()->Name(), "plain");
  EXPECT_EQ(container.Resolve<IPlugin>("x")->Name(), "x");
  const auto user = container.Instantiate<NamedUser>();
  EXPECT_EQ(user->named->Name(), "x");
  EXPECT_EQ(user->plain->Name(), "plain");
  EXPECT_EQ(user->limit, 5);

  // Without an id, ResolveAll passes over the binding with id "x", so one of the two plugins is
  // found. In the same way the int exists only as "Limit", and TryResolve answers null for it.
  EXPECT_EQ(container.ResolveAll<IPlugin>().size(), 1u);
  EXPECT_EQ(container.TryResolve<int>(), nullptr);
  EXPECT_TRUE(container.HasBinding<IPlugin>("x"));
  EXPECT_FALSE(container.HasBinding<IPlugin>("y"));
}

enum class Side { Attack, Defence };
struct ISquad {
  virtual ~ISquad() = default;
};
struct Squad : ISquad {
  using Inject = di::Deps<Side, IFirst>;
  Squad(Side side, std::shared_ptr<IFirst> first) : side(side), first(std::move(first)) {}
  Side side;
  std::shared_ptr<IFirst> first;
};

// An argument fills the dependency of its type and the container supplies the rest. The container
// also holds Side::Defence, so an attack squad shows that the argument wins.
TEST_F(DiBindingTest, ArgumentsComeBeforeTheContainerAndMakeOneClassBindTwice) {
  engine::LogCapture capture;
  container.BindInstance(Side::Defence);
  container.Bind<IFirst>().To<First>().AsSingle();
  const auto ownFirst = std::make_shared<First>();
  container.Bind<ISquad>().To<Squad>().AsSingle().WithArguments(Side::Attack);
  // Both dependencies are given here, so the container's First is not used. The pointer is
  // converted to shared_ptr<IFirst>, the form in which Squad takes it.
  container.Bind<ISquad>().To<Squad>().AsSingle().WithArguments(Side::Defence,
                                                                std::shared_ptr<IFirst>(ownFirst));
  container.ResolveNonLazy();

  const auto squads = container.ResolveAll<ISquad>();
  ASSERT_EQ(squads.size(), 2u);
  // The casts and the names rely on ResolveAll returning the objects in binding order.
  const auto& attack = static_cast<const Squad&>(*squads[0]);
  const auto& defence = static_cast<const Squad&>(*squads[1]);
  EXPECT_EQ(attack.side, Side::Attack);
  EXPECT_EQ(attack.first, container.Resolve<IFirst>());
  EXPECT_EQ(defence.side, Side::Defence);
  EXPECT_EQ(defence.first, ownFirst);
  EXPECT_EQ(container.ResolveAll<ISquad>()[0], squads[0]);
  // Squad is bound as single twice, but with arguments, which exempts it from the warning about
  // repeated single bindings.
  EXPECT_EQ(capture.Count(engine::LogType::Warning), 0u);
}

struct Settings {
  int volume = 0;
};

// A shared pointer is bound as that very object, under each contract named. A plain value is
// copied at the moment of binding: volume was 4 then, so the later change to 5 does not reach the
// container, which hands out its one copy each time.
TEST_F(DiBindingTest, InstancesKeepTheirIdentityOrAreCopied) {
  const auto shared = std::make_shared<Settings>();
  container.BindInstance(shared);
  shared->volume = 8;
  EXPECT_EQ(container.Resolve<Settings>(), shared);

  const auto ab = std::make_shared<AB>();
  container.Bind<IA, IB>().FromInstance(ab);
  EXPECT_EQ(container.Resolve<IA>(), std::shared_ptr<IA>(ab));
  EXPECT_EQ(container.Resolve<IB>(), std::shared_ptr<IB>(ab));

  di::Container copied;
  Settings value{4};
  copied.BindInstance(value);
  value.volume = 5;
  EXPECT_EQ(copied.Resolve<Settings>()->volume, 4);
  EXPECT_EQ(copied.Resolve<Settings>(), copied.Resolve<Settings>());
}

struct Wrapper : IA {
  explicit Wrapper(std::shared_ptr<IFirst> first) : first(std::move(first)) {}
  std::shared_ptr<IFirst> first;
};

TEST_F(DiBindingTest, FromMethodIsCalledPerResolveUnlessSingle) {
  container.Bind<IFirst>().To<First>().AsSingle();
  int calls = 0;
  // The method may take the container or nothing, and may return a shared pointer or a value, as
  // the next binding does.
  container.Bind<IA>().FromMethod([&calls](di::Container& c) {
    ++calls;
    return std::make_shared<Wrapper>(c.Resolve<IFirst>());
  });
  container.Bind<IB>()
      .FromMethod([&calls] {
        ++calls;
        return AB{};
      })
      .AsSingle();

  const auto wrapper = std::static_pointer_cast<Wrapper>(container.Resolve<IA>());
  EXPECT_EQ(wrapper->first, container.Resolve<IFirst>());
  EXPECT_NE(container.Resolve<IA>(), wrapper);
  EXPECT_EQ(container.Resolve<IB>(), container.Resolve<IB>());
  // Two resolves of IA made two calls. The two of IB made one, as its result is kept.
  EXPECT_EQ(calls, 3);

  container.Bind<IPlugin>().FromMethod([]() -> std::shared_ptr<IPlugin> { return nullptr; });
  // A null result counts as a failure to resolve and is not passed on to the caller.
  EXPECT_THROW(container.Resolve<IPlugin>(), di::ResolveError);
}

struct IShop {
  virtual ~IShop() = default;
  virtual std::string Price() const = 0;
};
struct IPhase {
  virtual ~IPhase() = default;
};
struct Shop : IShop, IPhase {
  std::string Price() const override { return "10"; }
};
// Both implements and depends on IShop. When it is made as a decorator, that dependency is the
// shop it wraps, not the decorated one, which would lead back to itself.
struct Discount : IShop {
  using Inject = di::Deps<IShop>;
  explicit Discount(std::shared_ptr<IShop> inner) : inner(std::move(inner)) {}
  std::string Price() const override { return inner->Price() + " -10%"; }
  std::shared_ptr<IShop> inner;
};
// Takes the settings by reference but copies the number out, so it does not depend on how long
// they live. Its price is the inner text with the rate added: a volume of 20 gives " +20%".
struct Tax : IShop {
  using Inject = di::Deps<Settings, std::shared_ptr<IShop>>;
  Tax(const Settings& settings, std::shared_ptr<IShop> inner)
      : rate(settings.volume), inner(std::move(inner)) {}
  std::string Price() const override { return inner->Price() + " +" + std::to_string(rate) + "%"; }
  int rate;
  std::shared_ptr<IShop> inner;
};
struct ShopUser {
  using Inject = di::Deps<IShop>;
  explicit ShopUser(std::shared_ptr<IShop> shop) : shop(std::move(shop)) {}
  std::shared_ptr<IShop> shop;
};

TEST_F(DiBindingTest, DecoratorWrapsSingleResolvesAndTheInnerKeepsItsOtherContracts) {
  container.Bind<IShop, IPhase>().To<Shop>().AsSingle();
  container.Decorate<IShop>().With<Discount>();

  const auto shop = container.Resolve<IShop>();
  EXPECT_EQ(shop->Price(), "10 -10%");
  EXPECT_EQ(container.Resolve<IShop>(), shop) << "a single inner keeps one decorator";
  EXPECT_EQ(container.Instantiate<ShopUser>()->shop, shop);

  const auto inner = std::static_pointer_cast<Discount>(shop)->inner;
  // Only IShop is decorated. IPhase still leads to the bare Shop, and it is the same object that
  // the decorator wraps.
  EXPECT_EQ(dynamic_cast<IPhase*>(inner.get()), container.Resolve<IPhase>().get());
  const auto phases = container.ResolveAll<IPhase>();
  ASSERT_EQ(phases.size(), 1u);
  EXPECT_NE(dynamic_cast<Shop*>(phases[0].get()), nullptr);

  di::Container transient;
  transient.Bind<IShop>().To<Shop>();
  transient.Decorate<IShop>().With<Discount>();
  EXPECT_NE(transient.Resolve<IShop>(), transient.Resolve<IShop>());
}

TEST_F(DiBindingTest, DecoratorsStackParentFirstAndReachChildContainers) {
  container.BindInstance(Settings{20});
  container.Bind<IShop>().To<Shop>().AsSingle();
  container.Decorate<IShop>().With<Discount>();
  di::Container child(container);
  child.Decorate<IShop>().With<Tax>();

  EXPECT_EQ(container.Resolve<IShop>()->Price(), "10 -10%");
  // Read from the inside out: Shop gives "10", the parent's Discount adds " -10%" and the child's
  // Tax adds " +20%". The parent's own result stays without the tax.
  EXPECT_EQ(child.Resolve<IShop>()->Price(), "10 -10% +20%");
  EXPECT_EQ(std::static_pointer_cast<Tax>(child.Resolve<IShop>())->inner, container.Resolve<IShop>());
}

struct ISecond {
  virtual ~ISecond() = default;
};
struct Second : ISecond {};

TEST_F(DiBindingTest, HasBindingLooksAtAncestorsAndBindingCountAtContracts) {
  container.Bind<IA, IB>().To<AB>().AsSingle();
  container.Bind<IA>().To<AB>();
  container.BindInstance(3).WithId("x");
  di::Container child(container);
  child.Bind<ISecond>().To<Second>();

  // Contracts are counted, not statements: IA, IB and int make 3, and the second binding of IA
  // adds nothing. The child counts its own contract and leaves out its parent's.
  EXPECT_EQ(container.BindingCount(), 3);
  EXPECT_EQ(child.BindingCount(), 1);
  EXPECT_TRUE(child.HasBinding<IA>());
  EXPECT_TRUE(child.HasBinding<int>("x"));
  EXPECT_FALSE(child.HasBinding<int>());
  EXPECT_FALSE(container.HasBinding<ISecond>());
}

}  // namespace
