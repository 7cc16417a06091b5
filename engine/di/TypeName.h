#pragma once

#include <string>
#include <typeinfo>

namespace engine::di {

// The demangled, qualified name of a type as error messages and logs show it, without the noise of
// anonymous namespaces and library-internal spellings ("std::string", not "std::__cxx11::basic_string<...>").
std::string ReadableTypeName(const std::type_info& type);
// The readable name without its namespaces or enclosing classes, template arguments kept whole:
// "Foo" for "game::Foo", "Box<ns::Item>" for "ns::Box<ns::Item>".
std::string SimpleTypeName(const std::type_info& type);

template <typename T>
std::string TypeName() {
  return ReadableTypeName(typeid(T));
}

}  // namespace engine::di
