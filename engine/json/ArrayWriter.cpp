/*
 * Appends elements to one growing text; the count decides whether a comma goes first, so Finish
 * resets text and count together.
 */
#include "engine/json/ArrayWriter.h"

#include "engine/json/Json.h"

namespace engine::json {

void ArrayWriter::Add(const Json& element) {
  AddRaw(Write(element));
}

void ArrayWriter::AddRaw(std::string_view elementJson) {
  if (count_ > 0) text_ += ',';
  text_ += elementJson;
  ++count_;
}

std::string ArrayWriter::Finish() {
  text_ += ']';
  std::string done = std::move(text_);
  text_ = "[";
  count_ = 0;
  return done;
}

}  // namespace engine::json
