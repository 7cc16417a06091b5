#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/Exception.h"
#include "engine/serialization/Record.h"

namespace reactive_detail {

// The text form of an item in the change descriptions.
template <typename T>
std::string ItemText(const T& item) {
  if constexpr (std::is_convertible_v<const T&, std::string>) {
    return std::string(item);
  } else if constexpr (requires(std::ostream & os) { os << item; }) {
    std::ostringstream os;
    os << item;
    return os.str();
  } else if constexpr (requires { item->name(); }) {
    return item ? std::string(item->name()) : std::string("null");
  } else if constexpr (requires { item.ToString(); }) {
    return item.ToString();
  } else {
    return {};
  }
}

[[noreturn]] inline void ThrowIndexOutOfRange() {
  throw engine::ArgumentOutOfRange(
      "Index was out of range. Must be non-negative and less than the size of the collection.");
}

}  // namespace reactive_detail

// A list that tells its subscribers about every addition, removal, replacement and clearing, with the
// item and its index, synchronously and after the change is made. Copies carry the items, not the
// subscribers. Main thread only.
template <typename T>
class ReactiveList {
 public:
  enum class EventType { None = 0, Add = 1, Remove = 2, Update = 3 };

  class Event {
   public:
    explicit Event(EventType _type) : type(_type) {}

    EventType type;
    T oldItem{};
    T newItem{};
    int index = 0;

    std::string ToString() const {
      using reactive_detail::ItemText;
      switch (type) {
        case EventType::Add:
          return "ReactiveList Event:Add NewItem:" + ItemText(newItem) + " Index:" + std::to_string(index);
        case EventType::Remove:
          return "ReactiveList Event:Remove OldItem:" + ItemText(oldItem) + " Index:" + std::to_string(index);
        case EventType::Update:
          return "ReactiveList Event:Update OldItem:" + ItemText(oldItem) + " NewItem:" + ItemText(newItem) +
                 " Index:" + std::to_string(index);
        default:
          return "Unknown ReactiveList Event";
      }
    }
  };

  using Callback = std::function<void(const Event&)>;

  ReactiveList() = default;
  ReactiveList(const ReactiveList& other) : list(other.list) {}
  ReactiveList& operator=(const ReactiveList& other) {
    list = other.list;
    return *this;
  }

  // With `fireOnStart` the new callback alone is called at once with a None event. An empty callback is
  // ignored (token 0).
  engine::SubscriptionToken Subscribe(Callback callback, bool fireOnStart = false) {
    if (!callback) return 0;
    const engine::SubscriptionToken token = OnChanged.Subscribe(callback);
    if (fireOnStart) callback(Event(EventType::None));
    return token;
  }
  template <typename Owner>
  void Subscribe(Owner* owner, void (Owner::*method)(const Event&), bool fireOnStart = false) {
    OnChanged.Subscribe(owner, method);
    if (fireOnStart) (owner->*method)(Event(EventType::None));
  }
  void Unsubscribe(engine::SubscriptionToken token) {
    if (token != 0) OnChanged.Unsubscribe(token);
  }
  // Takes away the most recently added registration of `owner->method`.
  template <typename Owner>
  void Unsubscribe(Owner* owner, void (Owner::*method)(const Event&)) {
    OnChanged.Unsubscribe(owner, method);
  }

  void Add(T item) {
    list.push_back(std::move(item));
    if (!OnChanged.HasSubscribers()) return;
    Event e(EventType::Add);
    e.newItem = list.back();
    e.index = static_cast<int>(list.size()) - 1;
    OnChanged.Raise(e);
  }

  // ArgumentOutOfRange outside [0, Count); the list is then unchanged.
  void Remove(int index) {
    CheckIndex(index);
    Event e(EventType::Remove);
    e.oldItem = std::move(list[static_cast<std::size_t>(index)]);
    e.index = index;
    list.erase(list.begin() + index);
    if (OnChanged.HasSubscribers()) OnChanged.Raise(e);
  }
  // The first equal item; ArgumentOutOfRange when the list holds none.
  void RemoveItem(const T& item) { Remove(IndexOf(item)); }
  // Also as Remove, where an item cannot be mistaken for an index.
  template <typename U = T>
  requires(!std::is_convertible_v<U, int>) void Remove(const T& item) { RemoveItem(item); }

  // One None event; the cleared items are not reported.
  void Clear() {
    list.clear();
    if (OnChanged.HasSubscribers()) OnChanged.Raise(Event(EventType::None));
  }

  int Count() const { return static_cast<int>(list.size()); }

  // The first item that satisfies the predicate, or T{}.
  template <typename Pred>
  T Find(Pred predicate) const {
    for (const T& item : list)
      if (predicate(item)) return item;
    return T{};
  }

  const T& operator[](int index) const {
    CheckIndex(index);
    return list[static_cast<std::size_t>(index)];
  }
  const T& Get(int index) const { return (*this)[index]; }

  // Always an Update event, also for an equal item.
  void Set(int index, T value) {
    CheckIndex(index);
    Event e(EventType::Update);
    e.oldItem = list[static_cast<std::size_t>(index)];
    e.newItem = value;
    e.index = index;
    list[static_cast<std::size_t>(index)] = std::move(value);
    if (OnChanged.HasSubscribers()) OnChanged.Raise(e);
  }

  // The items, for reading; changes go through the list's operations.
  const std::vector<T>& Items() const { return list; }

  DROMAK_RECORD(ReactiveList, list)

 private:
  void CheckIndex(int index) const {
    if (index < 0 || index >= Count()) reactive_detail::ThrowIndexOutOfRange();
  }
  int IndexOf(const T& item) const {
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i] == item) return static_cast<int>(i);
    return -1;
  }

  std::vector<T> list;
  engine::Event<const Event&> OnChanged;
};
