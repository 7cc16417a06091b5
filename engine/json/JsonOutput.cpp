#include "engine/json/JsonOutput.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/json/JsonLibrary.h"

namespace engine::json {

// ---------------------------------------------------------------------------------------------------
// Tree

Json& TreeOutput::Next() {
  if (slot_) {
    Json* slot = slot_;
    slot_ = nullptr;
    return *slot;
  }
  return open_.back()->get_ref<Json::array_t&>().emplace_back();
}

void TreeOutput::Null() {
  Next() = nullptr;
}
void TreeOutput::Bool(bool value) {
  Next() = value;
}
void TreeOutput::Int(std::int64_t value) {
  Next() = value;
}
void TreeOutput::UInt(std::uint64_t value) {
  Next() = value;
}
void TreeOutput::Double(double value) {
  Next() = value;
}
void TreeOutput::String(std::string_view value) {
  Next() = std::string(value);
}
void TreeOutput::BeginArray(std::size_t reserve) {
  Json& node = Next();
  node = Json::array();
  if (reserve > 0) node.get_ref<Json::array_t&>().reserve(reserve);
  open_.push_back(&node);
}
void TreeOutput::EndArray() {
  open_.pop_back();
}
void TreeOutput::BeginObject(std::size_t reserve) {
  Json& node = Next();
  node = Json::object();
  // Growing an object copies its members (their keys are const), so reserve where the count is known.
  if (reserve > 0) node.get_ref<Json::object_t&>().reserve(reserve);
  open_.push_back(&node);
}
void TreeOutput::Key(std::string_view name) {
  auto& members = static_cast<Json::object_t::Container&>(open_.back()->get_ref<Json::object_t&>());
  slot_ = &members.emplace_back(std::string(name), nullptr).second;
}
void TreeOutput::EndObject() {
  open_.pop_back();
}
void TreeOutput::Value(const Json& value) {
  Next() = value;
}

// ---------------------------------------------------------------------------------------------------
// Text
//
// The common cases are written in place: strings of printable ASCII without quote or backslash are copied
// as they stand, integers go through to_chars and doubles through the library's own shortest round-trip
// digits. Every other string is written by the library's serializer, so escapes and the replacement of
// invalid UTF-8 stay what its dump writes.

namespace {

// Bytes that a JSON string holds as they stand: printable ASCII but the quote and the backslash.
constexpr std::array<bool, 256> kPlainBytes = [] {
  std::array<bool, 256> plain{};
  for (int byte = 0x20; byte < 0x7F; ++byte) plain[byte] = byte != '"' && byte != '\\';
  return plain;
}();

// Kept out of line, so that the check before every write stays small enough to inline.
[[gnu::noinline]] void Grow(std::string& buffer, std::size_t needed) {
  // A save model's text is a few kilobytes: start at one and double.
  buffer.resize(std::max({buffer.size() * 2, needed, std::size_t{1024}}));
}

bool IsPlain(std::string_view text) {
  for (const char c : text) {
    if (!kPlainBytes[static_cast<unsigned char>(c)]) return false;
  }
  return true;
}

}  // namespace

TextOutput::TextOutput(std::string buffer) : out_(std::move(buffer)) {
  // Within the capacity: no allocation.
  out_.resize(out_.capacity());
}

void TextOutput::Separate() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  // Only a container that was just opened ends in a bracket that opens.
  if (size_ > 0 && out_[size_ - 1] != '[' && out_[size_ - 1] != '{') Put(',');
}

