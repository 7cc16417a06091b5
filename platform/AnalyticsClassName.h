#pragma once

#include <string>
#include <typeinfo>

#include "engine/di/TypeName.h"

// The class name of an object without its namespaces, as the analytics logs and crumbs name SDK parts.
template <typename T>
std::string AnalyticsClassName(const T& object) {
  std::string name = engine::di::ReadableTypeName(typeid(object));
  const std::size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}
