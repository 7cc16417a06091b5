#pragma once

#include <functional>
#include <initializer_list>

#include "engine/collections/SlotTable.h"

namespace engine {

// A hash set with the enumeration order of OrderedDictionary: insertion order, a removed element's slot
// reused by the next addition (last freed, first reused).
template <class T, class Hash = std::hash<T>, class KeyEqual = std::equal_to<T>>
class OrderedSet {
  struct KeyOf {
    const T& operator()(const T& value) const { return value; }
  };
  using Table = collections_detail::SlotTable<T, T, KeyOf, Hash, KeyEqual>;

 public:
  using value_type = T;
  // Elements are read-only, since changing one would break its hash.
  using iterator = typename Table::template Iterator<true>;
  using const_iterator = iterator;

  OrderedSet() = default;
  OrderedSet(const Hash& hash, const KeyEqual& equal) : table_(0, hash, equal) {}
  // Repeated elements are kept once.
  OrderedSet(std::initializer_list<T> values) {
    for (const auto& v : values) Add(v);
  }

  // False when the element is present already.
  bool Add(const T& value) { return table_.TryEmplace(value, value).second; }
  template <class Range>
  void UnionWith(const Range& values) {
    for (const auto& v : values) Add(v);
  }
  bool Remove(const T& value) { return table_.Erase(value); }
  template <class Pred>
  std::size_t RemoveWhere(Pred pred) {
    return table_.EraseIf(pred);
  }
  bool Contains(const T& value) const { return table_.Find(value) != nullptr; }
  void Clear() { table_.Clear(); }
  std::size_t Count() const { return table_.Count(); }
  bool Empty() const { return Count() == 0; }
  // For generic code written against the standard containers.
  std::size_t size() const { return Count(); }
  bool empty() const { return Empty(); }

  iterator begin() const { return std::as_const(table_).begin(); }
  iterator end() const { return std::as_const(table_).end(); }

  // Equal when both enumerate the same elements in the same order.
  friend bool operator==(const OrderedSet& a, const OrderedSet& b) {
    if (a.Count() != b.Count()) return false;
    auto j = b.begin();
    for (const auto& v : a) {
      if (!(v == *j)) return false;
      ++j;
    }
    return true;
  }

 private:
  Table table_;
};

}  // namespace engine