void TextOutput::Null() {
  Separate();
  Put("null");
}
void TextOutput::Bool(bool value) {
  Separate();
  value ? Put("true") : Put("false");
}
void TextOutput::Int(std::int64_t value) {
  Separate();
  Integer(value);
}
void TextOutput::UInt(std::uint64_t value) {
  Separate();
  Integer(value);
}
void TextOutput::Double(double value) {
  Separate();
  if (!std::isfinite(value)) {
    Put("null");
    return;
  }
  // What the library's dump writes for a float number: its shortest round-trip digits, ".0" when integral.
  std::array<char, 64> digits;
  const char* end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value);
  Put(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
}
void TextOutput::String(std::string_view value) {
  Separate();
  Quoted(value);
}
void TextOutput::BeginArray(std::size_t) {
  Separate();
  Put('[');
  ++depth_;
}
void TextOutput::EndArray() {
  Put(']');
  --depth_;
}
void TextOutput::BeginObject(std::size_t) {
  Separate();
  Put('{');
  ++depth_;
}
void TextOutput::Key(std::string_view name) {
  if (depth_ == 1 && name == "$type") rootTagged_ = true;
  if (!IsPlain(name)) {
    Separate();
    Quoted(name);
    Put(':');
    afterKey_ = true;
    return;
  }
  // The common case in one step: the comma, the quoted name and the colon.
  Reserve(name.size() + 4);
  char* at = out_.data() + size_;
  if (size_ > 0 && at[-1] != '[' && at[-1] != '{') *at++ = ',';
  *at++ = '"';
  name.copy(at, name.size());
  at += name.size();
  *at++ = '"';
  *at++ = ':';
  size_ = static_cast<std::size_t>(at - out_.data());
  afterKey_ = true;
}
void TextOutput::EndObject() {
  Put('}');
  --depth_;
}

void TextOutput::Value(const Json& value) {
  switch (value.type()) {
    case Json::value_t::object:
      BeginObject(0);
      for (const auto& [name, member] : value.get_ref<const Json::object_t&>()) {
        Key(name);
        Value(member);
      }
      EndObject();
      return;
    case Json::value_t::array:
      BeginArray(0);
      for (const auto& element : value.get_ref<const Json::array_t&>()) Value(element);
      EndArray();
      return;
    case Json::value_t::string:
      String(value.get_ref<const Json::string_t&>());
      return;
    case Json::value_t::boolean:
      Bool(value.get<bool>());
      return;
    case Json::value_t::number_integer:
      Int(value.get<Json::number_integer_t>());
      return;
    case Json::value_t::number_unsigned:
      UInt(value.get<Json::number_unsigned_t>());
      return;
    case Json::value_t::number_float:
      Double(value.get<Json::number_float_t>());
      return;
    case Json::value_t::binary:
      Separate();
      Put(value.dump(-1, ' ', false, Json::error_handler_t::replace));
      return;
    default:
      // Null, and the discarded value a failed parse leaves, which the library writes as <discarded>.
      if (value.is_null()) {
        Null();
      } else {
        Separate();
        Put(value.dump(-1, ' ', false, Json::error_handler_t::replace));
      }
      return;
  }
}

void TextOutput::AddRootMember(std::string_view name, std::string_view value) {
  if (depth_ != 0 || size_ < 2 || out_[0] != '{' || out_[size_ - 1] != '}') return;
  --size_;
  depth_ = 1;
  Key(name);
  String(value);
  EndObject();
}

std::string TextOutput::Take() && {
  out_.resize(size_);
  size_ = 0;
  return std::move(out_);
}

void TextOutput::Quoted(std::string_view text) {
  if (!IsPlain(text)) {
    Put(Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace));
    return;
  }
  Reserve(text.size() + 2);
  out_[size_++] = '"';
  text.copy(out_.data() + size_, text.size());
  size_ += text.size();
  out_[size_++] = '"';
}

template <class N>
void TextOutput::Integer(N number) {
  Reserve(24);
  const auto [end, error] = std::to_chars(out_.data() + size_, out_.data() + out_.size(), number);
  size_ = static_cast<std::size_t>(end - out_.data());
}

void TextOutput::Reserve(std::size_t more) {
  if (out_.size() - size_ < more) [[unlikely]]
    Grow(out_, size_ + more);
}
void TextOutput::Put(char c) {
  Reserve(1);
  out_[size_++] = c;
}
void TextOutput::Put(std::string_view text) {
  Reserve(text.size());
  text.copy(out_.data() + size_, text.size());
  size_ += text.size();
}

}  // namespace engine::json
