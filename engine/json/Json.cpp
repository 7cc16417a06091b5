#include "engine/json/Json.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/Exception.h"
#include "engine/enum/TextHelpers.h"
#include "engine/json/DepthLimit.h"

namespace engine::json {
namespace {

// nlohmann prefixes "[json.exception.parse_error.101] "; the rest is the reader's own message.
std::string ReaderMessage(const nlohmann::json::exception& e) {
  std::string_view text = e.what();
  if (!text.empty() && text.front() == '[') {
    std::size_t close = text.find("] ");
    if (close != std::string_view::npos) text.remove_prefix(close + 2);
  }
  return std::string(text);
}

template <class J>
J* FindIn(J& object, std::string_view name, bool ignoreCase) {
  if (!object.is_object()) return nullptr;
  auto& members =
      object
          .template get_ref<std::conditional_t<std::is_const_v<J>, const Json::object_t&, Json::object_t&>>();
  for (auto& member : members) {
    if (member.first == name) return &member.second;
  }
  if (ignoreCase) {
    for (auto& member : members) {
      if (engine::detail::EqualsIgnoreCase(member.first, name)) return &member.second;
    }
  }
  return nullptr;
}

}  // namespace

namespace detail {
void FailTooDeep() {
  throw JsonReaderError("parse error: arrays and objects nest deeper than " + std::to_string(kMaxDepth) +
                        " levels");
}
}  // namespace detail

Json Parse(std::string_view text, const ParseOptions& options) {
  try {
    return detail::ParseWithinDepth<Json>(text, options.allowComments);
  } catch (const nlohmann::json::exception& e) {
    throw JsonReaderError(ReaderMessage(e));
  }
}

std::optional<Json> TryParse(std::string_view text, std::string* error, const ParseOptions& options) {
  try {
    return detail::ParseWithinDepth<Json>(text, options.allowComments);
  } catch (const nlohmann::json::exception& e) {
    if (error) *error = ReaderMessage(e);
    return std::nullopt;
  } catch (const JsonReaderError& e) {
    if (error) *error = e.Message();
    return std::nullopt;
  }
}

namespace {

// Compact text of a tree, byte for byte what nlohmann's dump writes with the replacing error handler,
// but with the common cases done in place: strings of printable ASCII without quote or backslash are
// copied as they stand and integers go through to_chars; every other string and every float number is
// written by nlohmann's own serializer, so escapes, invalid UTF-8 and float digits stay identical.
class CompactWriter {
 public:
  void Value(const Json& value) {
    switch (value.type()) {
      case Json::value_t::object: {
        const auto& members = value.get_ref<const Json::object_t&>();
        Put('{');
        bool first = true;
        for (const auto& [name, member] : members) {
          if (!first) Put(',');
          first = false;
          String(name);
          Put(':');
          Value(member);
        }
        Put('}');
        return;
      }
      case Json::value_t::array: {
        const auto& elements = value.get_ref<const Json::array_t&>();
        Put('[');
        bool first = true;
        for (const auto& element : elements) {
          if (!first) Put(',');
          first = false;
          Value(element);
        }
        Put(']');
        return;
      }
      case Json::value_t::string:
        String(value.get_ref<const Json::string_t&>());
        return;
      case Json::value_t::boolean:
        value.get<bool>() ? Put("true") : Put("false");
        return;
      case Json::value_t::null:
        Put("null");
        return;
      case Json::value_t::number_integer:
        Integer(value.get<Json::number_integer_t>());
        return;
      case Json::value_t::number_unsigned:
        Integer(value.get<Json::number_unsigned_t>());
        return;
      default:
        Put(value.dump(-1, ' ', false, Json::error_handler_t::replace));
        return;
    }
  }

  std::string Take() && {
    out_.resize(size_);
    return std::move(out_);
  }

 private:
  void String(const std::string& text) {
    for (const char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') {
        Put(Json(text).dump(-1, ' ', false, Json::error_handler_t::replace));
        return;
      }
    }
    Reserve(text.size() + 2);
    out_[size_++] = '"';
    text.copy(out_.data() + size_, text.size());
    size_ += text.size();
    out_[size_++] = '"';
  }

