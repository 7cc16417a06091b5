#pragma once

#include "engine/serialization/Record.h"

// One designer-edited pair of a look-up list.
template <typename TKey, typename TValue>
struct KeyValue {
  TKey key{};
  TValue value{};
  DROMAK_RECORD(KeyValue, key, value)
};
