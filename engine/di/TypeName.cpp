/*
 * Demangles a `std::type_info` name and tidies it by plain text replacement. `SimpleTypeName`
 * builds on `ReadableTypeName`, so both show the same spellings.
 */
#include "engine/di/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace engine::di {

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

std::string ReadableTypeName(const std::type_info& type) {
  int status = 0;
  // `__cxa_demangle` returns a malloc'd buffer, hence `std::free`; on failure the raw name is
  // used.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  ReplaceAll(name, "(anonymous namespace)::", "");
  // Must run before the general "std::__cxx11::" replacement, which would alter this text and stop
  // it matching.
  ReplaceAll(name, "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >",
             "std::string");
  ReplaceAll(name, "std::__cxx11::", "std::");
  return name;
}

std::string SimpleTypeName(const std::type_info& type) {
  const std::string name = ReadableTypeName(type);
  // Drop template arguments before looking for the last namespace separator.
  const auto angle = name.find('<');
  // Searching backwards from '<' ignores any "::" inside the arguments.
  const auto cut = name.rfind("::", angle == std::string::npos ? std::string::npos : angle);
  return cut == std::string::npos ? name : name.substr(cut + 2);
}

}  // namespace engine::di
