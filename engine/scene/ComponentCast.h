#pragma once

#include <cstddef>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/Component.h"

namespace engine {

// `dynamic_cast<T*>(component)`, remembered per component type: the scene's look-ups cast every component
// they pass, and a cast that fails compares type names along the class tree each time. Within one complete
// type the T part sits at a fixed distance from the Component part (or is absent, or ambiguous), so the
// first cast's answer holds for every later component of that type. Each thread keeps its own answers.
template <typename T>
T* ComponentCast(Component* component) {
  if constexpr (std::is_base_of_v<T, Component>) {
    return component;
  } else {
    if (!component) return nullptr;
    constexpr std::ptrdiff_t kNone = std::numeric_limits<std::ptrdiff_t>::min();
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    const std::type_info* type = &typeid(*component);
    auto known = offsets.find(type);
    if (known == offsets.end()) {
      T* cast = dynamic_cast<T*>(component);
      const std::ptrdiff_t offset =
          cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(component) : kNone;
      known = offsets.emplace(type, offset).first;
    }
    if (known->second == kNone) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + known->second);
  }
}

}  // namespace engine
