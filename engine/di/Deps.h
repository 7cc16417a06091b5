#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Exception.h"

// What a class declares for the container. This header is all a class needs to state its dependencies.
//
//   class Foo : public IFoo, public engine::IDisposable {
//    public:
//     using Inject = di::Deps<IBar, di::Lazy<IBaz>, di::List<IPlugin>, di::Optional<IQux>, di::Id<"Start",
//     Time>>; using Interfaces = di::Implements<IFoo, engine::IDisposable>; Foo(std::shared_ptr<IBar>,
//     di::Lazy<IBaz>, di::List<IPlugin>, std::shared_ptr<IQux>, Time start);
//   };
//
// The constructor receives, per entry: a plain type `I` as `std::shared_ptr<I>` (or `I&`, `const I&`, or a
// copy of `I`: a reference is only safe while something else keeps the object alive), and every other kind
// as itself; `Optional` and `Id` also convert to `std::shared_ptr`, `Id` to its value.
namespace engine::di {

// Constructor dependencies, in parameter order.
template <typename... Ds>
struct Deps {};

// The contracts `BindInterfacesTo<T>()` binds T under. C++ cannot list a class's bases, so the class does.
template <typename... Is>
struct Implements {};

// Methods the container calls after construction and on `Container::Inject`, in order:
// `using InjectMethod = di::Method<&Foo::Construct>;`. Their arguments follow the parameter types
// (`std::shared_ptr<I>`, `const I&`, `di::Lazy<I>`, `di::List<I>`, `di::Optional<I>`, `di::Id<...>`,
// `di::Container&`).
template <auto... Methods>
struct Method {};

// Every binding of I, in binding order: the parent container's first, then the owner's own.
template <typename I>
class List : public std::vector<std::shared_ptr<I>> {
 public:
  using std::vector<std::shared_ptr<I>>::vector;
};

// A single binding of I, or empty when I is bound nowhere.
template <typename I>
class Optional : public std::shared_ptr<I> {
 public:
  Optional() = default;
  explicit Optional(std::shared_ptr<I> object) : std::shared_ptr<I>(std::move(object)) {}
};

// A string literal usable as a template argument: `di::Id<"RefreshTime", Time>`.
template <std::size_t N>
struct IdName {
  char chars[N]{};
  constexpr IdName(const char (&text)[N]) { std::copy_n(text, N, chars); }
  constexpr std::string_view View() const { return {chars, N - 1}; }
};

// The binding of T made `WithId(Name)`. Required: resolving it fails when there is none.
template <IdName Name, typename T>
class Id : public std::shared_ptr<T> {
 public:
  static constexpr std::string_view kId = Name.View();

  Id() = default;
  explicit Id(std::shared_ptr<T> object) : std::shared_ptr<T>(std::move(object)) {}

  // Lets a constructor take the bound value itself (`Time start`).
  operator T&() const { return **this; }
};

namespace detail {

template <typename T>
struct LazyValue {
  using type = std::shared_ptr<T>;
};
template <typename I>
struct LazyValue<std::shared_ptr<I>> {
  using type = std::shared_ptr<I>;
};
template <typename I>
struct LazyValue<List<I>> {
  using type = List<I>;
};
template <typename I>
struct LazyValue<Optional<I>> {
  using type = Optional<I>;
};
template <IdName N, typename T>
struct LazyValue<Id<N, T>> {
  using type = Id<N, T>;
};

}  // namespace detail

// A dependency looked up on the first `Value()`, in the container that made its owner. A failed look-up
// throws from `Value()` and is tried again on the next call. Copies share the looked-up value.
// `Lazy<I>` answers `std::shared_ptr<I>`; `Lazy<List<I>>`, `Lazy<Optional<I>>` and `Lazy<Id<...>>` answer
// that kind.
template <typename T>
class Lazy {
 public:
  using ValueType = typename detail::LazyValue<T>::type;
  using Resolver = std::function<ValueType()>;

  Lazy() = default;
  explicit Lazy(Resolver resolve)
      : state_(std::make_shared<State>(State{std::move(resolve), std::nullopt})) {}

  const ValueType& Value() const {
    if (!state_) throw InvalidOperation("This Lazy was not made by a container.");
    if (!state_->value) state_->value.emplace(state_->resolve());
    return *state_->value;
  }

  bool IsValueCreated() const { return state_ && state_->value.has_value(); }

  // Forgets the looked-up value when called, if any copy of this Lazy is still there. The container that
  // made it calls this when it goes: lazy dependencies exist to close cycles, and a cached value would keep
  // the cycle's objects alive for good.
  std::function<void()> Forgetter() const {
    return [weak = std::weak_ptr<State>(state_)] {
      if (auto state = weak.lock()) state->value.reset();
    };
  }

  auto operator->() const requires std::is_same_v<ValueType, std::shared_ptr<T>> { return Value().get(); }

 private:
  struct State {
    Resolver resolve;
    std::optional<ValueType> value;
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine::di
