#pragma once

#include <exception>
#include <string>

#include "engine/globalization/CultureInfo.h"
#include "engine/numeric/Value.h"
#include "engine/serialization/Codecs.h"

// The conversion of untyped table values (name and value rows) into the type a reader asks for: between
// integers and reals (a real read as an integer rounds to the nearest, halves to even), a number to its
// text, a text to a number when it is one; invariant culture, so "." is the decimal separator.
class ConfigValueConversion {
 public:
  // False, with `error` set and `out` at T's default, when the value does not convert.
  template <class T>
  static bool TryConvert(const engine::Value& value, T& out, std::string& error) {
    try {
      out = value.Is<T>() ? value.template As<T>() : value.template ChangeType<T>();
      return true;
    } catch (const std::exception& e) {
      error = e.what();
      out = T{};
      return false;
    }
  }

  // The value's text and type name, as the conversion errors print them.
  static std::string Text(const engine::Value& value) {
    return value.ToString(engine::CultureInfo::Invariant());
  }
  static std::string TypeName(const engine::Value& value) { return value.TypeName(); }
  template <class T>
  static std::string TypeName() {
    return engine::serialization::FullTypeName<T>();
  }
};
