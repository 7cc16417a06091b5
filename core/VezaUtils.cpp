/*
 * Backs the header's JSON templates with the parts that don't depend on the type read, and does
 * the date, rectangle and texture work. ReadJToken and TryReadJToken share TokenSettings for their
 * conversion, but only ReadJToken calls WarnMissing.
 */
#include "core/VezaUtils.h"

#include "engine/time/DateTimeParse.h"

bool VezaUtils::TryParseDateTime(std::string_view str, engine::DateTime& dateTime, bool convertToUTC) {
  return engine::TryParseDateTimeAnyCulture(str, dateTime, convertToUTC);
}

// Only two opposite corners are read and z is dropped: corner 0 at (10, 20) and corner 2 at (110,
// 70) give x 10, y 20, width 100 and height 50.
engine::Rect VezaUtils::CornersToRect(const std::array<engine::Vector3, 4>& corners) {
  return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

// Coordinates are normalised, so the source size never enters: with targetX 4 the columns have u
// at 0.125, 0.375, 0.625 and 0.875 before scale and offset.
std::shared_ptr<engine::Texture2D> VezaUtils::Resize(const engine::Texture& texture2D, int targetX,
                                                     int targetY, engine::Vector2 scale,
                                                     engine::Vector2 offset) {
  auto result = engine::Texture2D::Create(targetX, targetY);
  for (int y = 0; y < targetY; ++y) {
    for (int x = 0; x < targetX; ++x) {
      // Sampled at pixel centres, as a full-screen draw samples them.
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(targetX);
      const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(targetY);
      result->SetPixel(x, y, texture2D.GetPixelBilinear(u * scale.x + offset.x, v * scale.y + offset.y));
    }
  }
  result->Apply();
  return result;
}

engine::serialization::JsonSettings VezaUtils::TokenSettings() {
  engine::serialization::JsonSettings settings = engine::serialization::JsonSettings::Plain();
  settings.conversions = engine::serialization::ConversionRules::Token;
  return settings;
}

void VezaUtils::WarnMissing(std::string_view key, const engine::Json& jObject) {
  engine::Log::Warning("Couldn't get value for '" + std::string(key) + "' in " +
                       engine::json::WriteIndented(jObject) + "!");
}
