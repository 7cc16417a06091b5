#pragma once

#include <cmath>
#include <functional>
#include <utility>

#include "engine/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Record.h"

// The equality a reactive value uses to decide whether a set changes it: T's own ==, except for the
// engine's vectors, whose == tolerates a small distance; here every component must be equal exactly
// (so a NaN component always counts as a change).
template <typename T>
struct ReactiveEquality {
  bool operator()(const T& a, const T& b) const { return a == b; }
};
template <>
struct ReactiveEquality<engine::Vector2> {
  bool operator()(const engine::Vector2& a, const engine::Vector2& b) const {
    return a.x == b.x && a.y == b.y;
  }
};
template <>
struct ReactiveEquality<engine::Vector3> {
  bool operator()(const engine::Vector3& a, const engine::Vector3& b) const {
    return a.x == b.x && a.y == b.y && a.z == b.z;
  }
};

// One value that tells its subscribers the old and the new value on every change, synchronously, in
// subscription order. Copies carry the value, not the subscribers. Main thread only.
template <typename T>
class ReactiveProperty {
 public:
  using Callback = std::function<void(const T& oldValue, const T& newValue)>;

  ReactiveProperty() : m_Value() {}
  explicit ReactiveProperty(T initialValue) : m_Value(std::move(initialValue)) {}
  ReactiveProperty(const ReactiveProperty& other) : m_Value(other.m_Value) {}
  ReactiveProperty& operator=(const ReactiveProperty& other) {
    m_Value = other.m_Value;
    return *this;
  }

  const T& Value() const { return m_Value; }

  // Nothing happens for a value equal to the current one.
  void SetValue(T value) {
    if (ReactiveEquality<T>{}(m_Value, value)) return;
    SetValueForceNotify(std::move(value));
  }

  // Notifies once whether or not the value changed.
  void SetValueForceNotify(T value) {
    T old = std::exchange(m_Value, std::move(value));
    // The handlers get copies, so a handler that sets the value again cannot change what the later
    // handlers of this notification see.
    const T current = m_Value;
    OnChanged.Raise(old, current);
  }

  // With `callOnSubscribe` the new callback alone is called at once with the current value as both
  // old and new. An empty callback is ignored (token 0).
  engine::SubscriptionToken Subscribe(Callback callback, bool callOnSubscribe = false) {
    if (!callback) return 0;
    const engine::SubscriptionToken token = OnChanged.Subscribe(callback);
    if (callOnSubscribe) {
      const T current = m_Value;
      callback(current, current);
    }
    return token;
  }
  template <typename Owner>
  void Subscribe(Owner* owner, void (Owner::*method)(const T&, const T&), bool callOnSubscribe = false) {
    OnChanged.Subscribe(owner, method);
    if (callOnSubscribe) {
      const T current = m_Value;
      (owner->*method)(current, current);
    }
  }

  void Unsubscribe(engine::SubscriptionToken token) {
    if (token != 0) OnChanged.Unsubscribe(token);
  }
  // Takes away the most recently added registration of `owner->method`.
  template <typename Owner>
  void Unsubscribe(Owner* owner, void (Owner::*method)(const T&, const T&)) {
    OnChanged.Unsubscribe(owner, method);
  }

  DROMAK_RECORD(ReactiveProperty, m_Value)

 private:
  T m_Value;
  engine::Event<const T&, const T&> OnChanged;
};
