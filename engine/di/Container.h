#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/di/ILateTickable.h"
#include "engine/di/Installer.h"
#include "engine/di/ResolveError.h"
#include "engine/di/TypeName.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace engine::di {

class Container;

namespace detail {

// An object behind a type-erased pointer; which type it points at is known from where it came from.
using Erased = std::shared_ptr<void>;
using Caster = Erased (*)(const Erased&);

// Turns a pointer to a From into a pointer to its To part, still erased.
template <typename From, typename To>
Erased Upcast(const Erased& object) {
  std::shared_ptr<To> part = std::static_pointer_cast<From>(object);
  return part;
}

template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// How a value given to the container is kept: string literals become strings.
template <typename A>
using Stored =
    std::conditional_t<std::is_same_v<std::decay_t<A>, const char*> || std::is_same_v<std::decay_t<A>, char*>,
                       std::string, std::decay_t<A>>;

// An argument fixed by `WithArguments` or passed to `Instantiate`.
struct Arg {
  const std::type_info* type;
  Erased value;
};

template <typename A>
Arg MakeArg(A&& value) {
  using V = std::decay_t<A>;
  if constexpr (IsSharedPtr<V>::value) {
    using E = typename V::element_type;
    static_assert(!std::is_const_v<E>, "pass arguments as std::shared_ptr to a non-const type");
    return Arg{&typeid(E), Erased(std::forward<A>(value))};
  } else {
    return Arg{&typeid(Stored<A>), std::make_shared<Stored<A>>(std::forward<A>(value))};
  }
}

// The arguments of one construction; each is used once, by the first dependency of its exact type.
class ArgState {
 public:
  ArgState() = default;
  explicit ArgState(const std::vector<Arg>& args) : args_(&args), used_(args.size(), false) {}
  Erased Take(const std::type_info& type);

 private:
  const std::vector<Arg>* args_ = nullptr;
  std::vector<bool> used_;
};

// Throws when an argument would be left over: a mistyped argument must not silently lose to the container.
void CheckArguments(const std::vector<Arg>& args, const std::vector<const std::type_info*>& slots,
                    std::string_view target);

// One step of the resolution chain of the current thread. Pushing a key already on the chain is a cycle
// and throws; a null key (a plain `Instantiate`) never is.
class ChainFrame {
 public:
  ChainFrame(const void* key, std::string_view label);
  ~ChainFrame();
  ChainFrame(const ChainFrame&) = delete;
  ChainFrame& operator=(const ChainFrame&) = delete;
};

// " while resolving A -> B -> last" (without `last` when empty), or "" when there is no chain to show.
std::string ChainSuffix(std::string_view last);

enum class Scope { Transient, Single };

struct Contract {
  const std::type_info* type;
  Caster cast = nullptr;  // set with the source, once the concrete type is known
};

// What one binding statement made.
struct Binding {
  std::vector<Contract> contracts;
  std::string id;
  std::string label;  // the concrete type, for chains and logs
  Scope scope = Scope::Transient;
  bool nonLazy = false;
  bool nonLazyDone = false;
  bool constructs = false;  // constructor injection, as opposed to an instance or a method
  const std::type_info* concrete = nullptr;
  std::function<Erased(Container&, const std::vector<Arg>&, std::string_view)> source;
  std::vector<Arg> args;
  Erased instance;
};

struct Decorator {
  const std::type_info* contract;
  std::string label;
  // Builds the decorator around `inner`; both erased as the contract.
  std::function<Erased(Container&, const Erased&, std::string_view)> make;
  // Decorators of single inner objects, so every resolve of the contract meets the same one.
  std::vector<std::pair<std::weak_ptr<Binding>, Erased>> made;
};

// Passes a resolved `I` to a constructor parameter of type `std::shared_ptr<I>`, `I&`, `const I&` or `I`.
template <typename I>
class Resolved {
 public:
  explicit Resolved(std::shared_ptr<I> object) : object_(std::move(object)) {}
  operator std::shared_ptr<I>() const { return object_; }
  operator I&() const { return *object_; }
  const std::shared_ptr<I>& Ptr() const { return object_; }

