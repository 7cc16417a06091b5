#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/JsonExtensions.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/json/Json.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Texture.h"
#include "engine/serialization/JsonSerializer.h"

// Tolerant reads of stored dates and JSON members, and a few rectangle and texture helpers.
class VezaUtils {
 public:
  // A stored date of unknown origin: the invariant culture adjusted to UTC first; else, after the
  // warning "DateTime: <str> format is culture specific!", each table culture in its fixed order with
  // no styles (converted from local time to UTC when convertToUTC), the winner logged with its English
  // name. None: the zero date and false.
  static bool TryParseDateTime(std::string_view str, engine::DateTime& dateTime, bool convertToUTC = true);

  // The member `key` of `jObject` converted to T as the object model converts tokens (2.5 into an int
  // gives 2, "5" gives 5, records through the serializer). A missing, null or empty member logs the
  // warning "Couldn't get value for '<key>' in <object>!" and gives `defaultValue`. A value that does
  // not convert raises the conversion's error.
  template <class T>
  static T ReadJToken(const engine::Json& jObject, std::string_view key, T defaultValue = T{});
  // The same without the warning; whether the value was read (else `value` is `defaultValue`).
  template <class T>
  static bool TryReadJToken(const engine::Json& jObject, std::string_view key, T& value,
                            T defaultValue = T{});

  // The rectangle spanned by four world corners, bottom-left first and top-right third.
  static engine::Rect CornersToRect(const std::array<engine::Vector3, 4>& corners);

  // A new texture of targetX × targetY holding `texture2D` drawn as a full-target blit: target pixel
  // (u, v) shows the source at (u · scale + offset), offset in source texture units, with the
  // source's filter and wrap modes.
  static std::shared_ptr<engine::Texture2D> Resize(const engine::Texture& texture2D, int targetX, int targetY,
                                                   engine::Vector2 scale, engine::Vector2 offset);

 private:
  static engine::serialization::JsonSettings TokenSettings();
  static void WarnMissing(std::string_view key, const engine::Json& jObject);
};

template <class T>
T VezaUtils::ReadJToken(const engine::Json& jObject, std::string_view key, T defaultValue) {
  const engine::Json* token = engine::json::Find(jObject, key);
  if (JsonExtensions::IsNullOrEmpty(token)) {
    WarnMissing(key, jObject);
    return defaultValue;
  }
  return engine::serialization::ToObject<T>(*token, TokenSettings());
}

template <class T>
bool VezaUtils::TryReadJToken(const engine::Json& jObject, std::string_view key, T& value, T defaultValue) {
  const engine::Json* token = engine::json::Find(jObject, key);
  if (JsonExtensions::IsNullOrEmpty(token)) {
    value = std::move(defaultValue);
    return false;
  }
  value = engine::serialization::ToObject<T>(*token, TokenSettings());
  return true;
}
