/*
 * Parses JSON text for typed reads, optionally keeping the characters each float was written with.
 * The parser drives a builder that fills the tree and notes floats by index path; once the tree
 * has stopped growing, Resolve turns the paths into node addresses for the caller's map. Without
 * kept texts the plain parser is used instead. Conversion failures from the typed code leave
 * through Rethrow as JsonSerializationError with their path.
 */
#include "engine/serialization/JsonSerializer.h"

#include "engine/Exception.h"
#include "engine/enum/TextHelpers.h"
#include "engine/json/DepthLimit.h"

namespace engine::serialization {
namespace detail {
namespace {

// Builds the object model like nlohmann's own parser does, and notes the characters of every float
// with the index path that leads to it. Paths rather than node addresses, because objects copy their
// members while they grow.
class TextKeepingBuilder {
 public:
  using number_integer_t = Json::number_integer_t;
  using number_unsigned_t = Json::number_unsigned_t;
  using number_float_t = Json::number_float_t;
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;

  explicit TextKeepingBuilder(Json& root) : root_(root) {}

  bool null() { return Place(nullptr), true; }
  bool boolean(bool value) { return Place(value), true; }
  bool number_integer(number_integer_t value) { return Place(value), true; }
  bool number_unsigned(number_unsigned_t value) { return Place(value), true; }
  bool number_float(number_float_t value, const string_t& text) {
    std::uint32_t index = Place(value);
    std::vector<std::uint32_t> path;
    // A float that is the whole document keeps an empty path, which Resolve takes as the root
    // itself.
    if (!stack_.empty()) {
      path = path_;
      path.push_back(index);
    }
    floats_.emplace_back(std::move(path), text);
    return true;
  }
  bool string(string_t& value) { return Place(std::move(value)), true; }
  bool binary(binary_t&) { return true; }
  bool start_object(std::size_t) { return Open(Json::object()), true; }
  bool key(string_t& name) {
    auto& members = stack_.back()->get_ref<Json::object_t&>();
    // A repeated name keeps its first place and takes the last value.
    auto it = members.emplace(std::move(name), nullptr).first;
    // The slot stays valid until the value arrives, since this object gains no member in between.
    slot_ = &it->second;
    slotIndex_ = static_cast<std::uint32_t>(it - members.begin());
    return true;
  }
  bool end_object() { return Close(), true; }
  bool start_array(std::size_t) { return Open(Json::array()), true; }
  bool end_array() { return Close(), true; }
  // Drops the library's bracketed id, the part up to "] ", and throws, so ParseForRead needs no
  // check of sax_parse's result.
  template <class Error>
  bool parse_error(std::size_t, const std::string&, const Error& error) {
    std::string_view text = error.what();
    if (std::size_t close = text.find("] "); !text.empty() && text.front() == '[' && close != text.npos) {
      text.remove_prefix(close + 2);
    }
    throw JsonReaderError(std::string(text));
  }

  void Resolve(NumberTexts& texts) const {
    for (const auto& [path, text] : floats_) {
      const Json* node = &root_;
      bool found = true;
      for (std::uint32_t index : path) {
        // A repeated name can leave paths into a value since replaced: in {"a":[1.5],"a":2} the
        // path 0,0 stops at an integer and is skipped.
        if (node->is_array() && index < node->size()) {
          node = &node->get_ref<const Json::array_t&>()[index];
        } else if (node->is_object() && index < node->size()) {
          // The cast picks the vector's positional operator[]; the object's own one looks up by
          // key.
          node = &static_cast<const Json::object_t::Container&>(node->get_ref<const Json::object_t&>())[index]
                      .second;
        } else {
          found = false;
          break;
        }
      }
      if (found && node->is_number_float()) texts[node] = text;
    }
  }

 private:
  std::uint32_t Place(Json value) {
    if (stack_.empty()) {
      root_ = std::move(value);
      last_ = &root_;
      return 0;
    }
    Json* top = stack_.back();
    if (top->is_array()) {
      auto& elements = top->get_ref<Json::array_t&>();
      elements.push_back(std::move(value));
      last_ = &elements.back();
      return static_cast<std::uint32_t>(elements.size() - 1);
    }
    *slot_ = std::move(value);
    last_ = slot_;
    return slotIndex_;
  }
  void Open(Json container) {
    if (stack_.size() >= static_cast<std::size_t>(json::kMaxDepth)) json::detail::FailTooDeep();
    bool nested = !stack_.empty();
    std::uint32_t index = Place(std::move(container));
    // The root has no index, so path_ is one shorter than stack_. In {"a":[1,2.5]} the array adds
    // 0 and 2.5 gets the path 0,1.
    if (nested) path_.push_back(index);
    stack_.push_back(last_);
  }
  void Close() {
    stack_.pop_back();
    if (!stack_.empty()) path_.pop_back();
  }

  Json& root_;
  // Open containers, innermost last. The pointers hold because a parent gains no element while its
  // child is open.
  std::vector<Json*> stack_;
  std::vector<std::uint32_t> path_;  // indexes from the root to the innermost open container
  Json* slot_ = nullptr;
  std::uint32_t slotIndex_ = 0;
  Json* last_ = nullptr;
  // In text order, so when two entries reach one node the later text wins.
  std::vector<std::pair<std::vector<std::uint32_t>, std::string>> floats_;
};

}  // namespace

void Rethrow(const Failure& failure) {
  throw JsonSerializationError(failure.Text());
}

bool IsBlank(std::string_view text) {
  return engine::detail::TrimWhiteSpace(text).empty();
}

Json ParseForRead(std::string_view text, const JsonSettings& settings, NumberTexts& texts) {
  if (!settings.keepNumberText) return json::Parse(text, json::ParseOptions{settings.allowComments});
  Json root;
  TextKeepingBuilder builder(root);
  // The true before the comment setting makes characters after the end of the document an error.
  Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json, true,
                  settings.allowComments);
  builder.Resolve(texts);
  return root;
}

}  // namespace detail

void AddRootTypeTag(Json& object, std::string_view fullName, std::string_view module) {
  // A value that is not an object is left as it is, without an error.
  if (!object.is_object() || json::Find(object, "$type")) return;
  object["$type"] = std::string(fullName) + ", " + std::string(module);
}

}  // namespace engine::serialization