 private:
  std::shared_ptr<I> object_;
};

template <typename V>
V ToLazyValue(V value) {
  return value;
}
template <typename I>
std::shared_ptr<I> ToLazyValue(Resolved<I> value) {
  return value.Ptr();
}

// How each kind of dependency is obtained. `Get` answers the constructor argument; `ArgType` is the type a
// `WithArguments` value must have to stand in for it (none for kinds the container alone provides).
template <typename D>
struct Dep {
  static_assert(!std::is_reference_v<D> && !std::is_pointer_v<D>,
                "list dependencies by type: di::Deps<IFoo>");
  using Param = Resolved<D>;
  static const std::type_info* ArgType() { return &typeid(D); }
  static Param Get(Container& container, ArgState& args);
};
template <typename I>
struct Dep<std::shared_ptr<I>> {
  using Param = std::shared_ptr<I>;
  static const std::type_info* ArgType() { return &typeid(I); }
  static Param Get(Container& container, ArgState& args);
};
template <typename X>
struct Dep<Lazy<X>> {
  using Param = Lazy<X>;
  static const std::type_info* ArgType() { return nullptr; }
  static Param Get(Container& container, ArgState& args);
};
template <typename I>
struct Dep<List<I>> {
  using Param = List<I>;
  static const std::type_info* ArgType() { return nullptr; }
  static Param Get(Container& container, ArgState& args);
};
template <typename I>
struct Dep<Optional<I>> {
  using Param = Optional<I>;
  static const std::type_info* ArgType() { return nullptr; }
  static Param Get(Container& container, ArgState& args);
};
template <IdName N, typename T>
struct Dep<Id<N, T>> {
  using Param = Id<N, T>;
  static const std::type_info* ArgType() { return nullptr; }
  static Param Get(Container& container, ArgState& args);
};
template <>
struct Dep<Container> {
  using Param = Container&;
  static const std::type_info* ArgType() { return nullptr; }
  static Container& Get(Container& container, ArgState&) { return container; }
};

template <typename T>
struct InjectOf {
  using type = Deps<>;
};
template <typename T>
requires requires {
  typename T::Inject;
}
struct InjectOf<T> {
  using type = typename T::Inject;
};

template <typename T>
struct MethodsOf {
  using type = Method<>;
};
template <typename T>
requires requires {
  typename T::InjectMethod;
}
struct MethodsOf<T> {
  using type = typename T::InjectMethod;
};

template <typename M>
struct MethodTraits;
template <typename C, typename R, typename... Ps>
struct MethodTraits<R (C::*)(Ps...)> {
  using Params = Deps<std::remove_cvref_t<Ps>...>;
};
template <typename C, typename R, typename... Ps>
struct MethodTraits<R (C::*)(Ps...) noexcept> {
  using Params = Deps<std::remove_cvref_t<Ps>...>;
};

template <typename T>
concept SelfConstructible = std::is_class_v<T> && !std::is_abstract_v<T> &&
                            (requires { typename T::Inject; } || std::is_default_constructible_v<T>);

template <typename... Ds>
void AppendArgSlots(std::vector<const std::type_info*>& slots, Deps<Ds...>) {
  (slots.push_back(Dep<Ds>::ArgType()), ...);
}
template <auto... Ms>
void AppendMethodArgSlots(std::vector<const std::type_info*>& slots, Method<Ms...>) {
  (AppendArgSlots(slots, typename MethodTraits<decltype(Ms)>::Params{}), ...);
}

// The braced lists below fix the resolution order to the declaration order.
template <typename T, typename... Ds>
std::shared_ptr<T> ConstructWith(Container& container, ArgState& args, Deps<Ds...>) {
  std::tuple<typename Dep<Ds>::Param...> params{Dep<Ds>::Get(container, args)...};
  return std::apply([](auto&&... p) { return std::make_shared<T>(std::forward<decltype(p)>(p)...); },
                    std::move(params));
}

template <auto M, typename T, typename... Ds>
void CallInjectMethod(T& object, Container& container, ArgState& args, Deps<Ds...>) {
  std::tuple<typename Dep<Ds>::Param...> params{Dep<Ds>::Get(container, args)...};
  std::apply([&object](auto&&... p) { (object.*M)(std::forward<decltype(p)>(p)...); }, std::move(params));
}

template <typename T, auto... Ms>
void InjectMethods(T& object, Container& container, ArgState& args, Method<Ms...>) {
  (CallInjectMethod<Ms>(object, container, args, typename MethodTraits<decltype(Ms)>::Params{}), ...);
}

// Constructor injection followed by method injection.
template <typename T>
std::shared_ptr<T> Create(Container& container, const std::vector<Arg>& args, std::string_view label) {
  ArgState state;
  if (!args.empty()) {
    std::vector<const std::type_info*> slots;
    AppendArgSlots(slots, typename InjectOf<T>::type{});
    AppendMethodArgSlots(slots, typename MethodsOf<T>::type{});
    CheckArguments(args, slots, label);
    state = ArgState(args);
  }
  auto object = ConstructWith<T>(container, state, typename InjectOf<T>::type{});
  InjectMethods(*object, container, state, typename MethodsOf<T>::type{});
  return object;
}

template <typename F>
decltype(auto) InvokeFactory(F& factory, Container& container) {
  if constexpr (std::is_invocable_v<F&, Container&>)
    return factory(container);
  else
    return factory();
}

}  // namespace detail

