#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/json/JsonFwd.h"

namespace engine::json {

// Builds the text of one JSON array element by element in a single buffer: "[", the elements' compact
// texts joined by ",", "]". With no elements the text is "[]".
class ArrayWriter {
 public:
  ArrayWriter() : text_("[") {}

  void Add(const Json& element);
  // An element that is already compact JSON text.
  void AddRaw(std::string_view elementJson);
  std::size_t Count() const { return count_; }
  // The finished text; the writer starts over empty.
  std::string Finish();

 private:
  std::string text_;
  std::size_t count_ = 0;
};

}  // namespace engine::json
