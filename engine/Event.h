#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

// Identifies one subscription of an Event; 0 is never issued.
using SubscriptionToken = std::uint64_t;

namespace detail {

// A member-function pointer kept as bytes so that `Unsubscribe(owner, &T::Method)` can find it again.
struct MethodKey {
  std::type_index type{typeid(void)};
  std::array<unsigned char, 2 * sizeof(void*)> bytes{};

  template <typename M>
  static MethodKey Of(M method) {
    static_assert(sizeof(M) <= sizeof(bytes), "member pointer too large");
    MethodKey key;
    key.type = std::type_index(typeid(M));
    std::memcpy(key.bytes.data(), &method, sizeof(M));
    return key;
  }
  bool operator==(const MethodKey& other) const { return type == other.type && bytes == other.bytes; }
};

std::uint64_t NextSubscriptionToken();

}  // namespace detail

// A multicast delegate. Handlers run synchronously on the raising thread, in subscription order, over a
// snapshot taken when the raise begins: subscriptions added or removed during a raise take effect from the
// next raise. Subscribing and unsubscribing are thread-safe; a raise allocates nothing.
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  SubscriptionToken Subscribe(Handler handler) { return Add(std::move(handler), nullptr, std::nullopt); }

  // Subscribes `owner->method`; the owner must outlive the subscription or unsubscribe first.
  template <typename T, typename R, typename... MArgs>
  SubscriptionToken Subscribe(T* owner, R (T::*method)(MArgs...)) {
    return Add([owner, method](Args... args) { (owner->*method)(args...); }, owner,
               detail::MethodKey::Of(method));
  }
  template <typename T, typename R, typename... MArgs>
  SubscriptionToken Subscribe(const T* owner, R (T::*method)(MArgs...) const) {
    return Add([owner, method](Args... args) { (owner->*method)(args...); }, owner,
               detail::MethodKey::Of(method));
  }

  // Subscribes a callback that `UnsubscribeAll(owner)` removes.
  SubscriptionToken Subscribe(const void* owner, Handler handler) {
    return Add(std::move(handler), owner, std::nullopt);
  }

  bool Unsubscribe(SubscriptionToken token) {
    return RemoveWhere([&](const Entry& e) { return e.token == token; }, false);
  }

  // Removes the most recently added registration of `owner->method`, like a delegate's `-=`.
  template <typename T, typename M>
  bool Unsubscribe(const T* owner, M method) {
    const auto key = detail::MethodKey::Of(method);
    return RemoveWhere(
        [&](const Entry& e) {
          return e.owner == static_cast<const void*>(owner) && e.method && *e.method == key;
        },
        true);
  }

  void UnsubscribeAll(const void* owner) {
    std::lock_guard lock(mutex_);
    if (!handlers_) return;
    if (std::none_of(handlers_->begin(), handlers_->end(),
                     [owner](const Entry& e) { return e.owner == owner; }))
      return;
    auto next = std::make_shared<List>();
    for (const auto& e : *handlers_)
      if (e.owner != owner) next->push_back(e);
    handlers_ = std::move(next);
  }

  void Clear() {
    std::lock_guard lock(mutex_);
    handlers_.reset();
  }

  bool HasSubscribers() const {
    std::lock_guard lock(mutex_);
    return handlers_ && !handlers_->empty();
  }

  std::size_t SubscriberCount() const {
    std::lock_guard lock(mutex_);
    return handlers_ ? handlers_->size() : 0;
  }

  // Calls the handlers in order; a handler's exception propagates and the later handlers are skipped.
  void Raise(Args... args) const {
    const auto snapshot = Snapshot();
    if (!snapshot) return;
    for (const auto& e : *snapshot) e.handler(args...);
  }

  // Calls every handler, then rethrows the first exception any of them threw.
  void RaiseAll(Args... args) const {
    const auto snapshot = Snapshot();
    if (!snapshot) return;
    std::exception_ptr first;
    for (const auto& e : *snapshot) {
      try {
        e.handler(args...);
      } catch (...) {
        if (!first) first = std::current_exception();
      }
    }
    if (first) std::rethrow_exception(first);
  }

  // Calls every handler in order; a handler's exception is handed to `onFailure` (inside its catch
  // block, so it may rethrow or read std::current_exception) and the later handlers still run.
  template <typename OnFailure>
  void RaiseGuarded(OnFailure&& onFailure, Args... args) const {
    const auto snapshot = Snapshot();
    if (!snapshot) return;
    for (const auto& e : *snapshot) {
      try {
        e.handler(args...);
      } catch (...) {
        onFailure();
      }
    }
  }

  void operator()(Args... args) const { Raise(args...); }

 private:
  struct Entry {
    SubscriptionToken token;
    Handler handler;
    const void* owner;
    std::optional<detail::MethodKey> method;
  };
  using List = std::vector<Entry>;

  SubscriptionToken Add(Handler handler, const void* owner, std::optional<detail::MethodKey> method) {
    const auto token = detail::NextSubscriptionToken();
    std::lock_guard lock(mutex_);
    auto next = handlers_ ? std::make_shared<List>(*handlers_) : std::make_shared<List>();
    next->push_back(Entry{token, std::move(handler), owner, std::move(method)});
    handlers_ = std::move(next);
    return token;
  }

  template <typename Pred>
  bool RemoveWhere(Pred pred, bool lastMatch) {
    std::lock_guard lock(mutex_);
    if (!handlers_) return false;
    const List& list = *handlers_;
    std::ptrdiff_t found = -1;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (pred(list[i])) {
        found = static_cast<std::ptrdiff_t>(i);
        if (!lastMatch) break;
      }
    }
    if (found < 0) return false;
    auto next = std::make_shared<List>(list);
    next->erase(next->begin() + found);
    handlers_ = std::move(next);
    return true;
  }

  std::shared_ptr<const List> Snapshot() const {
    std::lock_guard lock(mutex_);
    return handlers_;
  }

  mutable std::mutex mutex_;
  std::shared_ptr<const List> handlers_;
};

// Unsubscribes its token when it goes out of scope; the event must outlive it.
class ScopedSubscription {
 public:
  ScopedSubscription() = default;
  template <typename... Args>
  ScopedSubscription(Event<Args...>& event, SubscriptionToken token)
      : release_([&event, token] { event.Unsubscribe(token); }) {}
  ScopedSubscription(ScopedSubscription&& other) noexcept
      : release_(std::exchange(other.release_, nullptr)) {}
  ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
    if (this != &other) {
      Reset();
      release_ = std::exchange(other.release_, nullptr);
    }
    return *this;
  }
  ScopedSubscription(const ScopedSubscription&) = delete;
  ScopedSubscription& operator=(const ScopedSubscription&) = delete;
  ~ScopedSubscription() { Reset(); }

  void Reset() {
    if (release_) std::exchange(release_, nullptr)();
  }

 private:
  std::function<void()> release_;
};

}  // namespace engine