// The chain returned by `Bind`: picks the source, scope, id and arguments of one binding statement.
// Without a source a self binding `Bind<T>()` of a concrete class constructs T.
template <typename... Cs>
class Binder {
  static_assert(sizeof...(Cs) > 0, "bind at least one contract");

 public:
  explicit Binder(std::shared_ptr<detail::Binding> binding) : binding_(std::move(binding)) {}

  // Constructor injection of T (its `Inject` list, then its `InjectMethod`).
  template <typename T>
  Binder& To() {
    static_assert(std::is_class_v<T> && !std::is_abstract_v<T>, "To<T>: T must be a concrete class");
    static_assert((std::is_convertible_v<T*, Cs*> && ...), "To<T>: T must derive from every contract");
    SetConcrete<T>(typeid(T), true);
    binding_->source = [](Container& container, const std::vector<detail::Arg>& args,
                          std::string_view label) {
      return detail::Erased(detail::Create<T>(container, args, label));
    };
    return *this;
  }

  // This very object, for every resolve.
  template <typename X>
  Binder& FromInstance(std::shared_ptr<X> object) {
    static_assert(!std::is_const_v<X>, "FromInstance: bind a non-const object");
    static_assert((std::is_convertible_v<X*, Cs*> && ...),
                  "FromInstance: the object must derive from every contract");
    if (!object) throw ArgumentError("FromInstance: the instance of " + TypeName<X>() + " is empty.");
    if constexpr (std::is_polymorphic_v<X>)
      SetConcrete<X>(typeid(*object), false);
    else
      SetConcrete<X>(typeid(X), false);
    binding_->scope = detail::Scope::Single;
    binding_->source = [object = detail::Erased(std::move(object))](
                           Container&, const std::vector<detail::Arg>&, std::string_view) { return object; };
    return *this;
  }

  // A copy of `value`, shared by every resolve.
  template <typename X>
  requires(!detail::IsSharedPtr<std::decay_t<X>>::value) Binder& FromInstance(X&& value) {
    return FromInstance(std::make_shared<detail::Stored<X>>(std::forward<X>(value)));
  }

  // `method(container)` (or `method()`) makes the object; it may answer a shared_ptr or a value.
  // Transient unless `AsSingle`. Sources that need more than the container build on this.
  template <typename F>
  Binder& FromMethod(F method) {
    using Result = std::remove_cvref_t<decltype(detail::InvokeFactory(method, std::declval<Container&>()))>;
    if constexpr (detail::IsSharedPtr<Result>::value) {
      using X = typename Result::element_type;
      static_assert((std::is_convertible_v<X*, Cs*> && ...),
                    "FromMethod: the result must derive from every contract");
      SetConcrete<X>(typeid(X), false);
      binding_->source = [method = std::move(method)](Container& container, const std::vector<detail::Arg>&,
                                                      std::string_view label) mutable {
        std::shared_ptr<X> made = detail::InvokeFactory(method, container);
        if (!made) throw ResolveError("FromMethod made no " + std::string(label) + detail::ChainSuffix({}));
        return detail::Erased(std::move(made));
      };
    } else {
      static_assert((std::is_convertible_v<Result*, Cs*> && ...),
                    "FromMethod: the result must derive from every contract");
      SetConcrete<Result>(typeid(Result), false);
      binding_->source = [method = std::move(method)](Container& container, const std::vector<detail::Arg>&,
                                                      std::string_view) mutable {
        return detail::Erased(std::make_shared<Result>(detail::InvokeFactory(method, container)));
      };
    }
    return *this;
  }

  // Component T of a new instance of `tmpl` under `parent`, every component of the new tree injected from
  // the resolving container; the scene owns it. Include engine/scene/Template.h to use it.
  template <typename T>
  Binder& FromNewTemplate(engine::Template tmpl, engine::Transform* parent = nullptr);

