#pragma once

#include <string>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>

#include "config/ConfigValueConversion.h"
#include "engine/Enum.h"
#include "engine/Log.h"

// Name and value settings of one owner, by the members of an enumeration, read in the type the reader
// asks for. Missing and unconvertible values are logged under the owner's name and give T's default.
template <class TKey>
class TypedConfigValues {
 public:
  explicit TypedConfigValues(std::string owner) : _owner(std::move(owner)) {}

  void Set(TKey key, engine::Value value) { _values[key] = std::move(value); }
  void Clear() { _values.clear(); }

  template <class T>
  T Get(TKey key) const {
    const auto found = _values.find(key);
    if (found == _values.end()) {
      engine::Log::Error(fmt::format("[{0}] No value for '{1}'.", _owner, engine::Enum::ToString(key)));
      return T{};
    }
    T result{};
    std::string error;
    if (ConfigValueConversion::TryConvert(found->second, result, error)) return result;
    engine::Log::Error(fmt::format("[{0}] Cannot convert '{1}' ({2}) to {3} for '{4}': {5}", _owner,
                                   ConfigValueConversion::Text(found->second),
                                   ConfigValueConversion::TypeName(found->second),
                                   ConfigValueConversion::TypeName<T>(), engine::Enum::ToString(key), error));
    return T{};
  }

 private:
  std::string _owner;
  std::unordered_map<TKey, engine::Value> _values;
};
