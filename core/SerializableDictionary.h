#pragma once

#include <vector>

#include "core/KeyValue.h"
#include "engine/serialization/Record.h"

// Look-ups by key over a designer-edited list of pairs, filled from stored data. Keys may repeat; the
// first pair wins. Linear scan: the tables hold a handful of entries.
template <typename TKey, typename TValue>
class SerializableDictionary {
 public:
  std::vector<KeyValue<TKey, TValue>> items;

  // TValue{} when no pair holds the key.
  TValue Get(const TKey& key) const {
    for (const auto& pair : items)
      if (pair.key == key) return pair.value;
    return TValue{};
  }

  // Repeated keys included.
  int Count() const { return static_cast<int>(items.size()); }

  // A new list on every read, in pair order, repeated keys included.
  std::vector<TKey> Keys() const {
    std::vector<TKey> keys;
    keys.reserve(items.size());
    for (const auto& pair : items) keys.push_back(pair.key);
    return keys;
  }

  DROMAK_RECORD(SerializableDictionary, items)
};
