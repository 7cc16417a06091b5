/*
 * Turns values into bytes or text and back, with small helpers for versions and the scene. A
 * string travels as a byte count followed by its bytes: ReadString takes the count from ReadInt32,
 * which doesn't fail at the end of the stream but leaves a negative result for its caller to
 * reject. The dump helpers serve the header's DumpPropsFields template, which writes DumpHeader's
 * line first and then passes each member's JSON to MemberText. No state is kept between calls.
 */
#include "core/VezaExtensions.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Exception.h"
#include "engine/numeric/Math.h"
#include "engine/numeric/NumberFormat.h"
#include "engine/scene/Object.h"
#include "engine/text/Utf.h"

using engine::Math;

void VezaExtensions::WriteInt32(engine::BinaryWriter& stream, std::int32_t v) {
  stream.WriteInt32(v);
}

std::int32_t VezaExtensions::ReadInt32(engine::BinaryReader& stream) {
  // Gathered unsigned so that shifting into the top bit is well defined. If the stream ends after
  // the bytes 05 00, the third turn ORs in 0xFFFF0000 and the result is 0xFFFF0005, that is
  // -65531.
  std::uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) {
    // The end marker -1 has every bit set, so it swamps the bytes below it.
    const std::uint32_t b = stream.AtEnd() ? 0xFFFFFFFFu : stream.ReadByte();
    bits |= b << (8 * i);
  }
  return static_cast<std::int32_t>(bits);
}

void VezaExtensions::WriteString(engine::BinaryWriter& stream, std::string_view v) {
  stream.WriteInt32PrefixedString(v);
}

std::string VezaExtensions::ReadString(engine::BinaryReader& stream) {
  const std::int32_t length = ReadInt32(stream);
  // Must precede the cast to an unsigned size, which would turn a small negative count into a huge
  // one. A prefix cut short lands here too.
  if (length < 0)
    throw engine::IOError("The string has an invalid length of " + std::to_string(length) + " bytes.");
  const engine::Bytes bytes = stream.ReadBytes(static_cast<std::size_t>(length));
  return engine::text::ToValidUtf8(engine::BytesToString(bytes));
}

std::int32_t VezaExtensions::IntValue(const engine::Version& version) {
  std::int32_t value = Math::WrapMultiply(version.Major(), 1'000'000'000);
  value = Math::WrapAdd(value, Math::WrapMultiply(version.Minor(), 1'000'000));
  value = Math::WrapAdd(value, Math::WrapMultiply(version.Build(), 1'000));
  return Math::WrapAdd(value, version.Revision());
}

std::string VezaExtensions::Color(std::string_view s, engine::Color color) {
  std::string out = "<color=#" + engine::ColorToHex(color) + ">";
  out += s;
  out += "</color>";
  return out;
}

std::string VezaExtensions::LimitTextLengthWithDots(std::string_view s, int maxSymbols) {
  if (maxSymbols < -1)
    throw engine::ArgumentOutOfRange("Length cannot be less than zero. (Parameter 'length')");
  if (maxSymbols == -1 || static_cast<std::size_t>(maxSymbols) >= engine::text::Utf16Length(s))
    return std::string(s);
  // The dots come on top of the limit: "abcdef" cut to 4 gives "abcd..", six units long.
  return engine::text::Utf16Left(s, static_cast<std::size_t>(maxSymbols)) + "..";
}

void VezaExtensions::DestroyAllChildren(engine::Transform& t) {
  // A copy: a destroy that ever took effect at once must not shift the loop.
  const std::vector<engine::Transform*> children = t.children();
  for (engine::Transform* child : children) engine::Object::Destroy(child->gameObject());
}

std::string VezaExtensions::DefaultText(const engine::Value& value) {
  return value.ToString(engine::CultureInfo::Current());
}

std::string VezaExtensions::MemberText(const engine::Json& token) {
  if (token.is_null()) return "NULL";
  // Nested values are written as JSON, while scalars go on to DefaultText and so follow the
  // current culture.
  if (token.is_object() || token.is_array()) return engine::json::Write(token);
  return DefaultText(engine::Value::FromJson(token));
}

std::string VezaExtensions::DumpHeader(const std::string& fullTypeName) {
  std::string name = engine::serialization::ShortNameOf(fullTypeName);
  // An unregistered type goes by its C++ name.
  if (const std::size_t colon = name.rfind(':'); colon != std::string::npos) name.erase(0, colon + 1);
  return "Type: " + name + "\n";
}

void VezaExtensions::EnableGroup(engine::ui::CanvasGroup& group, bool enable) {
  group.alpha = enable ? 1.0f : 0.0f;
  group.blocksRaycasts = enable;
}