  // One instance for this statement, shared by all its contracts. `ResolveNonLazy` warns when one class is
  // bound this way twice without an id or arguments, since that is rarely meant.
  Binder& AsSingle() {
    binding_->scope = detail::Scope::Single;
    return *this;
  }
  // A new instance for each resolve.
  Binder& AsTransient() {
    binding_->scope = detail::Scope::Transient;
    return *this;
  }
  // Created when the container is built, after all installers, in binding order.
  Binder& NonLazy() {
    binding_->nonLazy = true;
    return *this;
  }
  // Reachable only through `Id<"id", T>` or `Resolve<T>("id")`.
  Binder& WithId(std::string id) {
    binding_->id = std::move(id);
    return *this;
  }
  // Constructor (and inject method) arguments, each used by the first dependency of its exact type before
  // the container is asked. Pass objects as std::shared_ptr<Contract>, values by value.
  template <typename... A>
  Binder& WithArguments(A&&... args) {
    (binding_->args.push_back(detail::MakeArg(std::forward<A>(args))), ...);
    return *this;
  }

 private:
  template <typename T>
  void SetConcrete(const std::type_info& dynamicType, bool constructs) {
    binding_->concrete = &typeid(T);
    binding_->label = ReadableTypeName(dynamicType);
    binding_->constructs = constructs;
    std::size_t i = 0;
    ((binding_->contracts[i++].cast = &detail::Upcast<T, Cs>), ...);
  }

  std::shared_ptr<detail::Binding> binding_;
};

// The chain returned by `Decorate<I>()`.
template <typename I>
class DecoratorBinder {
 public:
  explicit DecoratorBinder(detail::Decorator& decorator) : decorator_(&decorator) {}

  // D takes the earlier I among its dependencies (as `I` or `std::shared_ptr<I>`) and stands in for it.
  template <typename D>
  void With() {
    static_assert(std::is_convertible_v<D*, I*>, "With<D>: D must derive from the decorated contract");
    decorator_->label = TypeName<D>();
    decorator_->make = [](Container& container, const detail::Erased& inner, std::string_view label) {
      const std::vector<detail::Arg> args{detail::Arg{&typeid(I), inner}};
      std::shared_ptr<I> made = detail::Create<D>(container, args, label);
      return detail::Erased(std::move(made));
    };
  }

 private:
  detail::Decorator* decorator_;
};

// The dependency-injection container. Installers bind contracts to sources; objects are made on their first
// resolve (or at `Build` for `NonLazy`) with their dependencies from the container that holds the binding.
// A child container falls back to its parent: its own bindings shadow the parent's for single resolves, and
// lists hold the parent's bindings first. Main thread only.
class Container : public engine::IDisposable {
 public:
  Container();
  // The parent must outlive the child.
  explicit Container(Container& parent);
  ~Container() override;
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  std::unique_ptr<Container> CreateChild() { return std::make_unique<Container>(*this); }
  Container* Parent() const { return parent_; }

  // --- Binding ---

  template <typename... Cs>
  Binder<Cs...> Bind() {
    Binder<Cs...> binder(AddBinding({&typeid(Cs)...}));
    if constexpr (sizeof...(Cs) == 1 && (detail::SelfConstructible<Cs> && ...)) binder.template To<Cs...>();
    return binder;
  }

  // T under exactly the contracts of its `Interfaces` list.
  template <typename T>
  auto BindInterfacesTo() {
    return BindListTo<T>(typename InterfacesOf<T>::type{});
  }

  // T under its `Interfaces` list and as itself.
  template <typename T>
  auto BindInterfacesAndSelfTo() {
    return BindSelfAndListTo<T>(typename InterfacesOf<T>::type{});
  }

  // `value` under its own type: a std::shared_ptr binds the object it points at, anything else a copy.
  template <typename X>
  auto BindInstance(X&& value) {
    if constexpr (detail::IsSharedPtr<std::decay_t<X>>::value) {
      using E = typename std::decay_t<X>::element_type;
      auto binder = Bind<E>();
      binder.FromInstance(std::forward<X>(value));
      return binder;
    } else {
      auto binder = Bind<detail::Stored<X>>();
      binder.FromInstance(std::forward<X>(value));
      return binder;
    }
  }

  // Wraps every single resolve of I, here and in child containers, in a decorator. Decorators apply in
  // the order they were declared, the parent's first; lists of I are left alone.
  template <typename I>
  DecoratorBinder<I> Decorate() {
    return DecoratorBinder<I>(AddDecorator(typeid(I)));
  }

