#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonFwd.h"

// Where a writer of JSON puts what it writes, one value at a time: the object model's tree, or compact
// text straight away, so a value that is only written out never builds a tree. An object is BeginObject,
// then Key and one value per member, then EndObject; an array is BeginArray, its elements, EndArray.
namespace engine::json {

class Output {
 public:
  virtual ~Output() = default;

  virtual void Null() = 0;
  virtual void Bool(bool value) = 0;
  virtual void Int(std::int64_t value) = 0;
  virtual void UInt(std::uint64_t value) = 0;
  virtual void Double(double value) = 0;
  virtual void String(std::string_view value) = 0;
  // `reserve` is how many elements or members follow, where the writer knows it.
  virtual void BeginArray(std::size_t reserve) = 0;
  virtual void EndArray() = 0;
  virtual void BeginObject(std::size_t reserve) = 0;
  // Appends a member without looking for an existing one; writers name each member once.
  virtual void Key(std::string_view name) = 0;
  virtual void EndObject() = 0;
  // A whole value of the object model, as it stands.
  virtual void Value(const Json& value) = 0;
};

// Builds the tree into `root`.
class TreeOutput final : public Output {
 public:
  explicit TreeOutput(Json& root) : slot_(&root) {}

  void Null() override;
  void Bool(bool value) override;
  void Int(std::int64_t value) override;
  void UInt(std::uint64_t value) override;
  void Double(double value) override;
  void String(std::string_view value) override;
  void BeginArray(std::size_t reserve) override;
  void EndArray() override;
  void BeginObject(std::size_t reserve) override;
  void Key(std::string_view name) override;
  void EndObject() override;
  void Value(const Json& value) override;

 private:
  // The node the next value goes to: the member just named, the next element, or the root.
  Json& Next();

  // The open arrays and objects, innermost last. Only the innermost one grows, so these stay valid.
  std::vector<Json*> open_;
  Json* slot_;
};

// Compact text, byte for byte what Write gives for the tree the same calls build (see Write in Json.h):
// no spaces, no line breaks, non-finite doubles as null.
class TextOutput final : public Output {
 public:
  TextOutput() = default;
  // Writes into `buffer`'s storage (its text dropped, its capacity kept), so that a caller who hands back
  // what Take gave reuses one buffer for every text.
  explicit TextOutput(std::string buffer);

  void Null() override;
  void Bool(bool value) override;
  void Int(std::int64_t value) override;
  void UInt(std::uint64_t value) override;
  void Double(double value) override;
  void String(std::string_view value) override;
  void BeginArray(std::size_t reserve) override;
  void EndArray() override;
  void BeginObject(std::size_t reserve) override;
  void Key(std::string_view name) override;
  void EndObject() override;
  void Value(const Json& value) override;

  // Whether the finished root is an object with a "$type" member of its own.
  bool RootHasTypeTag() const { return rootTagged_; }
  // Appends a string member to the finished root object; nothing when the root is no object.
  void AddRootMember(std::string_view name, std::string_view value);

  std::string Take() &&;

 private:
  // The comma before a value or a member, unless it opens its container or follows its member's name.
  void Separate();
  void Quoted(std::string_view text);
  template <class N>
  void Integer(N number);
  // The text grows in a buffer with its own length, so a character costs a store.
  void Reserve(std::size_t more);
  void Put(char c);
  void Put(std::string_view text);

  std::string out_;
  std::size_t size_ = 0;
  int depth_ = 0;
  bool afterKey_ = false;
  bool rootTagged_ = false;
};

}  // namespace engine::json
