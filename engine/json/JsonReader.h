#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Limits.h"

namespace engine::json {

enum class JsonToken {
  None,
  StartObject,
  EndObject,
  StartArray,
  EndArray,
  PropertyName,
  String,
  Integer,
  Float,
  Boolean,
  Null
};

// A forward-only reader over JSON text, one token at a time, for checks that must not build a whole
// object model. Malformed text, containers nested deeper than kMaxDepth, and any token after the root
// value raise JsonReaderError with the line and position.
class JsonReader {
 public:
  // The text must outlive the reader. A leading UTF-8 byte-order mark is skipped.
  explicit JsonReader(std::string_view text);

  // Moves to the next token; false once the root value is complete and only white space is left.
  bool Read();
  JsonToken Token() const { return token_; }
  // PropertyName and String: the unescaped text; Integer and Float: the number as written;
  // Boolean: "true" or "false"; Null and the structural tokens: empty.
  std::string_view Value() const { return value_; }
  // Containers open around the current token (a StartObject counts itself).
  int Depth() const { return static_cast<int>(stack_.size()); }
  // On StartObject or StartArray reads through the matching end token; on PropertyName reads the
  // member's whole value; otherwise does nothing.
  void Skip();

 private:
  enum class State { Start, ObjectStart, ObjectNext, AfterName, ArrayStart, ArrayNext, Done };

  void SkipWhite();
  [[noreturn]] void Fail(const std::string& message) const;
  [[noreturn]] void FailTooDeep() const;
  void ReadValue();
  void ReadString();
  void ReadNumber();
  void ReadLiteral(std::string_view word, JsonToken token);
  void AfterValue();

  std::string_view text_;
  std::size_t pos_ = 0;
  State state_ = State::Start;
  std::vector<char> stack_;  // '{' or '['
  JsonToken token_ = JsonToken::None;
  std::string_view value_;
  std::string buffer_;
};

}  // namespace engine::json
