/*
 * Loads colour schemes and a palette from JSON, then answers lookups by scanning the loaded
 * vectors for the first match. Load turns names into enum values and hex strings into colours; a
 * bad one throws, and the catch in Load logs it.
 */
#include "ui/ColorPresetBundle.h"

#include <exception>

#include <fmt/format.h>

#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"

engine::Color ElementUIStylePreset::TryGetColor(EElementUI element) const {
  for (const ColorPreset& preset : _presets)
    if (preset.ElementUI() == element) return preset.Color();
  engine::Log::Error(
      fmt::format("{0} not found for color {1}", engine::Enum::ToString(element), engine::Enum::ToString(_colorPreset)));
  return {0, 0, 0, 0};
}

// The scheme is returned as a copy, so later changes to the bundle do not reach it.
std::optional<ElementUIStylePreset> ColorPresetBundle::GetColorScheme(EColorPreset preset) const {
  for (const ElementUIStylePreset& style : _stylePresets)
    if (style.Color() == preset) return style;
  engine::Log::Error(fmt::format("{0}: No preset found for color {1}", name, engine::Enum::ToString(preset)));
  return std::nullopt;
}

engine::Color ColorPresetBundle::GetMainColor(EMainColors color) const {
  for (const MainColorPreset& preset : _mainColorPresets)
    if (preset.ColorType() == color) return preset.MainColorValue();
  engine::Log::Error(fmt::format("{0}: No main color found for color {1}", name, engine::Enum::ToString(color)));
  return {0, 0, 0, 0};
}

namespace {

// "#RRGGBB" or "#RRGGBBAA".
engine::Color ParseColor(const std::string& hex) {
  // Two hex digits become a share of 255: "80" is 128, about 0.502. The length check runs before
  // the first call, so both digits exist.
  auto byte = [&](size_t i) { return static_cast<float>(std::stoi(hex.substr(i, 2), nullptr, 16)) / 255.0f; };
  if (hex.size() != 7 && hex.size() != 9) throw engine::FormatError("Bad colour '" + hex + "'");
  // "#FF8000" has 7 characters and gives red 1, green about 0.502, blue 0 and alpha 1; with 9
  // characters the alpha comes from positions 7 and 8.
  return {byte(1), byte(3), byte(5), hex.size() == 9 ? byte(7) : 1.0f};
}

}  // namespace

ColorPresetBundle ColorPresetBundle::Load(const std::string& path) {
  ColorPresetBundle bundle;
  try {
    const engine::Json root = engine::json::Parse(engine::fs::ReadAllText(path), {.allowComments = true});
    for (const auto& [schemeName, parts] : root.at("schemes").items()) {
      ElementUIStylePreset style;
      style._colorPreset = engine::Enum::Parse<EColorPreset>(schemeName);
      for (const auto& [element, hex] : parts.items())
        style._presets.push_back({engine::Enum::Parse<EElementUI>(element), ParseColor(hex.get<std::string>())});
      // A scheme joins the bundle once its parts have all parsed, so an exception midway leaves
      // that scheme out.
      bundle._stylePresets.push_back(std::move(style));
    }
    for (const auto& [colorName, hex] : root.at("mainColors").items())
      bundle._mainColorPresets.push_back({engine::Enum::Parse<EMainColors>(colorName), ParseColor(hex.get<std::string>())});
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("[ColorPresetBundle] Cannot read {}: {}", path, engine::ExceptionFullText(e)));
  }
  return bundle;
}
