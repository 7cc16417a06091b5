/*
 * Exercises the dependency container from binding to finished object: what a constructor or inject
 * method receives, in which order things are made, and what an error reports. Types state their
 * needs in an Inject alias whose entries line up with the constructor parameters, and the
 * container reads it in Instantiate and Resolve. The helper types First and Second write to a
 * shared journal when constructed, so a test can compare creation order as a list of names.
 * Bindings have to be in place before the lookup that needs them, which for a lazy dependency is
 * its first Value call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/TypeName.h"

namespace di = engine::di;

namespace type_name_tests {
// These types sit in a named namespace because the qualified name of a template argument is part
// of an expected text further down.
struct Item {};
template <typename T>
struct Box {};
struct Outer {
  struct Nested {};
};
}  // namespace type_name_tests

namespace {

// Creation journal: the order in which the container made things.
std::vector<std::string> journal;

// Each test gets its own container, but the journal is a global that outlives the fixture. Without
// the clear in SetUp, names logged by an earlier test would show up in the next comparison.
class DiResolveTest : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
  di::Container container;
};

struct IFirst {
  virtual ~IFirst() = default;
};
struct ISecond {
  virtual ~ISecond() = default;
};
struct IMissing {
  virtual ~IMissing() = default;
};
struct First : IFirst {
  First() { journal.push_back("First"); }
};
struct Second : ISecond {
  Second() { journal.push_back("Second"); }
};
// Unlike Second, this one writes nothing to the journal.
struct OtherSecond : ISecond {};

struct IPlugin {
  virtual ~IPlugin() = default;
  virtual std::string Name() const = 0;
};
// The string it depends on is not bound in these tests. WithArguments on the binding supplies it,
// which lets several bindings of one interface be told apart by name.
struct NamedPlugin : IPlugin {
  using Inject = di::Deps<std::string>;
  explicit NamedPlugin(std::string name) : name(std::move(name)) {}
  std::string Name() const override { return name; }
  std::string name;
};

// Keeps the order of the list, so comparing the result checks the binding order as well as the
// contents.
std::vector<std::string> Names(const di::List<IPlugin>& plugins) {
  std::vector<std::string> names;
  for (const auto& plugin : plugins) names.push_back(plugin->Name());
  return names;
}

// Asks for one dependency of each kind. The seven entries of Inject match the seven constructor
// parameters by position, so a change to one list needs the same change in the other. The optional
// IMissing arrives as a plain shared_ptr that is null when nothing is bound, and the int is looked
// up by the id "Limit".
struct Everything {
  using Inject = di::Deps<IFirst, di::Lazy<ISecond>, di::List<IPlugin>, di::Optional<IMissing>,
                          di::Optional<IFirst>, di::Id<"Limit", int>, di::Container>;
  Everything(std::shared_ptr<IFirst> first, di::Lazy<ISecond> second, di::List<IPlugin> plugins,
             std::shared_ptr<IMissing> missing, di::Optional<IFirst> maybeFirst, int limit,
             di::Container& container)
      : first(std::move(first)),
        second(std::move(second)),
        plugins(std::move(plugins)),
        missing(std::move(missing)),
        maybeFirst(std::move(maybeFirst)),
        limit(limit),
        container(&container) {}
  std::shared_ptr<IFirst> first;
  di::Lazy<ISecond> second;
  di::List<IPlugin> plugins;
  std::shared_ptr<IMissing> missing;
  di::Optional<IFirst> maybeFirst;
  int limit;
  // A plain pointer that does not own the container, so it may be used only while the container
  // lives.
  di::Container* container;
};

TEST_F(DiResolveTest, ConstructorReceivesEveryKindOfDependency) {
  container.Bind<IFirst>().To<First>().AsSingle();
  container.Bind<ISecond>().To<Second>().AsSingle();
  container.Bind<IPlugin>().To<NamedPlugin>().WithArguments("a");
  container.Bind<IPlugin>().To<NamedPlugin>().WithArguments("b");
  // Two ints are bound, one without an id and one with. The dependency with the id must get 42,
  // not 7.
  container.BindInstance(7);
  container.BindInstance(42).WithId("Limit");

  // Everything itself is not bound; Instantiate builds it directly and takes its parts from the
  // bindings.
  auto everything = container.Instantiate<Everything>();

  EXPECT_EQ(journal, std::vector<std::string>{"First"}) << "the lazy dependency is not made yet";
  // IFirst is bound AsSingle, so resolving it again gives the same object and the pointers can be
  // compared.
  EXPECT_EQ(everything->first, container.Resolve<IFirst>());
  EXPECT_EQ(Names(everything->plugins), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(everything->missing, nullptr);
  EXPECT_EQ(everything->maybeFirst, everything->first);
  EXPECT_EQ(everything->limit, 42);
  EXPECT_EQ(everything->container, &container);

  // This first Value call makes Second, which is why the journal grows by one entry only now.
  EXPECT_EQ(everything->second.Value(), container.Resolve<ISecond>());
  EXPECT_EQ(journal, (std::vector<std::string>{"First", "Second"}));
}

// Differs from SecondThenFirst only in the order of its dependencies, so a different journal can
// come only from that order. The pointers are not kept, since the journal holds the result.
struct FirstThenSecond {
  using Inject = di::Deps<IFirst, ISecond>;
  FirstThenSecond(std::shared_ptr<IFirst>, std::shared_ptr<ISecond>) {}
};
struct SecondThenFirst {
  using Inject = di::Deps<ISecond, IFirst>;
  SecondThenFirst(std::shared_ptr<ISecond>, std::shared_ptr<IFirst>) {}
};

TEST_F(DiResolveTest, DependenciesAreResolvedInDeclarationOrder) {
  // Neither binding is AsSingle. Each Instantiate therefore makes new objects and logs them again,
  // which the second half of the test relies on after clearing the journal.
  container.Bind<IFirst>().To<First>();
  container.Bind<ISecond>().To<Second>();

  container.Instantiate<FirstThenSecond>();
  EXPECT_EQ(journal, (std::vector<std::string>{"First", "Second"}));

  journal.clear();
  container.Instantiate<SecondThenFirst>();
  EXPECT_EQ(journal, (std::vector<std::string>{"Second", "First"}));
}

struct LazyHolder {
  using Inject = di::Deps<di::Lazy<ISecond>>;
  explicit LazyHolder(di::Lazy<ISecond> second) : second(std::move(second)) {}
  di::Lazy<ISecond> second;
};

TEST_F(DiResolveTest, LazyResolvesOnFirstValueAndRetriesAfterAFailure) {
  // Succeeds although ISecond is not bound yet: creating the holder does not look the lazy
  // dependency up. The missing binding is reported by Value.
  auto holder = container.Instantiate<LazyHolder>();
  EXPECT_FALSE(holder->second.IsValueCreated());
  EXPECT_THROW(holder->second.Value(), di::ResolveError);

  // The failed lookup was not remembered, so a binding added afterwards is found by the next
  // Value.
  container.Bind<ISecond>().To<Second>().AsSingle();
  // The copy is taken before the value exists. Asking the copy for the value and then the original
  // for IsValueCreated shows that both share one state, not that a finished value was copied.
  const auto copy = holder->second;
  EXPECT_EQ(copy.Value(), container.Resolve<ISecond>());
  EXPECT_TRUE(holder->second.IsValueCreated()) << "copies share the looked-up value";
  EXPECT_EQ(journal, std::vector<std::string>{"Second"});
}

TEST_F(DiResolveTest, LazyOutlivingItsContainerFailsCleanly) {
  std::shared_ptr<LazyHolder> holder;
  {
    // The holder is declared outside this block and the container inside it, so the lazy
    // dependency is left without its container when the block ends. Value must then throw
    // ObjectDisposed instead of reaching into a destroyed container.
    di::Container scoped;
    scoped.Bind<ISecond>().To<Second>().AsSingle();
    holder = scoped.Instantiate<LazyHolder>();
  }
  EXPECT_THROW(holder->second.Value(), engine::ObjectDisposed);
}

struct IHen {
  virtual ~IHen() = default;
};
struct IEgg {
  virtual ~IEgg() = default;
};
// Hen needs an egg and Egg needs a hen. Because Hen takes its side as a Lazy, its constructor can
// finish before an egg exists.
struct Hen : IHen {
  using Inject = di::Deps<di::Lazy<IEgg>>;
  explicit Hen(di::Lazy<IEgg> egg) : egg(std::move(egg)) {}
  di::Lazy<IEgg> egg;
};
struct Egg : IEgg {
  using Inject = di::Deps<IHen>;
  explicit Egg(std::shared_ptr<IHen> hen) : hen(std::move(hen)) {}
  std::shared_ptr<IHen> hen;
};

TEST_F(DiResolveTest, LazyBreaksACycle) {
  container.Bind<IHen>().To<Hen>().AsSingle();
  container.Bind<IEgg>().To<Egg>().AsSingle();

  // Resolve returns the interface, so the cast is needed to reach the members of the concrete
  // type.
  const auto hen = std::static_pointer_cast<Hen>(container.Resolve<IHen>());
  // By now the hen is finished and kept as the single IHen. Making the egg looks IHen up and gets
  // that same hen, so the chain does not loop back into a constructor.
  const auto egg = std::static_pointer_cast<Egg>(hen->egg.Value());
  EXPECT_EQ(egg->hen, hen);
}

// Takes the same list twice, once filled at construction and once looked up later, to show that
// both ways give equal contents.
struct ListHolder {
  using Inject = di::Deps<di::List<IPlugin>, di::Lazy<di::List<IPlugin>>>;
  ListHolder(di::List<IPlugin> plugins, di::Lazy<di::List<IPlugin>> later)
      : plugins(std::move(plugins)), later(std::move(later)) {}
  di::List<IPlugin> plugins;
  di::Lazy<di::List<IPlugin>> later;
};

// A list gathers the bindings made without an id, in the order they were declared, with those of
// the parent container before those of the child. The binding "named" carries the id "x" and is
// therefore absent from the expected names.
TEST_F(DiResolveTest, ListHoldsEveryBindingInOrderParentFirst) {
  struct Early : di::Installer {
    void InstallBindings(di::Container& c) override {
      c.Bind<IPlugin>().To<NamedPlugin>().WithArguments("a");
      c.Bind<IPlugin>().To<NamedPlugin>().WithArguments("b");
    }
  } early;
  struct Late : di::Installer {
    void InstallBindings(di::Container& c) override {
      c.Bind<IPlugin>().To<NamedPlugin>().WithArguments("named").WithId("x");
      c.Bind<IPlugin>().To<NamedPlugin>().WithArguments("c");
    }
  } late;
  // The installers run in the order given: Early adds a and b, then Late adds c.
  container.Build({&early, &late});
  di::Container child(container);
  child.Bind<IPlugin>().To<NamedPlugin>().WithArguments("d");

  // The parent does not see what its child binds, so d is missing here and comes last in the
  // child.
  EXPECT_EQ(Names(container.ResolveAll<IPlugin>()), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(Names(child.ResolveAll<IPlugin>()), (std::vector<std::string>{"a", "b", "c", "d"}));
  const auto holder = child.Instantiate<ListHolder>();
  EXPECT_EQ(Names(holder->plugins), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(Names(holder->later.Value()), (std::vector<std::string>{"a", "b", "c", "d"}));
  // No bindings at all give an empty list, whereas resolving a single IMissing is an error.
  EXPECT_TRUE(container.ResolveAll<IMissing>().empty());
}

struct Settings {
  int volume = 0;
};

// Combines constructor injection with an inject method. The constructor takes IFirst; the
// remaining members keep their defaults until Construct runs.
struct Wired {
  using Inject = di::Deps<IFirst>;
  explicit Wired(std::shared_ptr<IFirst> first) : first(std::move(first)) { journal.push_back("ctor"); }

  // Must stay above the InjectMethod alias, because a class member has to be declared before an
  // alias in the class body can name it. The parameter types alone tell the container what to
  // pass, here including a value by const reference and the container itself.
  void Construct(std::shared_ptr<ISecond> second, const Settings& settings, di::Lazy<IMissing> missing,
                 di::Optional<IMissing> maybe, di::Container& container) {
    journal.push_back("Construct");
    this->second = std::move(second);
    volume = settings.volume;
    lazyMissing = std::move(missing);
    maybeMissing = std::move(maybe);
    this->container = &container;
  }
  using InjectMethod = di::Method<&Wired::Construct>;

  std::shared_ptr<IFirst> first;
  std::shared_ptr<ISecond> second;
  int volume = 0;
  di::Lazy<IMissing> lazyMissing;
  di::Optional<IMissing> maybeMissing;
  di::Container* container = nullptr;
};

TEST_F(DiResolveTest, InjectMethodRunsAfterConstructionAndOnExistingObjects) {
  container.Bind<IFirst>().To<First>().AsSingle();
  container.Bind<ISecond>().To<Second>().AsSingle();
  container.BindInstance(Settings{3});

  const auto made = container.Instantiate<Wired>();
  // The order shows two stages: First is made for the constructor, the constructor runs, and only
  // then is Second made for Construct.
  EXPECT_EQ(journal, (std::vector<std::string>{"First", "ctor", "Second", "Construct"}));
  EXPECT_EQ(made->second, container.Resolve<ISecond>());
  EXPECT_EQ(made->volume, 3);
  EXPECT_EQ(made->maybeMissing, nullptr);
  EXPECT_EQ(made->container, &container);
  EXPECT_THROW(made->lazyMissing.Value(), di::ResolveError);

  // Built by hand with a null IFirst. This constructor logs "ctor" too, so the journal is cleared
  // before Inject.
  Wired existing(nullptr);
  journal.clear();
  container.Inject(existing);
  // Second is missing from the journal because the single instance made earlier is reused.
  EXPECT_EQ(journal, std::vector<std::string>{"Construct"});
  EXPECT_EQ(existing.second, container.Resolve<ISecond>());
  EXPECT_EQ(existing.first, nullptr) << "Inject does not construct";
}

// Two int parameters with another type between them show how several arguments of one type are
// handed out.
struct Priced {
  using Inject = di::Deps<int, IFirst, int>;
  Priced(int low, std::shared_ptr<IFirst> first, int high) : low(low), first(std::move(first)), high(high) {}
  int low;
  std::shared_ptr<IFirst> first;
  int high;
};

TEST_F(DiResolveTest, InstantiateMatchesExtraArgumentsByTypeBeforeTheContainer) {
  container.BindInstance(99);
  container.Bind<IFirst>().To<First>().AsSingle();
  // A separate First that the container does not know, so it can be told apart from the bound
  // single.
  const auto mine = std::make_shared<First>();

  // The ints are used up from left to right: 1 goes to low and 2 to high. The bound 99 is not
  // needed, while IFirst, for which no argument was given, comes from the container.
  const auto both = container.Instantiate<Priced>(1, 2);
  EXPECT_EQ(both->low, 1);
  EXPECT_EQ(both->high, 2);
  EXPECT_EQ(both->first, container.Resolve<IFirst>());

  // The arguments are in a different order from the parameters, since matching goes by type. The
  // pointer is passed as shared_ptr<IFirst>, the type the parameter has.
  const auto one = container.Instantiate<Priced>(std::shared_ptr<IFirst>(mine), 1);
  EXPECT_EQ(one->low, 1);
  EXPECT_EQ(one->high, 99) << "the second int comes from the container";
  EXPECT_EQ(one->first, mine);
}

// --- Errors ---

struct IMid {
  virtual ~IMid() = default;
};
// The middle link of the chain Root -> Mid -> IMissing. Mid is bound but its own dependency is
// not, so the failure occurs two levels below the requested type.
struct Mid : IMid {
  using Inject = di::Deps<IMissing>;
  explicit Mid(std::shared_ptr<IMissing>) {}
};
struct Root {
  using Inject = di::Deps<IMid>;
  explicit Root(std::shared_ptr<IMid>) {}
};

struct ICycleA {
  virtual ~ICycleA() = default;
};
struct ICycleB {
  virtual ~ICycleB() = default;
};
// CycleA and CycleB need each other in their constructors, so neither can be finished first.
struct CycleA : ICycleA {
  using Inject = di::Deps<ICycleB>;
  explicit CycleA(std::shared_ptr<ICycleB>) {}
};
struct CycleB : ICycleB {
  using Inject = di::Deps<ICycleA>;
  explicit CycleB(std::shared_ptr<ICycleA>) {}
};
// Looks its lazy dependency up at once, which closes the cycle.
struct EagerA : ICycleA {
  using Inject = di::Deps<di::Lazy<ICycleB>>;
  explicit EagerA(di::Lazy<ICycleB> b) { b.Value(); }
};
// Depends on the interface it is bound to. Without AsSingle each lookup would start another
// construction, so this checks that cycles are found for transient bindings as well.
struct SelfLoop : ICycleA {
  using Inject = di::Deps<ICycleA>;
  explicit SelfLoop(std::shared_ptr<ICycleA>) {}
};

struct ICdn {
  virtual ~ICdn() = default;
};
struct Cdn : ICdn {};
struct CdnUser {
  using Inject = di::Deps<ICdn>;
  explicit CdnUser(std::shared_ptr<ICdn>) {}
};

// One row of the error table: bind prepares a container, resolve must throw a ResolveError, and
// message is the exact text expected.
struct ErrorCase {
  const char* name;
  std::function<void(di::Container&)> bind;
  std::function<void(di::Container&)> resolve;
  std::string message;
};

// The lambdas take the container as auto, which makes Bind, To and the others dependent names; the
// template keyword in front of them is required for that reason. The messages name the concrete
// type for links being built and the interface for the one that could not be resolved.
TEST_F(DiResolveTest, ResolveErrorsNameTheChain) {
  const std::vector<ErrorCase> cases = {
      {"missing at depth", [](auto& c) { c.template Bind<IMid>().template To<Mid>(); },
       [](auto& c) { c.template Instantiate<Root>(); },
       "Missing binding of IMissing while resolving Root -> Mid -> IMissing"},
      {"missing at the top", [](auto&) {}, [](auto& c) { c.template Resolve<IMissing>(); },
       "Missing binding of IMissing"},
      {"missing id", [](auto& c) { c.BindInstance(5); }, [](auto& c) { c.template Resolve<int>("Limit"); },
       "Missing binding of int (id \"Limit\")"},
      {"cycle",
       [](auto& c) {
         c.template Bind<ICycleA>().template To<CycleA>().AsSingle();
         c.template Bind<ICycleB>().template To<CycleB>().AsSingle();
       },
       [](auto& c) { c.template Resolve<ICycleA>(); }, "Cyclic dependency: CycleA -> CycleB -> CycleA"},
      {"cycle closed by an eager lazy",
       [](auto& c) {
         // Same shape as the previous case, but one side is lazy. The laziness does not help,
         // because EagerA calls Value while it is still being constructed.
         c.template Bind<ICycleA>().template To<EagerA>().AsSingle();
         c.template Bind<ICycleB>().template To<CycleB>().AsSingle();
       },
       [](auto& c) { c.template Resolve<ICycleA>(); }, "Cyclic dependency: EagerA -> CycleB -> EagerA"},
      {"transient self cycle", [](auto& c) { c.template Bind<ICycleA>().template To<SelfLoop>(); },
       [](auto& c) { c.template Resolve<ICycleA>(); }, "Cyclic dependency: SelfLoop -> SelfLoop"},
      {"ambiguous",
       [](auto& c) {
         // Two bindings are fine for a list, but a constructor parameter that wants one ICdn
         // cannot choose between them.
         c.template Bind<ICdn>().template To<Cdn>();
         c.template Bind<ICdn>().template To<Cdn>();
       },
       [](auto& c) { c.template Instantiate<CdnUser>(); },
       "Ambiguous binding: 2 bindings of ICdn where one is expected while resolving CdnUser -> ICdn"},
      {"unused argument", [](auto&) {}, [](auto& c) { c.template Instantiate<Priced>(1, 2, 3); },
       "Argument of type int is not used by Priced while resolving Priced"},
      {"no source", [](auto& c) { c.template Bind<IPlugin>(); },
       [](auto& c) { c.template Resolve<IPlugin>(); },
       "The binding of IPlugin has no source (To, FromInstance or FromMethod) while resolving IPlugin"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // A new container for each row keeps the bindings of one case out of the next.
    di::Container c;
    test.bind(c);
    try {
      test.resolve(c);
      // Without this line, a call that throws nothing would pass unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const di::ResolveError& error) {
      EXPECT_EQ(error.Message(), test.message);
      EXPECT_EQ(error.FullText(), "ResolveError: " + test.message);
    }
    // The failed chain must not leak into the next resolution.
    try {
      // IMissing is unbound in each of the cases, so this lookup fails too. Its message must be
      // free of any "while resolving" part left from the failure above.
      c.Resolve<IMissing>();
    } catch (const di::ResolveError& error) {
      EXPECT_EQ(error.Message(), "Missing binding of IMissing");
    }
  }
}

// How many of the next Flaky constructions fail. It is a global that the fixture does not reset; a
// test sets it to 1 and the failing constructor counts it back to 0.
int flakyFailures = 0;

struct IFlaky {
  virtual ~IFlaky() = default;
};
struct Flaky : IFlaky {
  using Inject = di::Deps<IFirst>;
  // The IFirst parameter has been resolved before this body runs, so First already exists when the
  // exception leaves the constructor.
  explicit Flaky(std::shared_ptr<IFirst> first) : first(std::move(first)) {
    if (flakyFailures > 0) {
      --flakyFailures;
      throw std::runtime_error("disk full");
    }
  }
  std::shared_ptr<IFirst> first;
};
// Wraps a list in a Lazy, so the failure of one list element surfaces from Value and not from
// creating the user.
struct FlakyUser {
  using Inject = di::Deps<di::Lazy<di::List<IFlaky>>>;
  explicit FlakyUser(di::Lazy<di::List<IFlaky>> all) : all(std::move(all)) {}
  di::Lazy<di::List<IFlaky>> all;
};

TEST_F(DiResolveTest, ConstructorFailurePassesThroughAndALaterResolveRetries) {
  container.Bind<IFirst>().To<First>().AsSingle();
  container.Bind<IFlaky>().To<Flaky>().AsSingle();

  flakyFailures = 1;
  try {
    container.Resolve<IFlaky>();
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "disk full");
    // The constructor's own exception must arrive unchanged. The null result of the cast shows
    // that it is not an engine exception.
    EXPECT_EQ(dynamic_cast<const engine::Exception*>(&error), nullptr) << "not wrapped";
  }

  const auto flaky = std::static_pointer_cast<Flaky>(container.Resolve<IFlaky>());
  // The failed attempt left no half-made single behind: the retry creates a Flaky, and the next
  // Resolve returns that one.
  EXPECT_EQ(container.Resolve<IFlaky>(), flaky);
  EXPECT_EQ(flaky->first, container.Resolve<IFirst>());
  // Flaky was constructed twice but First only once, so the single survived the failure.
  EXPECT_EQ(journal, std::vector<std::string>{"First"}) << "what was made before the failure is kept";
}

TEST_F(DiResolveTest, LazyListFailureIsCatchableAndRetried) {
  container.Bind<IFirst>().To<First>().AsSingle();
  container.Bind<IFlaky>().To<Flaky>().AsSingle();
  const auto user = container.Instantiate<FlakyUser>();

  flakyFailures = 1;
  EXPECT_THROW(user->all.Value(), std::runtime_error);
  // The counter is back at 0, so the second Value builds the list anew and finds its one binding.
  EXPECT_EQ(user->all.Value().size(), 1u);
}

// Logs and traces name types without their namespaces; a template keeps its arguments whole, so the
// name of a box of items is not the tail of its argument.
TEST(DiTypeNameTest, SimpleNamesDropNamespacesAndKeepTemplateArguments) {
  using namespace type_name_tests;
  // Box<Item> keeps the namespace inside the angle brackets and loses only the one in front.
  // Nested drops its enclosing class as well, and IFirst its unnamed namespace.
  const struct {
    const std::type_info& type;
    const char* simple;
  } cases[] = {
      {typeid(Item), "Item"},
      {typeid(Box<Item>), "Box<type_name_tests::Item>"},
      {typeid(Outer::Nested), "Nested"},
      {typeid(IFirst), "IFirst"},
      {typeid(int), "int"},
  };
  for (const auto& c : cases) EXPECT_EQ(di::SimpleTypeName(c.type), c.simple) << di::ReadableTypeName(c.type);
}

}  // namespace
