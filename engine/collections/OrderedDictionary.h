#pragma once

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/Exception.h"
#include "engine/collections/SlotTable.h"

namespace engine {

// A hash dictionary that enumerates in insertion order, except that a key added after removals takes the
// place of the key removed last (last freed, first reused); saved files and tie-breaks rely on that
// order. Adding may invalidate iterators; removing invalidates only those of the removed entry.
template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class OrderedDictionary {
  struct KeyOf {
    const K& operator()(const std::pair<const K, V>& entry) const { return entry.first; }
  };
  using Table = collections_detail::SlotTable<std::pair<const K, V>, K, KeyOf, Hash, KeyEqual>;

 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<const K, V>;
  using iterator = typename Table::template Iterator<false>;
  using const_iterator = typename Table::template Iterator<true>;

  OrderedDictionary() = default;
  // A key comparer, e.g. one that ignores case.
  OrderedDictionary(const Hash& hash, const KeyEqual& equal) : table_(0, hash, equal) {}
  // ArgumentError on a repeated key.
  OrderedDictionary(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) Add(key, value);
  }

  // ArgumentError when the key is present.
  void Add(const K& key, V value) {
    if (!table_.TryEmplace(key, key, std::move(value)).second) {
      const auto text = collections_detail::KeyText(key);
      throw ArgumentError("An item with the same key has already been added." +
                          (text ? " Key: " + *text : ""));
    }
  }
  // False, leaving the present value, when the key is present.
  bool TryAdd(const K& key, V value) { return table_.TryEmplace(key, key, std::move(value)).second; }
  // Replaces the value in its place, or adds the key (assignment through an indexer).
  void Set(const K& key, V value) {
    if (V* present = Find(key)) {
      *present = std::move(value);
    } else {
      table_.TryEmplace(key, key, std::move(value));
    }
  }
  // The value, or KeyNotFound (reading through an indexer).
  V& At(const K& key) { return AtImpl(*this, key); }
  const V& At(const K& key) const { return AtImpl(*this, key); }
  // The value, added as V{} when missing.
  V& GetOrAdd(const K& key) { return table_.TryEmplace(key, key, V{}).first->second; }

  V* Find(const K& key) {
    auto* entry = table_.Find(key);
    return entry ? &entry->second : nullptr;
  }
  const V* Find(const K& key) const {
    const auto* entry = table_.Find(key);
    return entry ? &entry->second : nullptr;
  }
  bool TryGetValue(const K& key, V& out) const {
    const V* v = Find(key);
    if (v) out = *v;
    return v != nullptr;
  }
  V GetValueOrDefault(const K& key, V fallback = V{}) const {
    const V* v = Find(key);
    return v ? *v : std::move(fallback);
  }
  bool ContainsKey(const K& key) const { return table_.Find(key) != nullptr; }

  bool Remove(const K& key) { return table_.Erase(key); }
  // Moves the removed value out.
  bool Remove(const K& key, V& out) {
    auto entry = table_.Extract(key);
    if (entry) out = std::move(entry->second);
    return entry.has_value();
  }
  // Removes the entries the predicate selects, in enumeration order; answers how many.
  template <class Pred>
  std::size_t RemoveWhere(Pred pred) {
    return table_.EraseIf(pred);
  }
  // Empties the dictionary; later keys enumerate from the start again.
  void Clear() { table_.Clear(); }

  std::size_t Count() const { return table_.Count(); }
  bool Empty() const { return Count() == 0; }
  // For generic code written against the standard containers.
  std::size_t size() const { return Count(); }
  bool empty() const { return Empty(); }
  std::vector<K> Keys() const {
    std::vector<K> keys;
    keys.reserve(Count());
    for (const auto& entry : table_) keys.push_back(entry.first);
    return keys;
  }
  std::vector<V> Values() const {
    std::vector<V> values;
    values.reserve(Count());
    for (const auto& entry : table_) values.push_back(entry.second);
    return values;
  }

  iterator begin() { return table_.begin(); }
  iterator end() { return table_.end(); }
  const_iterator begin() const { return table_.begin(); }
  const_iterator end() const { return table_.end(); }

  // Equal when both enumerate the same entries in the same order.
  friend bool operator==(const OrderedDictionary& a, const OrderedDictionary& b) {
    if (a.Count() != b.Count()) return false;
    auto j = b.begin();
    for (const auto& entry : a) {
      if (!(entry.first == j->first) || !(entry.second == j->second)) return false;
      ++j;
    }
    return true;
  }

 private:
  template <class Self>
  static auto& AtImpl(Self& self, const K& key) {
    auto* v = self.Find(key);
    if (!v) {
      const auto text = collections_detail::KeyText(key);
      if (text) throw KeyNotFound("The given key '" + *text + "' was not present in the dictionary.");
      throw KeyNotFound();
    }
    return *v;
  }

  Table table_;
};

}  // namespace engine
