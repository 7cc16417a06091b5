/*
 * Works out a two-letter country from the device's region, then from its culture name. Both go
 * through the same normalization, so an unusable region leads to the culture just as a throwing
 * one does.
 */
#include "content/cdn/DeviceRegionProvider.h"

#include <exception>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/text/Text.h"

DeviceRegionProvider::DeviceRegionProvider()
    : DeviceRegionProvider([] { return engine::Application::RegionCode(); },
                           [] { return engine::Application::CultureName(); }) {}

DeviceRegionProvider::DeviceRegionProvider(std::function<std::string()> region, std::function<std::string()> culture)
    : _region(std::move(region)), _culture(std::move(culture)) {}

std::optional<std::string> DeviceRegionProvider::Normalize(std::string_view code) {
  std::string normalized = engine::text::ToUpperInvariant(engine::text::Trim(code));
  // Refusing "IV" here gives the culture name its turn.
  if (normalized.size() != 2 || normalized == "IV") return std::nullopt;
  for (const char c : normalized)
    if (c < 'A' || c > 'Z') return std::nullopt;
  return normalized;
}

std::optional<std::string> DeviceRegionProvider::GetCountryCode() {
  if (_resolved) return _code;
  // Set before the reads, so a failed search is remembered too and its warnings are not repeated.
  _resolved = true;
  try {
    _code = Normalize(_region());
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("[CDN] RegionInfo недоступен: ") + e.what());
  }
  if (!_code) {
    try {
      const std::string culture = _culture();
      // The part after the last dash counts: "zh-Hans-CN" gives "CN", while "sr-Latn" gives
      // "LATN", which is refused for its length.
      if (const auto dash = culture.rfind('-'); dash != std::string::npos) _code = Normalize(culture.substr(dash + 1));
    } catch (const std::exception& e) {
      engine::Log::Warning(std::string("[CDN] CultureInfo недоступен: ") + e.what());
    }
  }
  if (!_code) engine::Log::Warning("[CDN] регион устройства определить не удалось");
  return _code;
}
