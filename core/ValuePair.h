/*
 * Provides a serializable key and value pair that can be unpacked through Deconstruct or
 * structured bindings. The latter combine the free `get` with the tuple specialisations below.
 */
#pragma once

#include <utility>

#include "engine/serialization/Record.h"

template <typename TKey, typename TValue>
struct ValuePair {
  TKey key{};
  TValue value{};

  ValuePair() = default;
  ValuePair(TKey _key, TValue _value) : key(std::move(_key)), value(std::move(_value)) {}

  // Copies both members out, so the pair stays intact and the outputs are independent of it.
  void Deconstruct(TKey& outKey, TValue& outValue) const {
    outKey = key;
    outValue = value;
  }

  DROMAK_RECORD(ValuePair, key, value)
};

// Structured bindings: `auto [key, value] = pair;`.
template <std::size_t I, typename TKey, typename TValue>
const auto& get(const ValuePair<TKey, TValue>& pair) {
  // Any index but 0 would yield the value; tuple_size limits bindings to 0 and 1.
  if constexpr (I == 0)
    return pair.key;
  else
    return pair.value;
}

template <typename TKey, typename TValue>
struct std::tuple_size<ValuePair<TKey, TValue>> : std::integral_constant<std::size_t, 2> {};
// The element types are const to agree with `get`, which returns const references.
template <typename TKey, typename TValue>
struct std::tuple_element<0, ValuePair<TKey, TValue>> {
  using type = const TKey;
};
template <typename TKey, typename TValue>
struct std::tuple_element<1, ValuePair<TKey, TValue>> {
  using type = const TValue;
};
