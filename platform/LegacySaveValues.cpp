/*
 * Looks up one member of a legacy save object and converts it to the requested kind. A missing
 * member is passed over silently, whereas one that cannot be converted is logged with its JSON
 * text; the caller gets an empty result in both cases.
 */
#include "platform/LegacySaveValues.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "engine/json/Json.h"
#include "engine/text/Text.h"

namespace LegacySaveValues {

namespace {

std::optional<engine::Json> Convert(const engine::Json& value, Kind kind) {
  switch (kind) {
    case Kind::Boolean:
      if (value.is_boolean()) return value;
      // Fractions count as well: 0.5 is true, and only zero is false.
      if (value.is_number()) return engine::Json(value.get<double>() != 0.0);
      if (value.is_string()) {
        // Trimmed and lower-cased first, so " TRUE " is accepted, while the text "1" matches
        // neither word and is rejected.
        const std::string text =
            engine::text::ToLowerInvariant(engine::text::TrimAscii(value.get<std::string>()));
        if (text == "true") return engine::Json(true);
        if (text == "false") return engine::Json(false);
      }
      return std::nullopt;
    case Kind::Number:
      if (value.is_number()) return value;
      return std::nullopt;
    case Kind::Integer: {
      if (!value.is_number()) return std::nullopt;
      const double number = value.get<double>();
      // The range is checked before the cast because converting an out-of-range double is
      // undefined. 3.0 becomes 3; 2.5 and 2147483648 are rejected, as is NaN, which never equals
      // itself.
      if (std::trunc(number) != number || number < std::numeric_limits<std::int32_t>::min() ||
          number > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
      }
      return engine::Json(static_cast<std::int32_t>(number));
    }
  }
  return std::nullopt;
}

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Boolean:
      return "boolean";
    case Kind::Number:
      return "number";
    case Kind::Integer:
      return "32-bit integer";
  }
  return "value";
}

}  // namespace

std::optional<engine::Json> Read(const engine::Json& object, std::string_view key, Kind kind,
                                 std::string_view owner) {
  const engine::Json* value = object.is_object() ? engine::json::Find(object, key) : nullptr;
  if (!value) return std::nullopt;
  if (auto converted = Convert(*value, kind)) return converted;
  engine::Log::Warning("[" + std::string(owner) + "] The legacy \"" + std::string(key) + "\" is no " +
                       KindName(kind) + " (" + engine::json::Write(*value) + "); it keeps its default.");
  return std::nullopt;
}

}  // namespace LegacySaveValues