  // --- Installing ---

  // Runs one installer now; installers call it to install others in place.
  void Install(Installer& installer);
  template <typename T, typename... A>
  void Install(A&&... args) {
    T installer(std::forward<A>(args)...);
    Install(installer);
  }

  // Runs the installers in order, then creates the non-lazy bindings, raising the notifications around
  // the two steps. A container without a parent counts as the app-wide one.
  void Build(std::span<Installer* const> installers);
  void Build(std::initializer_list<Installer*> installers) {
    Build(std::span<Installer* const>(installers.begin(), installers.size()));
  }

  // Creates the non-lazy bindings not created yet, in binding order. A constructor's failure propagates;
  // the bindings after it are left for the next call.
  void ResolveNonLazy();

  // --- Resolving ---

  // The single binding of I (the one with `id` when given). Throws ResolveError when there is none, when
  // the nearest container that binds I binds it more than once, and on a cycle.
  template <typename I>
  std::shared_ptr<I> Resolve(std::string_view id = {}) {
    return std::static_pointer_cast<I>(ResolveSingle(typeid(I), id, false));
  }
  // As Resolve, but empty when I is bound nowhere.
  template <typename I>
  std::shared_ptr<I> TryResolve(std::string_view id = {}) {
    return std::static_pointer_cast<I>(ResolveSingle(typeid(I), id, true));
  }
  // Every binding of I without an id, the ancestors' first, each container in binding order.
  template <typename I>
  List<I> ResolveAll() {
    List<I> all;
    ResolveEvery(typeid(I), [&all](const detail::Erased& object) {
      all.push_back(std::static_pointer_cast<I>(object));
    });
    return all;
  }

  // A new T, injected from this container, with `extraArgs` matched by type first. Not bound, not disposed.
  template <typename T, typename... A>
  std::shared_ptr<T> Instantiate(A&&... extraArgs) {
    ThrowIfDisposed();
    std::vector<detail::Arg> args;
    args.reserve(sizeof...(A));
    (args.push_back(detail::MakeArg(std::forward<A>(extraArgs))), ...);
    const std::string label = TypeName<T>();
    detail::ChainFrame frame(nullptr, label);
    return detail::Create<T>(*this, args, label);
  }

  // Builds `tmpl` under `parent`, injects every component of the new tree that declares an injection
  // method, and answers its T (the root's, else the first below; null when none). Include
  // engine/scene/Template.h to use it.
  template <typename T>
  T* InstantiateTemplate(const engine::Template& tmpl, engine::Transform* parent = nullptr);

  // Runs the `InjectMethod` of an object made elsewhere.
  template <typename T>
  void Inject(T& object) {
    using Methods = typename detail::MethodsOf<T>::type;
    if constexpr (!std::is_same_v<Methods, Method<>>) {
      ThrowIfDisposed();
      const std::string label = TypeName<T>();
      detail::ChainFrame frame(nullptr, label);
      detail::ArgState none;
      detail::InjectMethods(object, *this, none, Methods{});
    }
  }

  // Whether this container or an ancestor binds T (with `id` when given). Resolves nothing.
  template <typename T>
  bool HasBinding(std::string_view id = {}) const {
    return HasBindingOf(typeid(T), id);
  }

  // The number of contracts (type and id) this container binds, its ancestors' not counted.
  int BindingCount() const;

  // --- Lifetime ---

  // Calls `LateTick` of the objects this container binds under ILateTickable, in binding order. They are
  // created on the first tick that finds them; the parent's are not ticked here.
  void LateTick();

  // Disposes every object this container made under the contract engine::IDisposable, once each, the last
  // made first. A failure is logged and the rest go on. Later resolves throw ObjectDisposed; the container
  // never calls initialisation methods, its owner does.
  void Dispose() override;
  bool IsDisposed() const { return disposed_; }

  // --- Notifications ---

  // Of the app-wide container: before the installers run, after them (with `BindingCount()`), and after
  // the non-lazy bindings are created.
  static inline Event<> AppInstallStarted;
  static inline Event<int> AppInstallFinished;
  static inline Event<> AppResolveFinished;
  // Of this container (a scene's): after its installers ran, after its non-lazy bindings are created.
  Event<> InstallFinished;
  Event<> ResolveFinished;

 private:
  template <typename>
  friend struct detail::Dep;

  struct Entry {
    std::shared_ptr<detail::Binding> binding;
    std::size_t contract;
  };

