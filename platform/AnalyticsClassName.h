#pragma once

#include <string>
#include <typeinfo>

#include "engine/di/TypeName.h"

// The class name of an object without its namespaces, as the analytics logs and crumbs name SDK parts.
template <typename T>
std::string AnalyticsClassName(const T& object) {
  return engine::di::SimpleTypeName(typeid(object));
}