  template <class N>
  void Integer(N number) {
    Reserve(24);
    const auto [end, error] = std::to_chars(out_.data() + size_, out_.data() + out_.size(), number);
    size_ = static_cast<std::size_t>(end - out_.data());
  }

  // The text grows in a buffer of its own length bookkeeping, so a character costs a store.
  void Reserve(std::size_t more) {
    if (out_.size() - size_ < more) out_.resize(std::max(out_.size() * 2, size_ + more + 256));
  }
  void Put(char c) {
    Reserve(1);
    out_[size_++] = c;
  }
  void Put(std::string_view text) {
    Reserve(text.size());
    text.copy(out_.data() + size_, text.size());
    size_ += text.size();
  }

  std::string out_;
  std::size_t size_ = 0;
};

}  // namespace

std::string Write(const Json& value) {
  CompactWriter writer;
  writer.Value(value);
  return std::move(writer).Take();
}

std::string WriteIndented(const Json& value) {
  return value.dump(2, ' ', false, Json::error_handler_t::replace);
}

Kind KindOf(const Json& value) {
  switch (value.type()) {
    case Json::value_t::boolean:
      return Kind::Bool;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return Kind::Integer;
    case Json::value_t::number_float:
      return Kind::Float;
    case Json::value_t::string:
      return Kind::String;
    case Json::value_t::array:
      return Kind::Array;
    case Json::value_t::object:
      return Kind::Object;
    default:
      return Kind::Null;
  }
}

std::string_view KindName(Kind kind) {
  switch (kind) {
    case Kind::Null:
      return "Null";
    case Kind::Bool:
      return "Boolean";
    case Kind::Integer:
      return "Integer";
    case Kind::Float:
      return "Float";
    case Kind::String:
      return "String";
    case Kind::Array:
      return "Array";
    case Kind::Object:
      return "Object";
  }
  return "Null";
}

const Json* Find(const Json& object, std::string_view name) {
  return FindIn(object, name, false);
}
Json* Find(Json& object, std::string_view name) {
  return FindIn(object, name, false);
}
const Json* FindIgnoreCase(const Json& object, std::string_view name) {
  return FindIn(object, name, true);
}
Json* FindIgnoreCase(Json& object, std::string_view name) {
  return FindIn(object, name, true);
}

bool DeepEquals(const Json& a, const Json& b) {
  Kind ka = KindOf(a), kb = KindOf(b);
  bool numbers = (ka == Kind::Integer || ka == Kind::Float) && (kb == Kind::Integer || kb == Kind::Float);
  if (numbers) return a == b;
  if (ka != kb) return false;
  switch (ka) {
    case Kind::Array: {
      if (a.size() != b.size()) return false;
      for (std::size_t i = 0; i < a.size(); ++i) {
        if (!DeepEquals(a[i], b[i])) return false;
      }
      return true;
    }
    case Kind::Object: {
      if (a.size() != b.size()) return false;
      for (const auto& member : a.get_ref<const Json::object_t&>()) {
        const Json* other = Find(b, member.first);
        if (!other || !DeepEquals(member.second, *other)) return false;
      }
      return true;
    }
    default:
      return a == b;
  }
}

bool IsNullOrEmpty(const Json* token) {
  if (token == nullptr || token->is_null()) return true;
  if (token->is_array() || token->is_object()) return token->empty();
  if (token->is_string()) return token->get_ref<const std::string&>().empty();
  return false;
}

const Json* AsArray(const Json& token) {
  if (token.is_array()) return &token;
  const Json* values = Find(token, "$values");
  return values && values->is_array() ? values : nullptr;
}

std::optional<Json> ParseEmbedded(const Json& object, std::string_view name) {
  const Json* member = Find(object, name);
  if (member == nullptr || !member->is_string()) return std::nullopt;
  return Parse(member->get_ref<const std::string&>());
}

void SetEmbedded(Json& object, std::string_view name, const Json& value) {
  if (Json* member = Find(object, name)) {
    *member = Write(value);
  } else {
    object[std::string(name)] = Write(value);
  }
}

}  // namespace engine::json
