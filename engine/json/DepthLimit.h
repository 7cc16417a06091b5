#pragma once

// Parsing with a nesting limit, for the .cpp files that read JSON from files, caches or servers.
// Heavy: includes the JSON library; never include it from a header.

#include <exception>
#include <string_view>

#include "engine/json/JsonLibrary.h"
#include "engine/json/Limits.h"

namespace engine::json::detail {

// "parse error: ..." for a text whose containers nest deeper than kMaxDepth.
[[noreturn]] void FailTooDeep();

// nlohmann's own tree builder, refusing to open a container past the limit. Its parser is iterative,
// but copying, comparing and writing a tree recurse once per level, so the limit is what keeps every
// later step off the end of the stack.
template <class J>
class DepthLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<J> {
  using Base = nlohmann::detail::json_sax_dom_parser<J>;

 public:
  explicit DepthLimitedBuilder(J& root) : Base(root, true) {}

  bool start_object(std::size_t size) {
    Enter();
    return Base::start_object(size);
  }
  bool start_array(std::size_t size) {
    Enter();
    return Base::start_array(size);
  }
  bool end_object() {
    --depth_;
    return Base::end_object();
  }
  bool end_array() {
    --depth_;
    return Base::end_array();
  }

 private:
  void Enter() {
    if (++depth_ > kMaxDepth) FailTooDeep();
  }
  int depth_ = 0;
};

// Like J::parse(text) with exceptions, and JsonReaderError past the nesting limit.
template <class J>
J ParseWithinDepth(std::string_view text, bool allowComments = false) {
  J root;
  DepthLimitedBuilder<J> builder(root);
  J::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json, true,
               allowComments);
  return root;
}

// Like J::parse(text, nullptr, false): a discarded value for malformed or too deeply nested text.
template <class J>
J ParseWithinDepthOrDiscarded(std::string_view text, bool allowComments = false) {
  try {
    return ParseWithinDepth<J>(text, allowComments);
  } catch (const std::exception&) {
    return J(J::value_t::discarded);
  }
}

}  // namespace engine::json::detail
