#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Enum.h"
#include "engine/json/JsonFwd.h"
#include "engine/json/JsonOutput.h"
#include "engine/serialization/Settings.h"

// What the serializer's templates need from the object model, behind functions, so that headers
// declaring records get by with nlohmann's forward declarations.
namespace engine {
class Decimal;
class Value;
}  // namespace engine

namespace engine::serialization {

using json::Json;
using json::Kind;
using json::Output;

// Characters of the float numbers of a parsed text, by node.
using NumberTexts = std::unordered_map<const Json*, std::string>;

struct WriteContext {
  const JsonSettings& settings;
};

struct ReadContext {
  const JsonSettings& settings;
  const NumberTexts* numberTexts = nullptr;
};

namespace detail {

// A failed conversion on its way out, collecting the path as it unwinds; the entry points turn it
// into JsonSerializationError "<message> Path '<path>'.".
class Failure : public std::exception {
 public:
  explicit Failure(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }
  void AddMember(std::string_view name) { segments_.emplace_back(name); }
  void AddIndex(std::size_t index) { segments_.push_back("[" + std::to_string(index) + "]"); }
  std::string Text() const;

 private:
  std::string message_;
  std::vector<std::string> segments_;  // innermost first
};

[[noreturn]] void Fail(std::string message);
// "Error converting value <json> to type '<type>'."
[[noreturn]] void FailConvert(const Json& value, std::string_view typeName);
// "Cannot deserialize the current JSON <kind> into type '<type>' because the type requires a JSON <needed>."
[[noreturn]] void FailShape(const Json& value, std::string_view typeName, std::string_view needed);
// The enumeration's registered full name, else its short name.
std::string RegisteredEnumName(const EnumInfo& info);

}  // namespace detail

namespace node {

// Type names are only needed for messages, so they are passed as functions and built on failure.
using TypeNameFn = std::string (*)();

// Writing; records and collections write through the output's own calls.
// Integers the signed storage can hold are written signed, so every integer reads back alike.
void SetUInt(Output& out, std::uint64_t value);
// Non-finite values become the strings "NaN", "Infinity", "-Infinity".
void SetDouble(Output& out, double value);
// The double of the float's round-trip text, so 0.1f writes 0.1.
void SetFloat(Output& out, float value);

// Reading.
void Assign(Json& out, const Json& value);
Kind KindOf(const Json& value);
std::size_t Size(const Json& value);
const Json& At(const Json& array, std::size_t index);
std::string_view NameAt(const Json& object, std::size_t index);
const Json& ValueAt(const Json& object, std::size_t index);
const Json* Find(const Json& object, std::string_view name);
// Exact first, then ignoring case.
const Json* FindMember(const Json& object, std::string_view name);
// The array, or the "$values" array of a wrapper object; FailShape otherwise.
const Json& ArrayOf(const Json& value, TypeNameFn typeName);

// Scalars under the context's conversion rules; FailConvert when the value does not convert.
std::int64_t ReadInteger(const Json& value, std::int64_t min, std::int64_t max, TypeNameFn typeName,
                         const ReadContext& ctx);
std::uint64_t ReadUnsigned(const Json& value, std::uint64_t max, TypeNameFn typeName, const ReadContext& ctx);
double ReadDouble(const Json& value, const ReadContext& ctx);
float ReadFloat(const Json& value, const ReadContext& ctx);
bool ReadBool(const Json& value, const ReadContext& ctx);
std::string ReadString(const Json& value, const ReadContext& ctx);
std::uint64_t ReadEnum(const Json& value, const EnumInfo& info, const ReadContext& ctx);
void WriteEnum(Output& out, const EnumInfo& info, std::uint64_t bits, const WriteContext& ctx);
DateTime ReadDate(const Json& value, const ReadContext& ctx);
void WriteDate(Output& out, DateTime value);
TimeSpan ReadDuration(const Json& value, const ReadContext& ctx);
void WriteDuration(Output& out, TimeSpan value);
// Decimals travel as JSON floats; read from text they keep the digits they were written with.
void WriteDecimal(Output& out, const Decimal& value);
Decimal ReadDecimal(const Json& value, const ReadContext& ctx);
void WriteBoxed(Output& out, const Value& value, const WriteContext& ctx);
void ReadBoxed(const Json& value, Value& out);

// Dictionary keys: integers in invariant decimal, enumerations by name.
std::int64_t ReadIntegerKey(std::string_view key, std::int64_t min, std::int64_t max, TypeNameFn typeName);
std::uint64_t ReadUnsignedKey(std::string_view key, std::uint64_t max, TypeNameFn typeName);
std::uint64_t ReadEnumKey(std::string_view key, const EnumInfo& info);

}  // namespace node
}  // namespace engine::serialization