  template <typename T>
  struct InterfacesOf {
    static_assert(
        requires { typename T::Interfaces; },
        "BindInterfacesTo<T>: T must declare `using Interfaces = di::Implements<...>;`");
    using type = typename T::Interfaces;
  };

  template <typename T, typename... Is>
  Binder<Is...> BindListTo(Implements<Is...>) {
    Binder<Is...> binder(AddBinding({&typeid(Is)...}));
    binder.template To<T>();
    return binder;
  }
  template <typename T, typename... Is>
  Binder<T, Is...> BindSelfAndListTo(Implements<Is...>) {
    Binder<T, Is...> binder(AddBinding({&typeid(T), &typeid(Is)...}));
    binder.template To<T>();
    return binder;
  }

  std::shared_ptr<detail::Binding> AddBinding(std::initializer_list<const std::type_info*> contracts);
  detail::Decorator& AddDecorator(const std::type_info& contract);

  detail::Erased ResolveSingle(const std::type_info& type, std::string_view id, bool optional);
  void ResolveEvery(const std::type_info& type, const std::function<void(const detail::Erased&)>& add);
  bool HasBindingOf(const std::type_info& type, std::string_view id) const;
  // The object of a binding of this container, made here if needed.
  detail::Erased Produce(detail::Binding& binding);
  detail::Erased ApplyDecorators(const std::type_info& type, detail::Erased object,
                                 const std::shared_ptr<detail::Binding>& inner);
  detail::Erased Decorated(detail::Decorator& decorator, const detail::Erased& inner,
                           const std::shared_ptr<detail::Binding>& binding);
  // Root first, this container last.
  std::vector<Container*> Lineage();
  Container* CheckedParent() const;
  void WarnAboutRepeatedSingles();
  void ThrowIfDisposed() const;
  std::weak_ptr<void> AliveToken() const { return alive_; }
  // Runs when this container is destroyed (the lazy dependencies it made forget their values).
  void ForgetWhenDestroyed(std::function<void()> forget) { forgetters_.push_back(std::move(forget)); }

  Container* parent_ = nullptr;
  std::weak_ptr<void> parentAlive_;
  std::shared_ptr<void> alive_;
  std::vector<std::shared_ptr<detail::Binding>> bindings_;
  std::unordered_map<std::type_index, std::vector<Entry>> index_;
  std::vector<std::unique_ptr<detail::Decorator>> decorators_;
  std::vector<std::pair<std::shared_ptr<engine::IDisposable>, const std::string*>> disposables_;
  std::vector<std::shared_ptr<ILateTickable>> lateTickables_;
  std::vector<std::function<void()>> forgetters_;
  std::unordered_set<std::type_index> warnedSingles_;
  bool disposing_ = false;
  bool disposed_ = false;
};

namespace detail {

template <typename D>
typename Dep<D>::Param Dep<D>::Get(Container& container, ArgState& args) {
  if (auto given = args.Take(typeid(D))) return Param(std::static_pointer_cast<D>(given));
  return Param(container.Resolve<D>());
}

template <typename I>
typename Dep<std::shared_ptr<I>>::Param Dep<std::shared_ptr<I>>::Get(Container& container, ArgState& args) {
  if (auto given = args.Take(typeid(I))) return std::static_pointer_cast<I>(given);
  return container.Resolve<I>();
}

template <typename X>
typename Dep<Lazy<X>>::Param Dep<Lazy<X>>::Get(Container& container, ArgState&) {
  using Value = typename Lazy<X>::ValueType;
  Lazy<X> lazy([owner = &container, alive = container.AliveToken()]() -> Value {
    if (alive.expired()) throw ObjectDisposed("The container of this lazy dependency no longer exists.");
    ArgState none;
    return Value(ToLazyValue(Dep<X>::Get(*owner, none)));
  });
  container.ForgetWhenDestroyed(lazy.Forgetter());
  return lazy;
}

template <typename I>
typename Dep<List<I>>::Param Dep<List<I>>::Get(Container& container, ArgState&) {
  return container.ResolveAll<I>();
}

template <typename I>
typename Dep<Optional<I>>::Param Dep<Optional<I>>::Get(Container& container, ArgState&) {
  return Optional<I>(container.TryResolve<I>());
}

template <IdName N, typename T>
typename Dep<Id<N, T>>::Param Dep<Id<N, T>>::Get(Container& container, ArgState&) {
  return Id<N, T>(container.Resolve<T>(N.View()));
}

}  // namespace detail

}  // namespace engine::di
