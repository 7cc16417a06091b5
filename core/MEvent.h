#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "core/AppEvent.h"

// The app-wide publish/subscribe bus. Delivery is synchronous, in subscription order, to the subscribers
// of the event's exact run-time class. All state is static and lives for the process. Main thread only;
// callbacks may subscribe, unsubscribe and trigger while a delivery runs.
class MEvent {
 public:
  using AppEventCallback = std::function<void(const AppEvent&)>;

  struct CallbackEntry {
    // Identifies the subscription's owner for removal only; may be null.
    const void* listener;
    AppEventCallback callback;
  };

  // Appends a subscription to the list of T (the class named here, not a run-time type). The same
  // listener and callback twice are called twice.
  template <typename T>
  static void Subscribe(const void* listener, std::function<void(const T&)> callback) {
    static_assert(std::is_base_of_v<AppEvent, T>, "bus events derive from AppEvent");
    auto wrapper = [cb = std::move(callback)](const AppEvent& e) { cb(static_cast<const T&>(e)); };
    Add(typeid(T), &ReadTag<T>, T::isolatesListeners, listener, std::move(wrapper));
  }

  // Calls every subscriber of the event's run-time class. A callback's exception reaches the caller and
  // the later subscribers miss this event, unless the class isolates its listeners (AppEvent): then the
  // failure is logged and delivery goes on.
  template <typename T>
  static void Trigger(const T& e) {
    static_assert(std::is_base_of_v<AppEvent, T>, "bus events derive from AppEvent");
    Deliver(e);
  }

  // Removes the first subscription of `listener` from the list of T.
  template <typename T>
  static void Unsubscribe(const void* listener) {
    RemoveFirst(typeid(T), listener);
  }
  // Removes the first subscription of `listener` from every list: at most one per class.
  static void Unsubscribe(const void* listener);

  // Drops the lists of every class whose tag is `tag`, read from a throw-away instance of each. A class
  // that cannot be made without arguments fails the call; the classes handled before it stay dropped.
  static void ClearWithTag(std::int32_t tag);
  static void ClearAll();

 private:
  using TagReader = std::int32_t (*)();
  using Entries = std::vector<std::shared_ptr<const CallbackEntry>>;

  // A class's list stays registered, also when empty, until it is cleared by tag or all are cleared.
  struct Registration {
    Entries entries;
    TagReader readTag;
    bool isolatesListeners;
  };

  template <typename T>
  static std::int32_t ReadTag() {
    if constexpr (std::is_abstract_v<T>) {
      ThrowCannotCreate(typeid(T), "it is abstract");
    } else if constexpr (!std::is_default_constructible_v<T>) {
      ThrowCannotCreate(typeid(T), "it has no constructor without arguments");
    } else {
      return T().tag();
    }
  }
  [[noreturn]] static void ThrowCannotCreate(const std::type_info& type, const char* reason);

  struct State;
  static State& GetState();

  static void Add(std::type_index type, TagReader readTag, bool isolatesListeners, const void* listener,
                  AppEventCallback callback);
  static void Deliver(const AppEvent& e);
  static void RemoveFirst(std::type_index type, const void* listener);
};
