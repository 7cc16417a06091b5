#pragma once

#include <string>
#include <typeinfo>

namespace engine::di {

// The demangled, qualified name of a type as error messages and logs show it, without the noise of
// anonymous namespaces and library-internal spellings ("std::string", not "std::__cxx11::basic_string<...>").
std::string ReadableTypeName(const std::type_info& type);

template <typename T>
std::string TypeName() {
  return ReadableTypeName(typeid(T));
}

}  // namespace engine::di
